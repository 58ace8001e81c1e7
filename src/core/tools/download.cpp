/*
 * Streams an http or https answer into a QIODevice while a nested event loop runs. Download
 * connects the reply's signals, a deadline timer and a rate timer to one QEventLoop. Every way of
 * ending early goes through stop, which records the first reason, aborts the reply when it has no
 * error yet and quits the loop. After the loop one last receive drains what is still buffered, and
 * outcome turns the stop reason, the HTTP status, the idle timeout and the length check into a
 * DownloadResult. downloadFile owns the network manager and the reply around this.
 */
#include "tools/download.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <deque>
#include <memory>

namespace Lesloper {

namespace {

constexpr int maximumRedirects = 10;
// What the network may hold for us while the disk catches up; beyond it Qt stops reading from the server.
constexpr qint64 readBufferSize = 1 << 20;

// An invalid status means no answer has arrived yet, or the request failed before any headers.
bool countsAsAvailable(const QVariant &status)
{
    return status.isValid() && (status.toInt() == 200 || status.toInt() == 401);
}

// The transfer timeout is how idleTimeout works: Qt cancels the reply when nothing moves for that
// long. NoLessSafeRedirectPolicy follows redirects except those from https to http.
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
    // Why the download was ended from this side.
    enum class Stopped { No, Cancelled, WriteFailed, TooLarge, Overtime, TooSlow };

    void receive();
    bool fitsAnnouncedLength() const;
    void checkRate();
    void stop(Stopped why);
    void progress(qint64 received, qint64 total);
    DownloadResult outcome() const;
    DownloadResult failed(const QString &reason) const { return {DownloadResult::Status::Failed, reason}; }

    QNetworkReply *m_reply;
    QIODevice &m_target;
    const DownloadOptions &m_options;
    QEventLoop m_loop;
    QElapsedTimer m_clock;
    std::deque<std::pair<qint64, qint64>> m_samples; // (milliseconds since the start, bytes written then)
    qint64 m_written = 0;
    bool m_unavailable = false;
    Stopped m_stopped = Stopped::No;
};

DownloadResult Download::run()
{
    m_clock.start();
    QObject::connect(m_reply, &QNetworkReply::readyRead, &m_loop, [this] { receive(); });
    // The headers alone may already say that the body will not fit.
    QObject::connect(m_reply, &QNetworkReply::metaDataChanged, &m_loop, [this] {
        if (countsAsAvailable(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute)) && !fitsAnnouncedLength())
            stop(Stopped::TooLarge);
    });
    QObject::connect(m_reply, &QNetworkReply::downloadProgress, &m_loop,
                     [this](qint64 received, qint64 total) { progress(received, total); });
    QObject::connect(m_reply, &QNetworkReply::finished, &m_loop, &QEventLoop::quit);
    QTimer::singleShot(m_options.deadline, &m_loop, [this] { stop(Stopped::Overtime); });
    QTimer rate;
    rate.callOnTimeout(&m_loop, [this] { checkRate(); });
    // The rate is checked ten times per window, at least every 10 ms: a 60000 ms window gives a
    // tick every 6000 ms, a 50 ms window one every 10 ms.
    rate.start(std::max<std::chrono::milliseconds>(m_options.rateWindow / 10, std::chrono::milliseconds(10)));
    // A reply that already finished has emitted finished, so the loop would get no quit from it.
    if (!m_reply->isFinished())
        m_loop.exec();
    // finished may quit the loop before the last piece was read, so what is still buffered is
    // written here.
    receive();
    return outcome();
}

void Download::receive()
{
    // After a stop or an unavailable status nothing more reaches the target.
    if (m_unavailable || m_stopped != Stopped::No || !m_reply->isOpen())
        return;
    if (!countsAsAvailable(m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute))) {
        // Without a status yet nothing is decided and the data wait; a real status other than 200
        // or 401 marks the answer unavailable.
        m_unavailable = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        // The answer is known; its body is of no use. Aborting here could race the reply's own error report.
        if (m_unavailable)
            m_loop.quit();
        return;
    }
    if (!fitsAnnouncedLength())
        return stop(Stopped::TooLarge);
    // Through one buffer rather than a new array for every piece that arrives.
    char buffer[64 * 1024];
    // m_written grows only after a piece was written whole, so it never counts a refused or failed
    // piece. With maxBytes 100, 90 written and 20 read, 110 > 100 stops the download before that
    // piece is written.
    for (qint64 read; (read = m_reply->read(buffer, sizeof buffer)) > 0; m_written += read) {
        if (quint64(m_written + read) > m_options.maxBytes)
            return stop(Stopped::TooLarge);
        if (m_target.write(buffer, read) != read)
            return stop(Stopped::WriteFailed);
    }
}

// Without a Content-Length the answer fits here, and only the byte count in receive limits it.
bool Download::fitsAnnouncedLength() const
{
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    return !length.isValid() || quint64(length.toLongLong()) <= m_options.maxBytes;
}

// The average over the last window, once a whole window has passed.
void Download::checkRate()
{
    // The front is kept as the newest sample at least a window old. With a 60000 ms window and
    // minimumRate 1024, a sample 60000 ms back with 40000 bytes written since gives 40000 * 1000 <
    // 1024 * 60000, so TooSlow. Until a whole window has passed, the front is younger than the
    // window and nothing stops.
    const qint64 now = m_clock.elapsed();
    m_samples.emplace_back(now, m_written);
    const qint64 window = m_options.rateWindow.count();
    while (m_samples.size() > 1 && m_samples[1].first <= now - window)
        m_samples.pop_front();
    const auto [since, bytes] = m_samples.front();
    if (now - since >= window && (m_written - bytes) * 1000 < m_options.minimumRate * (now - since))
        stop(Stopped::TooSlow);
}

// A reply that failed already (a 401) ends by itself; aborting it would report a second error.
void Download::stop(Stopped why)
{
    // The first reason wins: a deadline that fires after a rate stop changes nothing.
    if (m_stopped != Stopped::No)
        return;
    m_stopped = why;
    if (m_reply->error() == QNetworkReply::NoError)
        m_reply->abort();
    // The loop quits even when the reply is not aborted, so run returns without waiting for
    // finished.
    m_loop.quit();
}

void Download::progress(qint64 received, qint64 total)
{
    // The callback is asked only while the download runs; false from it cancels.
    if (m_options.progress && m_stopped == Stopped::No && !m_options.progress(received, total))
        stop(Stopped::Cancelled);
}

DownloadResult Download::outcome() const
{
    using std::chrono::duration;
    // Reasons are tried in order: a stop from this side, then the status, the idle timeout, the
    // length and the reply's own error.
    switch (m_stopped) {
    case Stopped::No:
        break;
    case Stopped::Cancelled:
        return {DownloadResult::Status::Cancelled, {}};
    case Stopped::WriteFailed:
        return failed(QStringLiteral("het bestand kon niet worden geschreven: %1").arg(m_target.errorString()));
    case Stopped::TooLarge:
        return failed(
            QStringLiteral("het archief is groter dan de %1 bytes die er plaats voor is").arg(m_options.maxBytes));
    case Stopped::Overtime:
        return failed(QStringLiteral("het ophalen duurde langer dan %1 seconden")
                          .arg(duration<double>(m_options.deadline).count()));
    case Stopped::TooSlow:
        return failed(QStringLiteral("de website stuurde minder dan %1 bytes per seconde in %2 seconden")
                          .arg(m_options.minimumRate)
                          .arg(duration<double>(m_options.rateWindow).count()));
    }
    const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!countsAsAvailable(status))
        return {DownloadResult::Status::Unavailable, {}};
    // Stops from this side returned above, so a cancelled reply here comes from the transfer
    // timeout set in updateRequest.
    const bool idle = m_reply->error() == QNetworkReply::OperationCanceledError;
    if (idle) {
        return failed(QStringLiteral("de website stuurde %1 seconden niets meer")
                          .arg(std::chrono::duration<double>(m_options.idleTimeout).count()));
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // With a Content-Length of 5000 and 4096 bytes written, this reports "4096 van 5000 bytes".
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
    // Any other scheme is unavailable without sending a request.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))
        return {DownloadResult::Status::Unavailable, {}};
    QNetworkAccessManager manager;
    // Declared after the manager, the reply is deleted before its manager.
    const std::unique_ptr<QNetworkReply> reply(manager.get(updateRequest(url, options.idleTimeout)));
    reply->setReadBufferSize(readBufferSize);
    const DownloadResult result = Download(reply.get(), target, options).run();
    // A redirect from https to http ends without a status; it was refused, not missing.
    if (result.status == DownloadResult::Status::Unavailable && reply->error() == QNetworkReply::InsecureRedirectError)
        return {DownloadResult::Status::Failed, QStringLiteral("de website stuurde door naar een onbeveiligd adres")};
    return result;
}

} // namespace Lesloper
