#pragma once

#include "platform/platform.h"

#include <QUrl>

namespace Lesloper {

// Starting programs and opening files on Linux. The beep needs the widget library and stays for the GUI's
// subclass to implement.
class LinuxPlatform : public Platform
{
public:
    // No shell sees the command line: its first word is the program, the rest are its arguments.
    bool startCommandLine(const QString &commandLine, const QString &workingFolder) override;
    bool openWithDesktop(const QString &fileOrAddress, const QString &workingFolder) override;
};

// The program file a command line's first word names: a name with a folder part (either separator)
// against the working folder, letter case aside; a bare name in the working folder, then on PATH. Empty
// when there is none.
QString programToStart(const QString &program, const QString &workingFolder);

// What the desktop opens for an item's file or address (possibly in double quotes): an address with a
// scheme as it is, a file as the existing local file it names. Invalid when the file does not exist.
QUrl desktopUrl(const QString &fileOrAddress, const QString &workingFolder);

} // namespace Lesloper
