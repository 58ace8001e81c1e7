// Starting the selected student item: companion programs, files, linked guides and "Einde".
#include "mainwindow/tstarterform.h"

#include "document/guidefile.h"
#include "document/settings.h"
#include "document/storedname.h"
#include "launch/commandline.h"
#include "launch/itemstart.h"
#include "mainwindow/commentview.h"
#include "mainwindow/studentview.h"
#include "mainwindow/viewstate.h"
#include "platform/platform.h"
#include "widgets/guidemodel.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QTabBar>
#include <QTreeView>

namespace Lesloper {

void TstarterForm::TreeView2DblClick()
{
    // With no item at the current index, the list is only repainted.
    tstarter *item = m_model->itemAt(TreeView2()->currentIndex());
    if (item) {
        afsluitenstarter2();
        captureViewState(*TreeView2());
        // true means "Einde" closed the window, so the repaint is skipped.
        if (startSelectedItem(*item))
            return; // "Einde" closed the program
    }
    paintagain();
}

bool TstarterForm::startSelectedItem(tstarter &item)
{
    // The guide's folder is passed in, so the item's relative names resolve against it.
    switch (startItem(item, *m_settings, *m_launchFlags, currentGuide().folder, m_platform)) {
    case StartOutcome::FolderMissing:
        messageBox(QStringLiteral("De map van deze lesloper bestaat niet: %1").arg(currentGuide().folder), QString(),
                   MessageType::Error, QMessageBox::Ok);
        break;
    case StartOutcome::EnterLinkedGuide:
        enterLinkedGuide(item);
        break;
    case StartOutcome::LeaveGuide:
        // Passes on einde's result, which is true only when the window was closed.
        return einde();
    case StartOutcome::Started:
    case StartOutcome::NotStarted:
        break; // a program or file that does not start is not reported to the student
    }
    // Every outcome except LeaveGuide keeps the window open.
    return false;
}

void TstarterForm::enterLinkedGuide(tstarter &item)
{
    tstartplanning &leaving = currentGuide();
    // The guide being left remembers which item it was left through.
    leaving.returnItem = &item;
    afsluitenstarter();
    // Authors lose the tab bar and Plek1 while a linked guide is current.
    if (m_authoringMode) {
        m_tabSet1->setEnabled(false);
        m_plek1->setEnabled(false);
    }
    const QString path = resolveStoredName(item.linkedGuide, leaving.folder);
    std::unique_ptr<tstartplanning> linked;
    // An empty path gets a beep, while a failed load shows its own error message.
    if (path.isEmpty())
        m_platform.beep();
    // In either case the current guide stays the same, and the controls are given back.
    if (path.isEmpty() || !loadInto(path, linked)) {
        leaveLinkedGuide();
        return;
    }
    // The model drops the old guide before the stack changes, and only then takes the linked one.
    m_model->setGuide(nullptr);
    m_guides.enter(std::move(linked));
    m_model->setGuide(&currentGuide());
    m_open1->setEnabled(false);
    vultreeview(*TreeView1());
    rebuildStudentList();
    setLogbookTicks(currentGuide().logbookOn);
    prepareform();
    selectFirstStudentRow();
}

// The way back after a linked guide could not be entered. The guide being left keeps its own link to
// the guide it came from, so that "Einde" still leads there.
void TstarterForm::leaveLinkedGuide()
{
    // When the current guide is itself linked, the controls stay off.
    if (m_guides.isLinked())
        return;
    if (m_authoringMode) {
        m_tabSet1->setEnabled(true);
        m_plek1->setEnabled(true);
    }
    m_open1->setEnabled(true);
}

// Returns true only when the window was closed.
bool TstarterForm::einde()
{
    // In a linked guide, "Einde" steps back one level instead of quitting.
    if (m_guides.isLinked()) {
        m_model->setGuide(nullptr);
        m_guides.leave();
        m_model->setGuide(&currentGuide());
        // Controls come back only when the guide is top-level again.
        const bool topLevel = !m_guides.isLinked();
        m_open1->setEnabled(topLevel);
        vultreeview(*TreeView1());
        rebuildStudentList();
        m_studentView->commentView()->clear();
        toonstarter2();
        prepform();
        setLogbookTicks(currentGuide().logbookOn);
        fitListBackground();
        if (m_authoringMode && topLevel) {
            m_tabSet1->setEnabled(true);
            m_plek1->setEnabled(true);
        }
    } else if (m_authoringMode) {
        // Authors get a warning in place of quitting, so testing does not end the program.
        messageBox(QStringLiteral("Het programma zou nu stoppen"), QString(), MessageType::Warning, QMessageBox::Ok);
    } else {
        // This close goes through closeEvent, which in a top-level guide asks mayDiscardChanges.
        close();
        return true;
    }
    return false;
}

} // namespace Lesloper
