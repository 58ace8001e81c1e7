// The life of the current guide: new, open, save, and the way back from a linked guide.
#include "mainwindow/tstarterform.h"

#include "authoring/buildpage.h"
#include "document/guidefile.h"
#include "document/relativepath.h"
#include "document/settings.h"
#include "launch/missingprograms.h"
#include "mainwindow/headerpanel.h"
#include "mainwindow/studentview.h"
#include "widgets/guidemodel.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeView>

namespace Lesloper {

// The model must hold no guide while the guides are replaced, and it then shows the guide that
// m_guides makes current.
void TstarterForm::replaceGuide(std::unique_ptr<tstartplanning> guide)
{
    // The views drop their indexes into the old items before those are freed.
    m_model->setGuide(nullptr);
    m_guides.replaceAll(std::move(guide));
    m_model->setGuide(&m_guides.current());
}

// guide is written only on success; on failure it keeps its old value and the error is shown.
bool TstarterForm::loadInto(const QString &fileName, std::unique_ptr<tstartplanning> &guide)
{
    GuideLoadOptions options;
    // The installation's default for relative names is passed on to the loader.
    options.defaultStoreRelative = m_settings->defaultStoreRelative;
    GuideLoadResult result = loadGuide(fileName, m_notifier, options);
    if (!result.ok()) {
        // The guide that was current stays current: nothing is lost by a file that cannot be read.
        messageBox(result.error, QString(), MessageType::Error, QMessageBox::Ok);
        return false;
    }
    guide = std::move(result.guide);
    return true;
}

void TstarterForm::Nieuw1Click()
{
    afsluitenstarter();
    leaveFrontPage();
    selectTab(0);
    // The new guide takes the student view's current comment and gap widths, so the columns on
    // screen keep their size.
    replaceGuide(newGuide(m_studentView->sizes().commentColumnWidth, m_studentView->sizes().gapColumnWidth,
                          m_settings->defaultStoreRelative));
    // A new guide is always top-level, so Open is available again.
    m_open1->setEnabled(true);
    vultreeview(*TreeView1());
    prepareform();
}

void TstarterForm::Open1Click()
{
    afsluitenstarter();
    // The dialog starts in the current guide's folder; an empty answer means cancelled and changes
    // nothing.
    const QString fileName = m_environment.chooseGuideToOpen(this, currentGuide().folder);
    if (fileName.isEmpty())
        return;
    if (m_authoringMode)
        selectTab(0);
    std::unique_ptr<tstartplanning> guide;
    // When loading fails, nothing has been replaced, so the old guide stays current.
    if (!loadInto(fileName, guide))
        return;
    replaceGuide(std::move(guide));
    leaveFrontPage();
    // Runs only after the new guide is current, since it works on currentGuide().
    locateMissingPrograms(currentGuide(), *m_settings, settingsFilePath(m_environment.programFolder), m_notifier,
                          m_environment.findProgram);
    vultreeview(*TreeView1());
    m_plek1->setEnabled(true);
    prepareform();
    // The first row is selected only when the guide has any rows.
    if (m_model->rowCount() > 0)
        TreeView1()->setCurrentIndex(m_model->index(0, 0));
    if (m_authoringMode) {
        toonstarter();
    } else {
        rebuildStudentList();
        selectFirstStudentRow();
        // The student's item is shown at once only when the test page (index 1) is the one
        // showing.
        if (m_notebook1->currentIndex() == 1)
            toonstarter2();
    }
    paintagain();
}

void TstarterForm::Bewaar1Click()
{
    // A guide with a path is saved there; a guide without one asks for a name first.
    if (!currentGuide().filePath.isEmpty())
        planningbewaren();
    else
        Bewaarals1Click();
}

void TstarterForm::Bewaarals1Click()
{
    const QString chosen = m_environment.chooseGuideToSave(this, currentGuide().filePath);
    if (chosen.isEmpty())
        return;
    // fileName keeps the name as chosen, while filePath gets its absolute form.
    currentGuide().fileName = chosen;
    currentGuide().filePath = QFileInfo(chosen).absoluteFilePath();
    planningbewaren();
}

void TstarterForm::planningbewaren()
{
    afsluitenstarter();
    tstartplanning &guide = currentGuide();
    // A guide set to store relative names has all its names converted before it is written.
    if (guide.storeRelative)
        convertGuide(guide, NameGroups::all());
    guide.legacyText.clear();
    guide.legacyTextIsRtf = false;
    // Each layout group is taken from the screen only when the guide allows it; otherwise the
    // stored values are written as they are.
    if (guide.allows(allowPanelPositions)) {
        const StudentViewSizes sizes = m_studentView->sizes();
        guide.listPanelWidth = sizes.listPanelWidth;
        guide.leftBandWidth = sizes.leftBandWidth;
        guide.belowCommentHeight = sizes.belowCommentHeight;
        guide.commentTopHeight = sizes.commentTopHeight;
        guide.commentColumnWidth = sizes.commentColumnWidth;
        guide.gapColumnWidth = sizes.gapColumnWidth;
        guide.bottomBandHeight = sizes.bottomBandHeight;
        guide.topBandHeight = sizes.topBandHeight;
    }
    if (guide.allows(allowHeaderLayout)) {
        qint32 *positions[][2] = {{&guide.line1Left, &guide.line1Top},
                                  {&guide.line2Left, &guide.line2Top},
                                  {&guide.line3Left, &guide.line3Top}};
        for (int line = 1; line <= 3; ++line) {
            *positions[line - 1][0] = m_header->line(line)->x();
            *positions[line - 1][1] = m_header->line(line)->y();
        }
    }
    guide.logbookOn = m_logboek1->isChecked();
    QString error;
    // The title is updated even when the save fails.
    if (!saveGuide(guide, m_notifier, &error))
        messageBox(error, QString(), MessageType::Error, QMessageBox::Ok);
    setWindowTitle(windowCaption(guide)); // a new name shows at once
}

void TstarterForm::Hoofdmenu1Click()
{
    // Goes through closeEvent, so a linked guide steps back instead of closing.
    close();
}

void TstarterForm::returnFromLinkedGuide()
{
    // The selection is cleared before the model lets go, so it no longer points at an item of the
    // guide being left.
    m_studentView->treeView()->selectionModel()->clearCurrentIndex();
    m_model->setGuide(nullptr);
    m_guides.leave();
    m_model->setGuide(&currentGuide());
    // After leaving, the guide may still be linked, so Open and the tab bar return only at the top
    // level.
    const bool topLevel = !m_guides.isLinked();
    m_open1->setEnabled(topLevel);
    if (m_authoringMode && topLevel)
        m_tabSet1->setEnabled(true);
    vultreeview(*TreeView1());
    rebuildStudentList();
    prepareform();
}

} // namespace Lesloper
