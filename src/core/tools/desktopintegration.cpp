/*
 * Describes this program's guide file type and the types of installed companion programs, and
 * passes them to Platform for registration. The shortcut command registers the guide type first
 * and makes the desktop shortcut only when that succeeds, merging both steps' written files into
 * one result.
 */
#include "tools/desktopintegration.h"

#include "document/settings.h"
#include "launch/companionprograms.h"
#include "platform/programiconfile.h"

#include <QFileInfo>

namespace Lesloper {

FileTypeRegistration guideFileType(const QString &programFile)
{
    // Only the guide type carries the program's icon and this third text; the companion types
    // leave both empty.
    return {QStringLiteral("Lesloper"),
            QStringLiteral("LSRfile"),
            QStringLiteral("Lesloper"),
            {QStringLiteral(".LSR")},
            programFile,
            programIconFile()};
}

QList<FileTypeRegistration> associationFileTypes(const InstallationSettings &settings, const QString &programFile)
{
    QList<FileTypeRegistration> types;
    for (const CompanionProgram &companion : companionPrograms()) {
        // companion.path is a pointer to a member: it names which InstallationSettings field holds
        // that program's location.
        const QString program = settings.*companion.path;
        // A companion without file types is skipped even when it is installed.
        if (!companion.fileTypes.isEmpty() && QFileInfo(program).isFile())
            types += FileTypeRegistration{companion.name, companion.fileClass, {}, companion.fileTypes, program, {}};
    }
    types += guideFileType(programFile);
    return types;
}

DesktopFilesResult createassociaties(const InstallationSettings &settings, const QString &programFile,
                                     Platform &platform)
{
    return platform.registerFileTypes(associationFileTypes(settings, programFile));
}

ShortcutResult makeGuideShortcut(const QString &guideFile, const QString &programFile, Platform &platform)
{
    if (guideFile.isEmpty())
        return {ShortcutOutcome::NeverSaved, {}};
    // The files written by the registration start the result; those of the shortcut are added
    // after them.
    ShortcutResult result{ShortcutOutcome::Made, platform.registerFileTypes({guideFileType(programFile)})};
    if (!result.files.succeeded()) {
        result.outcome = ShortcutOutcome::NotRegistered;
        return result;
    }
    const DesktopFilesResult shortcut = platform.createShortcut(guideFile, programFile);
    result.files.writtenFiles += shortcut.writtenFiles;
    // Registration succeeded to get here, so the shortcut's failure, or its absence, is the only
    // one left to report.
    result.files.failure = shortcut.failure;
    if (!shortcut.succeeded())
        result.outcome = ShortcutOutcome::NoShortcut;
    return result;
}

} // namespace Lesloper
