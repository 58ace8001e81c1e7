/*
 * Implements the "zip" subcommand. It loads the guide with the installation settings, runs the
 * file check and stops on any error. It then either lists the files a zip would hold or writes the
 * archive. Before zipping, the guide is prepared as the save command would prepare it and saved,
 * so a failed save ends the command before any file is collected.
 */
#include "document/authorsave.h"
#include "document/datetimevalue.h"
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "settingsoption.h"
#include "toolcommand.h"
#include "tools/filecheck.h"
#include "tools/zipfiles.h"
#include "tools/zipwriter.h"
#include "visiblecontrols.h"

namespace Lesloper {

namespace {

// Prints one tab-separated line per collected file: name, folder, stored date, size, and the
// insideFolder flag as 1 or 0. Name and folder are escaped because both come from the guide.
void printRows(const std::vector<ZipFileEntry> &files)
{
    for (const ZipFileEntry &file : files) {
        const tbestand &reference = file.reference;
        const QStringList columns{withVisibleControls(reference.refName), withVisibleControls(reference.refFolder),
                                  fromDateTimeValue(reference.refDate).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                  QString::number(reference.refSize),
                                  file.insideFolder ? QStringLiteral("1") : QStringLiteral("0")};
        printOut(columns.join(QLatin1Char('\t')) + QLatin1Char('\n'));
    }
}

int zipFiles(tstartplanning &guide, bool all, const GuideLoadOptions &options)
{
    ErrorStreamNotifier notifier;
    prepareForAuthorSave(guide);
    QString error;
    if (!saveGuide(guide, notifier, &error)) {
        printError(error + QLatin1Char('\n'));
        return 1;
    }
    const ZipFilesResult collected = collectZipFiles(guide, options);
    if (!collected.ok()) {
        printError(collected.error + QLatin1Char('\n'));
        return 1;
    }
    std::vector<ArchiveMember> members;
    for (const ZipFileEntry &file : collected.files) {
        // Without --all, only entries flagged insideFolder are zipped. Each entry's name in the
        // archive is derived from its source path and the guide's folder.
        if (all || file.insideFolder)
            members.push_back({file.sourcePath, archiveEntryName(file.sourcePath, guide.folder)});
    }
    const ZipWriteResult written = writeZipArchive(zipArchivePath(guide.filePath), members);
    if (!written.ok()) {
        printError(written.error + QLatin1Char('\n'));
        return 1;
    }
    printOut(QStringLiteral("Aantal gezipte bestanden %1\n").arg(written.zippedFiles));
    return 0;
}

int zip(const QStringList &arguments)
{
    QStringList rest = arguments;
    const std::optional<InstallationSettings> settings = settingsFromArguments(rest);
    // Both flags and "--ini FILE" are taken out before the count is checked, so exactly one
    // argument, the guide, must remain.
    const bool all = takeFlag(rest, "--all");
    const bool list = takeFlag(rest, "--list");
    // An empty settings value means "--ini" was given without a file.
    if (!settings || rest.size() != 1)
        return usageError("zip");
    ErrorStreamNotifier notifier;
    const GuideLoadOptions options{settings->defaultStoreRelative};
    const auto guide = loadGuideArgument(rest.first(), notifier, options);
    if (!guide)
        return 1;
    const FileCheckResult check = checkFiles(*guide, *settings, notifier, options);
    // Any error the check finds ends the command before anything is saved, zipped or listed. Every
    // check line is printed, escaped.
    if (check.errorsFound()) {
        for (const QString &line : check.lines)
            printError(withVisibleControls(line) + QLatin1Char('\n'));
        return 1;
    }
    if (!list)
        return zipFiles(*guide, all, options);
    const ZipFilesResult collected = collectZipFiles(*guide, options);
    if (!collected.ok()) {
        printError(collected.error + QLatin1Char('\n'));
        return 1;
    }
    printRows(collected.files);
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(zip, "zip", "GUIDE [--all] [--list] [--ini FILE]", Lesloper::zip);
