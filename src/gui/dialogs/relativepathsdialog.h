#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;

namespace Lesloper {

class Notifier;
class tstartplanning;
struct InstallationSettings;

// "Relatieve paden": which file names of the guide, and whether the companion program locations, become
// relative, and whether the guide keeps storing its names relative. One dialog serves the whole run, so
// the first four boxes keep their state between uses.
class RelativePathsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RelativePathsDialog(QWidget *parent = nullptr);

    QCheckBox *filesBox() const { return m_files; }
    QCheckBox *settingsFilesBox() const { return m_settingsFiles; }
    QCheckBox *programBox() const { return m_program; }
    QCheckBox *programLocationsBox() const { return m_programLocations; }
    QCheckBox *storeRelativeBox() const { return m_storeRelative; }

    void load(const tstartplanning &guide);
    // The "OK" part: converts the guide's names and, when asked, the program locations, which are then
    // written to the settings file; programPath is the running program's own file.
    void apply(tstartplanning &guide, InstallationSettings &settings, const QString &programPath,
               const QString &iniPath, Notifier &notifier) const;

Q_SIGNALS:
    void helpRequested();

private:
    QCheckBox *m_files;
    QCheckBox *m_settingsFiles;
    QCheckBox *m_program;
    QCheckBox *m_programLocations;
    QCheckBox *m_storeRelative;
};

// A location absolute in the Windows or the POSIX form becomes relative to the program's own file;
// others stay as they are.
QString programLocationRelativeTo(const QString &programPath, const QString &location);

} // namespace Lesloper
