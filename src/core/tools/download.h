#pragma once

#include <QString>

#include <chrono>
#include <functional>

class QIODevice;
class QUrl;

namespace Lesloper {

struct DownloadOptions
{
    // The download ends when no data arrive for this long.
    std::chrono::milliseconds idleTimeout{30'000};
    // Told the bytes received and the total (-1 while unknown); returns false to cancel.
    std::function<bool(qint64 received, qint64 total)> progress;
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
// gave is a failure. Runs its own event loop until the download ends.
DownloadResult downloadFile(const QUrl &url, QIODevice &target, const DownloadOptions &options = {});

} // namespace Lesloper
