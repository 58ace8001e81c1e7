#include "mainwindow/itemlauncher.h"

#include "document/storedname.h"
#include "launch/commandline.h"
#include "launch/itemstart.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/fileerror.h"
#include "mainwindow/formenvironment.h"
#include "mainwindow/formpages.h"
#include "mainwindow/formsession.h"
#include "mainwindow/guidecommands.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/mainmenus.h"
#include "mainwindow/toplevelcontrols.h"
#include "mainwindow/viewstate.h"
#include "platform/platform.h"
#include "widgets/guidemodel.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QTabBar>
#include <QTreeView>

namespace Lesloper {

ItemLauncher::ItemLauncher(const FormParts &parts, GuideDisplay &display, GuideCommands &commands)
    : m_parts(parts), m_display(display), m_commands(commands), m_launchFlags(std::make_unique<FirstLaunchFlags>())
{
}

ItemLauncher::~ItemLauncher() = default;

QString ItemLauncher::workingFolder() const
{
    // A guide that was never saved has no folder; its relative names belong to where the program runs.
    const QString &folder = m_parts.lifecycle.current().folder;
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

void ItemLauncher::TreeView2DblClick()
{
    QTreeView *list = m_parts.pages.TreeView2();
    tstarter *item = m_parts.model.itemAt(list->currentIndex());
    if (item) {
        m_display.afsluitenstarter2();
        captureViewState(*list);
        if (startSelectedItem(*item))
            return; // "Einde" closed the program
    }
    m_display.paintagain();
}

bool ItemLauncher::startSelectedItem(tstarter &item)
{
    const QString &folder = m_parts.lifecycle.current().folder;
    QString failure;
    // Wine or the desktop may find only after the start that nothing can run or open it.
    switch (startItem(item, m_parts.session.settings, *m_launchFlags, folder, *m_parts.environment.platform, &failure,
                      showWarning)) {
    case StartOutcome::FolderMissing:
        messageBox(QStringLiteral("De map van deze lesloper bestaat niet: %1").arg(folder), QString(),
                   MessageType::Error, QMessageBox::Ok);
        break;
    case StartOutcome::EnterLinkedGuide:
        enterLinkedGuide(item);
        break;
    case StartOutcome::LeaveGuide:
        return einde();
    case StartOutcome::Started:
    case StartOutcome::NotStarted:
        // A double-click that seems to do nothing leaves the student waiting; "Geen" has nothing to say.
        if (!failure.isEmpty())
            showWarning(failure);
        break;
    }
    return false;
}

void ItemLauncher::enterLinkedGuide(tstarter &item)
{
    tstartplanning &leaving = m_parts.lifecycle.current();
    leaving.returnItem = &item;
    m_display.afsluitenstarter();
    if (m_parts.session.authoringMode) {
        m_parts.pages.tabBar()->setEnabled(false);
        m_parts.menus.action(MainAction::Plek1)->setEnabled(false);
    }
    const QString path = resolveStoredName(item.linkedGuide, leaving.folder);
    if (path.isEmpty())
        m_parts.environment.platform->beep();
    if (path.isEmpty() || reportIfFailed(m_parts.lifecycle.enter(path))) {
        leaveLinkedGuide();
        return;
    }
    m_parts.menus.action(MainAction::Open1)->setEnabled(false);
    m_display.showCurrentGuide(GuideShown::Entered);
}

// The way back after a linked guide could not be entered. The guide being left keeps its own link to
// the guide it came from, so that "Einde" still leads there.
void ItemLauncher::leaveLinkedGuide()
{
    if (!m_parts.lifecycle.guides().isLinked())
        enableTopLevelControls(m_parts, true);
}

bool ItemLauncher::einde()
{
    if (m_parts.lifecycle.guides().isLinked()) {
        if (!m_commands.mayDiscardCurrent())
            return false;
        m_parts.lifecycle.leave();
        m_display.showCurrentGuide(GuideShown::Left);
        enableTopLevelControls(m_parts, !m_parts.lifecycle.guides().isLinked());
    } else if (m_parts.session.authoringMode) {
        messageBox(QStringLiteral("Het programma zou nu stoppen"), QString(), MessageType::Warning, QMessageBox::Ok);
    } else {
        m_parts.window.close();
        return true;
    }
    return false;
}

void ItemLauncher::returnFromLinkedGuide()
{
    if (!m_commands.mayDiscardCurrent())
        return;
    m_parts.pages.TreeView2()->selectionModel()->clearCurrentIndex();
    m_parts.lifecycle.leave();
    const bool topLevel = !m_parts.lifecycle.guides().isLinked();
    m_parts.menus.action(MainAction::Open1)->setEnabled(topLevel);
    // Closing back gives the author the tab bar again but not "Titels en vormgeving"; Open does.
    if (m_parts.session.authoringMode && topLevel)
        m_parts.pages.tabBar()->setEnabled(true);
    m_display.showCurrentGuide(GuideShown::ReturnedTo);
}

} // namespace Lesloper
