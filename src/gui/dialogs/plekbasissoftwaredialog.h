#pragma once

#include "dialogs/programsearchdialog.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace Lesloper {

class FileNameEdit;
class Notifier;
struct InstallationSettings;

// "Plek Basissoftware": where the seven companion programs are installed, whether the main window shows
// its menu, and whether the file types get registered. One dialog serves the whole run; "Associaties
// Windows" keeps its tick between uses. "Automatisch vullen" searches the disks for the programs whose
// box names no existing file.
class TForm3 : public QDialog
{
    Q_OBJECT

public:
    using Finder = CancellableProgramFinder;

    explicit TForm3(QWidget *parent = nullptr);

    // The disk search; the default one shows a progress window that can cancel it. A cancel ends the
    // whole fill, keeping what was found before it.
    void setFinder(Finder finder) { m_finder = std::move(finder); }
    // Called after "OK" when "Associaties Windows" is ticked.
    void setFileTypeRegistration(std::function<void()> registration) { m_register = std::move(registration); }

    FileNameEdit *locationBox(const QString &label) const;
    QCheckBox *showMenuBox() const { return m_showMenu; }
    QCheckBox *associationsBox() const { return m_associations; }

    // Fills the boxes from the stored locations; the title is the menu command's caption.
    void load(const InstallationSettings &settings, const QString &commandCaption);
    // The "OK" part: the boxes become the stored locations and the settings file is written.
    void store(InstallationSettings &settings, const QString &iniPath, Notifier &notifier) const;
    void autoFill();

private:
    void addLocationBox(const QString &label, const QString &filter);

    QList<std::pair<QString, FileNameEdit *>> m_boxes;
    QCheckBox *m_showMenu;
    QCheckBox *m_associations;
    QPushButton *m_autoFill;
    QString m_programFolder;
    Finder m_finder;
    std::function<void()> m_register;
};

// Shows the dialog for the settings and applies it on "OK".
void PlekBasissoftware1Click(TForm3 &dialog, InstallationSettings &settings, const QString &commandCaption,
                             const QString &iniPath, Notifier &notifier);

} // namespace Lesloper
