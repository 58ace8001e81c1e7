#include "tools/webupdate.h"

#include "document/tstartplanning.h"
#include "platform/replacefile.h"
#include "tools/archiveunpack.h"
#include "tools/zipfiles.h"

#include <QFileDevice>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>

namespace Lesloper {

namespace {

const QString nothingChanged = QStringLiteral(" Er is niets veranderd.");

QString failedBecause(const QString &reason)
{
    return QStringLiteral("De lesloper kon niet worden bijgewerkt: %1.").arg(reason) + nothingChanged;
}

} // namespace

QString updateRemoteName(const QString &guideFileName)
{
    const qsizetype folderEnd =
        std::max(guideFileName.lastIndexOf(QLatin1Char('/')), guideFileName.lastIndexOf(QLatin1Char('\\')));
    QString name = guideFileName.mid(folderEnd + 1);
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

WebUpdateResult runWebUpdate(const tstartplanning &guide, const DownloadOptions &options)
{
    const QUrl url(buildUpdateUrl(guide.updateAddress, updateRemoteName(guide.fileName)));
    QTemporaryFile download(guide.folder + QStringLiteral(".lesloper-download-XXXXXX"));
    if (!download.open())
        return {failedBecause(
            QStringLiteral("in de map van de lesloper kan niet worden geschreven: %1").arg(download.errorString()))};
    const DownloadResult fetched = downloadFile(url, download, options);
    switch (fetched.status) {
    case DownloadResult::Status::Unavailable:
        return {noUpdateMessage()};
    case DownloadResult::Status::Cancelled:
        return {QStringLiteral("Het bijwerken is afgebroken.") + nothingChanged};
    case DownloadResult::Status::Failed:
        return {failedBecause(fetched.error)};
    case DownloadResult::Status::Done:
        break;
    }
    if (!download.flush())
        return {failedBecause(download.errorString())};
    StagedArchive staged(download.fileName(), guide.folder);
    QString error;
    if (!staged.stage({}, &error))
        return {failedBecause(QStringLiteral("het archief van %1 is niet bruikbaar: %2").arg(url.toString(), error))};
    // The archive stays beside the guide, readable by all like the files it holds.
    download.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther);
    if (!replaceFile(download.fileName(), zipArchivePath(guide.filePath), &error))
        return {failedBecause(error)};
    download.setAutoRemove(false);
    if (!staged.commit(&error))
        return {QStringLiteral("De lesloper kon niet worden bijgewerkt: %1.").arg(error) +
                QStringLiteral(" De bestanden zijn teruggezet; alleen het zip-bestand is vervangen.")};
    return {};
}

} // namespace Lesloper
