#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Lesloper {

// The operating-system services the program uses, behind one interface so that each operating system has
// its own implementation and tests use a recording fake. Services that need widgets (the beep, the help
// window) are implemented by the GUI.
// A program to start: the program and the arguments the command line was built from, which are what is
// started (so no file name can add or split arguments), and the command line as the program has always
// written it out, for whoever reads it. Messages name the program by its location as the settings hold
// it (C:\...), not by the place on this computer that location was resolved to.
struct ProgramStart
{
    QString program;
    QStringList arguments;
    QString commandLine;
    QString configuredName = {}; // empty: program

    QString shownName() const { return configuredName.isEmpty() ? program : configuredName; }
};

// Told once, from the event loop, when something that did start gives up right away: Wine cannot run the
// program, or no program on the computer opens the file. The text is a short Dutch message naming it.
using LateFailure = std::function<void(const QString &failure)>;

// A file type to register and the program that opens it. programName also names the registration
// ("Tellix", "Lesloper"); className is the Windows registry's name for the type; description, when there
// is one, names the type for the user.
struct FileTypeRegistration
{
    QString programName;
    QString className;
    QString description;
    QStringList extensions; // each with its leading dot
    QString program;        // the program's file
    QString iconFile;       // the type's and program's icon, an SVG; empty for programs not our own
};

// The files a registration or a shortcut wrote, in order; failure (a Dutch message naming the file) is
// empty when everything was written.
struct DesktopFilesResult
{
    QStringList writtenFiles;
    QString failure;

    bool succeeded() const { return failure.isEmpty(); }
};

class Platform
{
public:
    virtual ~Platform() = default;

    // Starts the program detached with exactly these arguments, without a shell, in workingFolder. An empty
    // program starts nothing. Returns false when nothing started, with *failure saying why in a short
    // Dutch message that names the program; a start that fails a moment later goes to lateFailure.
    virtual bool startProgram(const ProgramStart &start, const QString &workingFolder, QString *failure = nullptr,
                              const LateFailure &lateFailure = {}) = 0;

    // Opens a file by its name (relative names resolve against workingFolder) or a web address with the
    // desktop's associated program; on failure *failure names the file or address, and when the desktop
    // finds nothing to open it with, lateFailure does.
    virtual bool openWithDesktop(const QString &fileOrAddress, const QString &workingFolder, QString *failure = nullptr,
                                 const LateFailure &lateFailure = {}) = 0;

    virtual void beep() = 0;

    // Registers the file types for this user alone, each to open with its program by default. Stops at
    // the first file that cannot be written.
    virtual DesktopFilesResult registerFileTypes(const QList<FileTypeRegistration> &types) = 0;

    // Puts a shortcut named after the guide on the user's desktop that opens the guide with program.
    virtual DesktopFilesResult createShortcut(const QString &guideFile, const QString &program) = 0;
};

} // namespace Lesloper
