#pragma once

#include <QProcess>
#include <QString>

namespace Lesloper {

// The test web server (util/updateserver.py) serving a folder on 127.0.0.1, on a port of its own choosing;
// it stops with the object. Besides the files, fixed paths give statuses, redirects, a body cut short and a
// server that stops sending (see the script).
class UpdateServer
{
public:
    explicit UpdateServer(const QString &folder);
    ~UpdateServer();

    bool isRunning() const { return m_port > 0; }
    // "http://127.0.0.1:PORT/" followed by path.
    QString url(const QString &path = QString()) const;

private:
    QProcess m_process;
    int m_port = 0;
};

} // namespace Lesloper
