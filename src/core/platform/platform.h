#pragma once

#include <QString>

namespace Lesloper {

// The operating-system services the program uses, behind one interface so that each operating system has
// its own implementation and tests use a recording fake. Services that need widgets (the beep, the help
// window) are implemented by the GUI.
class Platform
{
public:
    virtual ~Platform() = default;

    // Splits the command line with Windows quoting rules and starts the program detached, without a
    // shell, in workingFolder. An empty command line starts nothing. Returns false when nothing started.
    virtual bool startCommandLine(const QString &commandLine, const QString &workingFolder) = 0;

    // Opens a file (relative names resolve against workingFolder) or a web address with the desktop's
    // associated program.
    virtual bool openWithDesktop(const QString &fileOrAddress, const QString &workingFolder) = 0;

    virtual void beep() = 0;
};

} // namespace Lesloper
