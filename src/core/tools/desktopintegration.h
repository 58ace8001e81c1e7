#pragma once

#include "platform/platform.h"

#include <QList>
#include <QString>

namespace Lesloper {

struct InstallationSettings;

// The file type of guides, opened by programFile (this program), with the program's own icon.
FileTypeRegistration guideFileType(const QString &programFile);

// The file types createassociaties registers, in order: those of each companion program whose location
// names an existing file (a program not installed here gets none), then guides once more.
QList<FileTypeRegistration> associationFileTypes(const InstallationSettings &settings, const QString &programFile);

DesktopFilesResult createassociaties(const InstallationSettings &settings, const QString &programFile,
                                     Platform &platform);

enum class ShortcutOutcome {
    Made,
    NeverSaved,    // the guide has no file to point at: nothing was written
    NotRegistered, // the guide type could not be registered: no shortcut was made
    NoShortcut,    // the guide type was registered, the shortcut could not be saved
};

struct ShortcutResult
{
    ShortcutOutcome outcome;
    DesktopFilesResult files;
};

// The shortcut command without its messages: registers guides for programFile, then puts a shortcut to
// guideFile on the desktop.
ShortcutResult makeGuideShortcut(const QString &guideFile, const QString &programFile, Platform &platform);

} // namespace Lesloper
