#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <limits>

class QIODevice;
class QUrl;

namespace Lesloper {

struct DownloadOptions
{
    // The download ends when no data arrive for this long.
    std::chrono::milliseconds idleTimeout{30'000};
    // Told the bytes received and the total (-1 while unknown); returns false to cancel.
    std::function<bool(qint64 received, qint64 total)> progress;
    // A server that sends a byte now and then never trips the idle limit: the download also ends when it
    // takes longer than the deadline altogether, or when less than minimumRate bytes a second arrived over
    // the last rateWindow.
    std::chrono::milliseconds deadline{std::chrono::hours(1)};
    qint64 minimumRate = 1024;
    std::chrono::milliseconds rateWindow{60'000};
    // A larger body ends the download, before it starts when the server announces its length.
    quint64 maxBytes = std::numeric_limits<quint64>::max();
};

struct DownloadResult
{
    enum class Status {
        Done,
        Unavailable, // no answer, or a status that does not count as available
        Cancelled,
        Failed // the body did not arrive whole, or could not be written
    };
    Status status = Status::Failed;
    QString error; // Dutch, for Failed

    bool ok() const { return status == Status::Done; }
};

// Fetches the URL over http or https into target, following redirects that do not go from https to http.
// Statuses 200 and 401 count as available, as they always have; a body shorter than the length the server
// gave is a failure. The body goes to target as it arrives, never held in memory as a whole. Runs its own
// event loop until the download ends.
DownloadResult downloadFile(const QUrl &url, QIODevice &target, const DownloadOptions &options = {});

} // namespace Lesloper
