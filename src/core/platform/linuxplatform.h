#pragma once

#include "platform/platform.h"

#include <QProcessEnvironment>

namespace Lesloper {

// Starting programs, opening files and registering file types (freedesktop, for the user alone) on Linux.
// The beep needs the widget library and stays for the GUI's subclass to implement.
class LinuxPlatform : public Platform
{
public:
    // A Windows program starts through Wine when Wine is installed. A program that ends with a failure
    // right after its start (Wine that cannot run it) is reported to lateFailure.
    bool startProgram(const ProgramStart &start, const QString &workingFolder, QString *failure = nullptr,
                      const LateFailure &lateFailure = {}) override;
    // Through xdg-open, whose failure (nothing on the computer opens the file) is reported to lateFailure.
    bool openWithDesktop(const QString &fileOrAddress, const QString &workingFolder, QString *failure = nullptr,
                         const LateFailure &lateFailure = {}) override;
    // Writes into the user's data folder (XDG_DATA_HOME): per type a MIME type under mime/packages, an
    // application entry under applications (the guide type also the program's icon in the hicolor theme),
    // and the entry as the type's default in the user's mimeapps.list (XDG_CONFIG_HOME); then the MIME
    // and desktop databases are rebuilt where their tools are installed.
    DesktopFilesResult registerFileTypes(const QList<FileTypeRegistration> &types) override;
    // An executable launcher NAME.desktop in the user's desktop folder (XDG_DESKTOP_DIR), NAME being the
    // guide's file name without its extension.
    DesktopFilesResult createShortcut(const QString &guideFile, const QString &program) override;
};

// The program file a command line's first word names: a name with a folder part (either separator)
// against the working folder, letter case aside; a bare name in the working folder, then on PATH. Empty
// when there is none.
QString programToStart(const QString &program, const QString &workingFolder);

// A program only Wine can start: a name ending in ".exe", or a file that begins with a Windows header.
bool isWindowsProgram(const QString &path);

// The program and arguments that run a program file: a Windows program through wine (the given
// executable), any other program itself.
QStringList commandRunning(const QString &programFile, const QString &wine);

// What the desktop's opener gets for an item's file or address: an address with a scheme as it is, a file
// as the existing local file its name names, quotes and all. Empty when the file does not exist.
QString desktopTarget(const QString &fileOrAddress, const QString &workingFolder);

// The environment for a program that Wine runs: a character type of UTF-8, so that Wine reads names and
// the working folder as the program gives them. Other locale categories keep their values.
QProcessEnvironment withUtf8CharacterType(QProcessEnvironment environment);

} // namespace Lesloper
