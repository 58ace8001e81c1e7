/*
 * Updates a guide from the web. runWebUpdate first settles any folder transaction a killed update
 * left behind. It then builds the archive URL from the guide's update address and file name, and
 * downloads into a StagedArchive's download file under a size limit. Next it unpacks the archive
 * to staging and trial-loads the staged guide file; only after that does it commit the staged
 * files. Every failure returns a Dutch message; the checkpoint callback is passed through to the
 * download and the commit.
 */
#include "tools/webupdate.h"

#include "document/guidefile.h"
#include "document/notifier.h"
#include "document/tstartplanning.h"
#include "tools/archiveunpack.h"
#include "tools/zipfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>

namespace Lesloper {

namespace {

// Appended to failure and cancel messages, since every return before the commit leaves the guide's
// folder as it was.
const QString nothingChanged = QStringLiteral(" Er is niets veranderd.");

QString failedBecause(const QString &reason)
{
    // The reason goes before the final full stop, so reasons carry no closing period of their own;
    // failedBecause("x") ends in ": x." followed by the note.
    return QStringLiteral("De lesloper kon niet worden bijgewerkt: %1.").arg(reason) + nothingChanged;
}

// The archive cannot hold more than it may unpack to (with room for its own headers), nor more than the disk
// can take beside what it unpacks to.
quint64 downloadLimit(const QString &folder)
{
    // 64 << 20 is 64 MiB, the room kept for archive headers and left free on the disk.
    constexpr qint64 margin = qint64(64) << 20;
    quint64 limit = ArchiveLimits().maxTotalSize + margin;
    if (const QStorageInfo storage(folder); storage.isValid())
        limit = std::min(limit, quint64(std::max<qint64>(storage.bytesAvailable() - margin, 0)));
    return limit;
}

DownloadOptions limitedDownload(const DownloadOptions &options, const QString &folder, const Checkpoint &checkpoint)
{
    DownloadOptions limited = options;
    // The caller's own maxBytes is kept when it is the smaller one.
    limited.maxBytes = std::min(options.maxBytes, downloadLimit(folder));
    // options and checkpoint are captured by reference, so the returned options must not outlive
    // the caller's objects; runWebUpdate uses them only within its downloadFile call. told makes
    // "download" fire once, on the first call with bytes received.
    limited.progress = [&options, &checkpoint, told = false](qint64 received, qint64 total) mutable {
        if (checkpoint && received > 0 && !told) {
            told = true;
            checkpoint("download");
        }
        // The caller's progress result is passed through; without a caller callback this returns
        // true.
        return !options.progress || options.progress(received, total);
    };
    return limited;
}

// The guide file from the archive is read as opening it would, before anything moves: a file that replaced
// the guide and then failed to load would leave the folder without a guide.
ArchiveResult checkStagedGuide(const StagedArchive &staged, const QString &guideName)
{
    // An empty path means the archive holds no file of that name.
    const QString path = staged.stagedFile(guideName);
    if (path.isEmpty())
        return {QStringLiteral("het archief bevat de lesloper \"%1\" niet").arg(guideName)};
    SilentNotifier quiet;
    // The trial load goes to a SilentNotifier, so only the result's flags are used.
    const GuideLoadResult loaded = loadGuide(path, quiet);
    // Tested before ok(), so a guide from a later version gets its own message rather than the
    // damaged one.
    if (loaded.newerVersion)
        return {QStringLiteral("de lesloper \"%1\" in het archief is gemaakt met een latere versie van de Lesloper")
                    .arg(guideName)};
    if (!loaded.ok())
        return {QStringLiteral("de lesloper \"%1\" in het archief is beschadigd en kan niet worden geladen")
                    .arg(guideName)};
    return {};
}

} // namespace

QString updateRemoteName(const QString &guideFileName)
{
    // The later of the last '/' and '\' ends the folder, so both separators work; with neither, −1
    // + 1 keeps the whole name. "C:\les\Guide.abc" gives "Guide", then "Guide.zip".
    const qsizetype folderEnd =
        std::max(guideFileName.lastIndexOf(QLatin1Char('/')), guideFileName.lastIndexOf(QLatin1Char('\\')));
    QString name = guideFileName.mid(folderEnd + 1);
    // Only the last dot is cut: "a.b.c" keeps "a.b"; a name without a dot just gets ".zip" added.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name + QStringLiteral(".zip");
}

QString buildUpdateUrl(const QString &updateAddress, const QString &remoteName)
{
    QString url = updateAddress;
    url.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString upper = url.toUpper();
    if (!upper.contains(QLatin1String("HTTP://")) && !upper.contains(QLatin1String("HTTPS://")))
        url.prepend(QStringLiteral("http://"));
    if (!url.isEmpty() && !url.endsWith(QLatin1Char('/')))
        url += QLatin1Char('/');
    return (url + remoteName).toLower();
}

QString noUpdateMessage()
{
    return QStringLiteral("No update yet available from the website. Please try later");
}

WebUpdateResult runWebUpdate(const tstartplanning &guide, const DownloadOptions &options, const Checkpoint &checkpoint)
{
    // Runs before staging so the folder is consistent first; its error is returned as is, without
    // the nothing-changed note.
    if (const PendingFolderResult pending = finishPendingFolderTransaction(guide.folder); !pending.ok())
        return {pending.error};
    const QUrl url(buildUpdateUrl(guide.updateAddress, updateRemoteName(guide.fileName)));
    StagedArchive staged(guide.folder);
    if (const ArchiveResult prepared = staged.prepare(); !prepared.ok())
        return {failedBecause(prepared.error)};
    // The download goes to the staging's own path, which the guide's files do not use.
    QFile download(staged.downloadPath());
    if (!download.open(QIODevice::WriteOnly))
        return {failedBecause(
            QStringLiteral("in de map van de lesloper kan niet worden geschreven: %1").arg(download.errorString()))};
    const DownloadResult fetched = downloadFile(url, download, limitedDownload(options, guide.folder, checkpoint));
    switch (fetched.status) {
    case DownloadResult::Status::Unavailable:
        // A missing archive on the server is not a failure: it gets the plain message without the
        // nothing-changed note.
        return {noUpdateMessage()};
    case DownloadResult::Status::Cancelled:
        return {QStringLiteral("Het bijwerken is afgebroken.") + nothingChanged};
    case DownloadResult::Status::Failed:
        return {failedBecause(fetched.error)};
    case DownloadResult::Status::Done:
        break;
    }
    // close() flushes the file, so a write error can show only after it; hence the error check
    // here.
    download.close();
    if (download.error() != QFileDevice::NoError)
        return {failedBecause(download.errorString())};
    if (const ArchiveResult unpacked = staged.stage(download.fileName(), {}); !unpacked.ok())
        return {failedBecause(
            QStringLiteral("het archief van %1 is niet bruikbaar: %2").arg(url.toString(), unpacked.error))};
    // The same bare file name is used to find the staged guide and to commit it.
    const QString guideName = QFileInfo(guide.filePath).fileName();
    if (const ArchiveResult checked = checkStagedGuide(staged, guideName); !checked.ok())
        return {failedBecause(checked.error)};
    if (checkpoint)
        checkpoint("checked");
    // The archive stays beside the guide, readable by all like the files it holds.
    download.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
    // zipArchivePath lower-cases the name, so the archive is committed beside the guide as e.g.
    // "guide.zip".
    const QString archiveName = QFileInfo(zipArchivePath(guide.filePath)).fileName();
    if (const ArchiveResult committed = staged.commit({guideName, archiveName, checkpoint}); !committed.ok())
        return {failedBecause(committed.error)};
    return {};
}

} // namespace Lesloper
