#pragma once

#include "platform/platform.h"

#include <QUrl>

namespace Lesloper {

// Starting programs and opening files on Linux. The beep needs the widget library and stays for the GUI's
// subclass to implement.
class LinuxPlatform : public Platform
{
public:
    // A Windows program starts through Wine when Wine is installed.
    bool startProgram(const ProgramStart &start, const QString &workingFolder, QString *failure = nullptr) override;
    bool openWithDesktop(const QString &fileOrAddress, const QString &workingFolder,
                         QString *failure = nullptr) override;
};

// The program file a command line's first word names: a name with a folder part (either separator)
// against the working folder, letter case aside; a bare name in the working folder, then on PATH. Empty
// when there is none.
QString programToStart(const QString &program, const QString &workingFolder);

// A program only Wine can start: a name ending in ".exe", or a file that begins with a Windows header.
bool isWindowsProgram(const QString &path);

// What the desktop opens for an item's file or address (possibly in double quotes): an address with a
// scheme as it is, a file as the existing local file it names. Invalid when the file does not exist.
QUrl desktopUrl(const QString &fileOrAddress, const QString &workingFolder);

} // namespace Lesloper
