/*
 * Carries out the file commands of the main window's menus against the guide lifecycle. Each
 * command first commits what is on the build page and then calls mayDiscardChanges before anything
 * replaces the stack. Opening goes through openGuide, which reports a failure and otherwise leaves
 * the front page, looks up the guide's programs and refreshes the display. Saving goes through
 * save, saveAs and showSaveOutcome, which on failure offers another place and recurses into
 * saveAs. The recent-guides list is kept up from the lifecycle's replaced and saved signals, not
 * by the commands themselves.
 */
#include "mainwindow/guidecommands.h"

#include "launch/missingprograms.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/fileerror.h"
#include "mainwindow/formenvironment.h"
#include "mainwindow/formpages.h"
#include "mainwindow/formsession.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/mainmenus.h"
#include "mainwindow/toplevelcontrols.h"
#include "studentview/studentview.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>

#include <algorithm>
#include <vector>

namespace Lesloper {

namespace {

// One guide alone needs no name; on a stack of linked guides the author is told which ones changed.
QString unsavedChangesQuestion(const GuideStack &guides, const std::vector<std::size_t> &changed)
{
    // changed is never empty here. Example: on a stack of three with levels 0 and 2 changed, named
    // a.lsr and c.lsr, the question reads "De leslopers a.lsr en c.lsr zijn gewijzigd".
    if (guides.depth() == 1)
        return QStringLiteral("De lesloper is gewijzigd. Wijzigingen bewaren?");
    QStringList names;
    for (const std::size_t level : changed)
        names << guideName(guides.at(level));
    if (names.size() == 1)
        return QStringLiteral("De lesloper %1 is gewijzigd. Wijzigingen bewaren?").arg(names.constFirst());
    // takeLast removes the final name so join covers only the others: for a, b and c the join
    // gives "a, b" and last is "c".
    const QString last = names.takeLast();
    return QStringLiteral("De leslopers %1 en %2 zijn gewijzigd. Wijzigingen bewaren?")
        .arg(names.join(QStringLiteral(", ")), last);
}

} // namespace

GuideCommands::GuideCommands(const FormParts &parts, GuideDisplay &display, QObject *parent)
    : QObject(parent), m_parts(parts), m_display(display), m_recent(parts.environment.userSettingsFile)
{
    // The path is read when the signal fires, so it is that of the guide current after the replace
    // or the save.
    const auto remember = [this] { m_recent.add(m_parts.lifecycle.current().filePath); };
    connect(&m_parts.lifecycle, &GuideLifecycle::replaced, this, remember);
    connect(&m_parts.lifecycle, &GuideLifecycle::saved, this, remember);
    // Whatever replaced the stack (also from inside a linked guide), its top-level guide gets back what a
    // linked one took away.
    connect(&m_parts.lifecycle, &GuideLifecycle::replaced, this, [this] {
        // Only when the new stack is not a linked one are the top-level controls enabled again.
        if (!m_parts.lifecycle.guides().isLinked())
            enableTopLevelControls(m_parts, true);
    });
    connect(m_parts.menus.recentMenu(), &QMenu::aboutToShow, this, &GuideCommands::fillRecentMenu);
    // Pairs each menu action with its handler member, so one loop makes all the connections.
    const std::pair<MainAction, void (GuideCommands::*)()> commands[] = {
        {MainAction::Nieuw1, &GuideCommands::Nieuw1Click},
        {MainAction::Open1, &GuideCommands::Open1Click},
        {MainAction::Bewaar1, &GuideCommands::Bewaar1Click},
        {MainAction::Bewaarals1, &GuideCommands::Bewaarals1Click},
        {MainAction::Hoofdmenu1, &GuideCommands::Hoofdmenu1Click},
    };
    for (const auto &[id, handler] : commands)
        connect(m_parts.menus.action(id), &QAction::triggered, this, handler);
}

void GuideCommands::Nieuw1Click()
{
    m_display.afsluitenstarter();
    // Committing first puts edits still in the editor into the item before the unsaved-changes
    // check.
    if (!mayDiscardChanges())
        return;
    m_parts.pages.leaveFrontPage();
    // Selecting the build tab runs its page change while the old guide is still current, before
    // startNew replaces the stack.
    m_parts.pages.selectTab(FormPages::Page::Build);
    // The new guide's column widths are taken from the student view as it stands.
    const StudentViewSizes sizes = m_parts.pages.studentView()->sizes();
    m_parts.lifecycle.startNew(sizes.commentColumnWidth, sizes.gapColumnWidth);
    m_display.showCurrentGuide(GuideShown::New);
}

void GuideCommands::Open1Click()
{
    m_display.afsluitenstarter();
    if (!mayDiscardChanges())
        return;
    const QString fileName = m_parts.environment.chooseGuideToOpen(&m_parts.window, dialogStartFolder());
    // An empty name means the dialog was cancelled; nothing changes then.
    if (!fileName.isEmpty())
        openFile(fileName);
}

QString GuideCommands::dialogStartFolder() const
{
    return m_recent.startFolder(m_parts.lifecycle.current().folder);
}

void GuideCommands::fillRecentMenu()
{
    QMenu *menu = m_parts.menus.recentMenu();
    // Rebuilt on each opening, so the entries and their greyed state match the list and the disk
    // at that moment.
    menu->clear();
    for (const QString &path : m_recent.paths()) {
        QAction *entry = menu->addAction(QFileInfo(path).fileName());
        entry->setToolTip(QDir::toNativeSeparators(path));
        // A guide that was moved or removed stays in sight, greyed, so the author sees where it was.
        entry->setEnabled(QFileInfo(path).isFile());
        // path is captured by value because the entry's action outlives this loop iteration.
        connect(entry, &QAction::triggered, this, [this, path] {
            m_display.afsluitenstarter();
            if (mayDiscardChanges())
                openFile(path);
        });
    }
    // With no recent paths a single disabled placeholder entry is shown.
    if (menu->isEmpty())
        menu->addAction(QStringLiteral("(nog geen)"))->setEnabled(false);
}

void GuideCommands::openFile(const QString &fileName)
{
    // Capturing fileName by reference holds because openGuide calls the function before it
    // returns.
    openGuide([this, &fileName] { return m_parts.lifecycle.open(fileName); });
}

bool GuideCommands::openRecovered(const QString &copyPath, const QString &originalPath)
{
    return openGuide([&] { return m_parts.lifecycle.openRecovered(copyPath, originalPath); });
}

bool GuideCommands::restoreCurrent(const QString &copyPath)
{
    // reportIfFailed is true on failure, which it has reported; the display is then left as it
    // was.
    if (reportIfFailed(m_parts.lifecycle.restoreCurrent(copyPath)))
        return false;
    m_display.showCurrentGuide(GuideShown::Reloaded);
    return true;
}

bool GuideCommands::openGuide(const std::function<GuideFileResult()> &open)
{
    // In author mode the build tab is chosen before the open, so its page change still acts on the
    // guide that is current.
    if (m_parts.session.authoringMode)
        m_parts.pages.selectTab(FormPages::Page::Build);
    // The guide that was current stays current when the file cannot be read.
    if (reportIfFailed(open()))
        return false;
    m_parts.pages.leaveFrontPage();
    // After a successful open, the guide's programs are looked up against the installation
    // settings, with the settings file path, the notifier and the program finder passed along.
    locateMissingPrograms(m_parts.lifecycle.current(), m_parts.session.settings,
                          settingsFilePath(m_parts.environment.programFolder), *m_parts.environment.notifier,
                          m_parts.environment.findProgram);
    m_parts.menus.action(MainAction::Plek1)->setEnabled(true);
    m_display.showCurrentGuide(GuideShown::Opened);
    return true;
}

void GuideCommands::Bewaar1Click()
{
    m_display.afsluitenstarter();
    save(m_parts.lifecycle.currentLevel());
}

void GuideCommands::Bewaarals1Click()
{
    m_display.afsluitenstarter();
    saveAs(m_parts.lifecycle.currentLevel());
}

bool GuideCommands::save(std::size_t level)
{
    // A guide never saved has no path, so Save becomes Save As for it.
    if (m_parts.lifecycle.guides().at(level).filePath.isEmpty())
        return saveAs(level);
    return showSaveOutcome(level, m_parts.lifecycle.save(level));
}

bool GuideCommands::saveAs(std::size_t level)
{
    const tstartplanning &guide = m_parts.lifecycle.guides().at(level);
    // A saved guide's dialog starts at its own path; a new guide's starts at the recent start
    // folder.
    const QString preset = guide.filePath.isEmpty() ? m_recent.startFolder(QString()) : guide.filePath;
    const QString chosen = m_parts.environment.chooseGuideToSave(&m_parts.window, preset);
    if (chosen.isEmpty())
        return false;
    return showSaveOutcome(level, m_parts.lifecycle.saveAs(level, chosen));
}

bool GuideCommands::showSaveOutcome(std::size_t level, const GuideFileResult &result)
{
    // Runs before the outcome is checked, so the title is refreshed after a failed save too.
    m_display.showTitle(); // a new name shows at once
    if (result.ok())
        return true;
    // The work must be able to go somewhere else when its own folder is read-only or its disk is full.
    const auto answer = messageBox(result.error + QStringLiteral("\n\nDe lesloper op een andere plaats bewaren?"),
                                   QString(), MessageType::Error, QMessageBox::Save | QMessageBox::Cancel);
    // Cancel returns false without another dialog; Save asks for a new place and repeats this
    // until a save works or the author cancels.
    return answer == QMessageBox::Save && saveAs(level);
}

bool GuideCommands::mayDiscardChanges()
{
    // Level 0 is the bottom of the stack, so every guide on it is checked.
    return mayDiscardFrom(0);
}

bool GuideCommands::mayDiscardCurrent()
{
    return mayDiscardFrom(m_parts.lifecycle.currentLevel());
}

bool GuideCommands::mayDiscardFrom(std::size_t firstLevel)
{
    // In student mode nothing is asked and unsaved changes are dropped.
    if (!m_parts.session.authoringMode)
        return true;
    m_display.afsluitenstarter();
    const GuideLifecycle &lifecycle = m_parts.lifecycle;
    std::vector<std::size_t> changed;
    // Example: with depth 3 and firstLevel 1, levels 1 and 2 are checked.
    for (std::size_t level = firstLevel; level < lifecycle.guides().depth(); ++level) {
        if (lifecycle.hasUnsavedChanges(level))
            changed.push_back(level);
    }
    if (changed.empty())
        return true;
    const auto answer = messageBox(unsavedChangesQuestion(lifecycle.guides(), changed), QString(),
                                   MessageType::Confirmation, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::No)
        return true;
    // Cancel, or closing the box, keeps the guides.
    if (answer != QMessageBox::Yes)
        return false;
    // A save that failed or was cancelled must not lose the changes after all: the command stops there.
    return std::all_of(changed.begin(), changed.end(), [this](std::size_t level) { return save(level); });
}

void GuideCommands::Hoofdmenu1Click()
{
    m_parts.window.close();
}

} // namespace Lesloper
