/*
 * Starts the Python test server on a folder and takes its port from the first line it prints; the
 * destructor kills it.
 */
#include "util/updateserver.h"

namespace Lesloper {

UpdateServer::UpdateServer(const QString &folder)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("python3"), {QStringLiteral(LESLOPER_UPDATE_SERVER), folder});
    // If no line arrives within ten seconds, m_port stays 0, so isRunning() is false.
    if (m_process.waitForStarted() && m_process.waitForReadyRead(10000))
        m_port = m_process.readLine().trimmed().toInt();
}

UpdateServer::~UpdateServer()
{
    m_process.kill();
    m_process.waitForFinished();
}

QString UpdateServer::url(const QString &path) const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(m_port) + path;
}

} // namespace Lesloper
