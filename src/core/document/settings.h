#pragma once

#include <QString>

namespace Lesloper {

class Notifier;

// Where the companion programs are installed and two switches, shared by every guide opened on this
// installation. Read once at start-up from the settings file and kept until the program ends; each
// location is held as stored (absolute or relative to programFolder) and made absolute.
struct InstallationSettings
{
    QString programFolder; // ends in '/'

    QString statProgram = QStringLiteral("TELLIX.EXE");
    QString graphProgram = QStringLiteral("PLOTTA.EXE");
    QString textEditorProgram = QStringLiteral("tekstpen.exe");
    QString lessonMakerProgram = QStringLiteral("Quizbouw");
    QString mindMapProgram = QStringLiteral("IDEON.exe");
    QString mapProgram = QStringLiteral("ATLONA");
    QString lessonsProgram = QStringLiteral("QUIZZO");

    QString statProgramPath = statProgram;
    QString graphProgramPath = graphProgram;
    QString textEditorProgramPath = textEditorProgram;
    QString lessonMakerProgramPath = lessonMakerProgram;
    QString mindMapProgramPath = mindMapProgram;
    QString mapProgramPath = mapProgram;
    QString lessonsProgramPath = lessonsProgram;

    bool showMainMenu = true;
    bool defaultStoreRelative = false;
};

// "guide.INI" beside the program when it is there or the program's folder is writable (a portable
// install); otherwise in the user's configuration folder.
QString settingsFilePath(const QString &programFolder);

// A missing or unreadable file gives the defaults, silently. The absolute locations are computed.
InstallationSettings readSettings(const QString &iniPath, const QString &programFolder);

// Writes the nine keys into the file, keeping everything else in it. A failure is told through the
// notifier ("Saving does not work. The file guide"), the file stays as it was and false is returned.
bool writeSettings(const InstallationSettings &settings, const QString &iniPath, Notifier &notifier);

// writeSettings, then on success the absolute locations follow the stored ones; after a failure they
// stay as they were. Every change of a location goes through here.
bool writeSettingsAndUpdatePaths(InstallationSettings &settings, const QString &iniPath, Notifier &notifier);

// The absolute location of a stored one: the existing file it names (letter case aside) against the
// program folder; for a bare name that names no file there, the program of that name on PATH, as Windows
// completes such a name when starting it.
QString absoluteProgramPath(const QString &stored, const QString &programFolder);
void updateProgramPaths(InstallationSettings &settings);

} // namespace Lesloper
