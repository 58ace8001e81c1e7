/*
 * Turns a written site into either a folder export or a zipped learning-platform package. A folder
 * export checks the marker file of an earlier export, writes the new site, and rewrites the marker
 * with the new file list. Only then does it remove the old files the new export lacks. A package
 * is written with its manifest into a temporary folder, checked, zipped beside the target and
 * moved over it.
 */
#include "export/webexport.h"

#include "document/atomicsave.h"
#include "document/tstartplanning.h"
#include "export/manifest.h"
#include "export/sitewriter.h"
#include "platform/replacefile.h"
#include "tools/zipwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace Lesloper {

namespace {

// Written into every exported site, so that a later export of the same guide knows the folder for its own
// and which files it may remove.
const QString markerName = QStringLiteral(".lesloper-export");
const QString markerTag = QStringLiteral("lesloper-export");

// Identifies the guide in the marker; a path that cannot be canonicalised falls back to the stored
// one.
QString guideKey(const tstartplanning &guide)
{
    const QString canonical = QFileInfo(guide.filePath).canonicalFilePath();
    return canonical.isEmpty() ? guide.filePath : canonical;
}

// The files of the earlier export of this guide in the folder; nothing when the folder is empty or missing.
std::optional<QStringList> earlierExport(const QString &folder, const tstartplanning &guide)
{
    const QDir dir(folder);
    // A missing or empty folder, with hidden and system entries counted, is a fresh export with no
    // earlier files to remove.
    if (!dir.exists() || dir.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return QStringList();
    QFile marker(dir.filePath(markerName));
    // A non-empty folder without a readable marker is refused.
    if (!marker.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringList lines = QString::fromUtf8(marker.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // The first line must be the tag and the second this guide's key; the rest are the earlier
    // export's file names.
    if (lines.size() < 2 || lines[0] != markerTag || lines[1] != guideKey(guide))
        return std::nullopt;
    return lines.mid(2);
}

// Only names this program writes: relative, without "..", so a changed marker cannot remove anything else.
bool isExportName(const QString &path)
{
    // For example, "bestanden/foto.png" passes, while "../x", "/x", "a\\b" and "a/../b" do not.
    return !path.isEmpty() && !path.startsWith(u'/') && !path.contains(u'\\') &&
           !path.split(u'/').contains(QLatin1String(".."));
}

ExportResult exportSite(const tstartplanning &guide, const QString &folder, const ExportOptions &options,
                        Notifier &notifier, const GuideLoadOptions &loadOptions)
{
    // Checked before anything is created, so a refused folder is left as it was.
    const std::optional<QStringList> earlier = earlierExport(folder, guide);
    if (!earlier)
        return {QStringLiteral("De map %1 is niet leeg en bevat geen eerdere export van deze lesloper. Kies een lege "
                               "map.")
                    .arg(QDir::toNativeSeparators(folder)),
                {}};
    if (!QDir().mkpath(folder))
        return {QStringLiteral("De map %1 kan niet gemaakt worden.").arg(QDir::toNativeSeparators(folder)), {}};
    // No SCORM version is passed, so the pages of a plain site do not report to a platform.
    WrittenSite site = writeSite(guide, folder, {options.linkedGuides, options.comments, {}}, notifier, loadOptions);
    if (!site.error.isEmpty())
        return {site.error, site.leftOut};
    QString error;
    // The marker lists the files of this export, one per line after the tag and the key.
    const QString marker = QStringList{markerTag, guideKey(guide), site.files.join(u'\n')}.join(u'\n') + u'\n';
    if (!writeFileAtomically(QDir(folder).filePath(markerName), marker.toUtf8(), &error))
        return {error, site.leftOut};
    // Removal comes after the marker is written, so a failed marker write leaves every earlier
    // file in place; a file both exports have is kept.
    for (const QString &old : *earlier) {
        if (isExportName(old) && !site.files.contains(old))
            QFile::remove(QDir(folder).filePath(old));
    }
    return {{}, site.leftOut};
}

ExportResult exportPackage(const tstartplanning &guide, const QString &archive, const ExportOptions &options,
                           Notifier &notifier, const GuideLoadOptions &loadOptions)
{
    // The staging folder and everything written in it are removed when this function returns.
    QTemporaryDir staging;
    if (!staging.isValid())
        return {QStringLiteral("Er kan geen tijdelijke map gemaakt worden: %1").arg(staging.errorString()), {}};
    WrittenSite site =
        writeSite(guide, staging.path(), {options.linkedGuides, options.comments, scormVersion(options.format)},
                  notifier, loadOptions);
    if (!site.error.isEmpty())
        return {site.error, site.leftOut};
    const QByteArray manifest = packageManifest(site, options.format, exportTitle(guide));
    QString error;
    if (!writeFileAtomically(staging.filePath(QStringLiteral("imsmanifest.xml")), manifest, &error))
        return {error, site.leftOut};
    QStringList entries = site.files;
    entries << QStringLiteral("imsmanifest.xml");
    // The manifest is checked against the exact list of entries that go into the zip.
    if (const QStringList problems = manifestProblems(manifest, entries, options.format); !problems.isEmpty())
        return {QStringLiteral("Het pakket %1 is niet geldig: %2")
                    .arg(QDir::toNativeSeparators(archive), problems.join(QStringLiteral("; "))),
                site.leftOut};
    std::vector<ArchiveMember> members;
    for (const QString &entry : entries)
        members.push_back({staging.filePath(entry), entry});
    // A new archive beside the old one: the zip writer keeps entries it is not given, and the old package's
    // must not survive into the new one.
    const QString partial = archive + QStringLiteral(".deel");
    // A partial archive left by an earlier run is cleared before writing.
    QFile::remove(partial);
    const ZipWriteResult written = writeZipArchive(partial, members);
    if (!written.ok()) {
        QFile::remove(partial);
        return {written.error, site.leftOut};
    }
    // The old archive is replaced only after the new one has been fully written.
    if (!replaceFile(partial, archive, &error))
        return {error, site.leftOut};
    return {{}, site.leftOut};
}

} // namespace

ExportResult exportGuide(const tstartplanning &guide, const QString &output, const ExportOptions &options,
                         Notifier &notifier, const GuideLoadOptions &loadOptions)
{
    // Every format other than a site is written as a package.
    if (options.format == ExportFormat::Site)
        return exportSite(guide, output, options, notifier, loadOptions);
    return exportPackage(guide, output, options, notifier, loadOptions);
}

} // namespace Lesloper
