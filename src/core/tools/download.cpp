#include "tools/download.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace Lesloper {

namespace {

constexpr int maximumRedirects = 10;

bool countsAsAvailable(const QVariant &status)
{
    return status.isValid() && (status.toInt() == 200 || status.toInt() == 401);
}

QNetworkRequest updateRequest(const QUrl &url, std::chrono::milliseconds idleTimeout)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    request.setTransferTimeout(int(idleTimeout.count()));
    // Servers have always seen the program's own name.
    request.setHeader(QNetworkRequest::UserAgentHeader, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    return request;
}

class Download
{
public:
    Download(QNetworkReply *reply, QIODevice &target, const DownloadOptions &options)
        : m_reply(reply), m_target(target), m_options(options)
    {
    }

    DownloadResult run();

private:
    void receive();
    void stop();
    void progress(qint64 received, qint64 total);
    DownloadResult outcome() const;
    DownloadResult failed(const QString &reason) const { return {DownloadResult::Status::Failed, reason}; }

    QNetworkReply *m_reply;
    QIODevice &m_target;
    const DownloadOptions &m_options;
    QEventLoop m_loop;
    qint64 m_written = 0;
    bool m_unavailable = false;
    bool m_cancelled = false;
    bool m_writeFailed = false;
};

DownloadResult Download::run()
{
    QObject::connect(m_reply, &QNetworkReply::readyRead, &m_loop, [this] { receive(); });
    QObject::connect(m_reply, &QNetworkReply::downloadProgress, &m_loop,
                     [this](qint64 received, qint64 total) { progress(received, total); });
    QObject::connect(m_reply, &QNetworkReply::finished, &m_loop, &QEventLoop::quit);
    if (!m_reply->isFinished())
        m_loop.exec();
    receive();
    return outcome();
}

void Download::receive()
{
    if (m_unavailable || m_cancelled || m_writeFailed || !m_reply->isOpen())
        return;
    if (!countsAsAvailable(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        m_unavailable = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        // The answer is known; its body is of no use. Aborting here could race the reply's own error report.
        if (m_unavailable)
            m_loop.quit();
        return;
    }
    // Through one buffer rather than a new array for every piece that arrives.
    char buffer[64 * 1024];
    for (qint64 read; (read = m_reply->read(buffer, sizeof buffer)) > 0; m_written += read) {
        if (m_target.write(buffer, read) != read) {
            m_writeFailed = true;
            stop();
            return;
        }
    }
}

// A reply that failed already (a 401) ends by itself; aborting it would report a second error.
void Download::stop()
{
    if (m_reply->error() == QNetworkReply::NoError)
        m_reply->abort();
}

void Download::progress(qint64 received, qint64 total)
{
    if (m_options.progress && !m_cancelled && !m_options.progress(received, total)) {
        m_cancelled = true;
        stop();
    }
}

DownloadResult Download::outcome() const
{
    if (m_cancelled)
        return {DownloadResult::Status::Cancelled, {}};
    if (m_writeFailed)
        return failed(QStringLiteral("het bestand kon niet worden geschreven: %1").arg(m_target.errorString()));
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!countsAsAvailable(status))
        return {DownloadResult::Status::Unavailable, {}};
    const bool idle = m_reply->error() == QNetworkReply::OperationCanceledError;
    if (idle) {
        return failed(QStringLiteral("de website stuurde %1 seconden niets meer")
                          .arg(std::chrono::duration<double>(m_options.idleTimeout).count()));
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != m_written)
        return failed(
            QStringLiteral("de download is onvolledig (%1 van %2 bytes)").arg(m_written).arg(length.toLongLong()));
    // A 401 answer is taken as it comes: the archive check decides about its body.
    if (status.toInt() == 200 && m_reply->error() != QNetworkReply::NoError)
        return failed(QStringLiteral("de download brak af: %1").arg(m_reply->errorString()));
    return {DownloadResult::Status::Done, {}};
}

} // namespace

DownloadResult downloadFile(const QUrl &url, QIODevice &target, const DownloadOptions &options)
{
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return {DownloadResult::Status::Unavailable, {}};
    QNetworkAccessManager manager;
    const std::unique_ptr<QNetworkReply> reply(manager.get(updateRequest(url, options.idleTimeout)));
    const DownloadResult result = Download(reply.get(), target, options).run();
    // A redirect from https to http ends without a status; it was refused, not missing.
    if (result.status == DownloadResult::Status::Unavailable && reply->error() == QNetworkReply::InsecureRedirectError)
        return {DownloadResult::Status::Failed, QStringLiteral("de website stuurde door naar een onbeveiligd adres")};
    return result;
}

} // namespace Lesloper
