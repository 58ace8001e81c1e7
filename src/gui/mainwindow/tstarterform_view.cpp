// Showing the current guide: both tree views, the header and the student view.
#include "mainwindow/tstarterform.h"

#include "authoring/buildpage.h"
#include "document/guidefile.h"
#include "mainwindow/headerpanel.h"
#include "mainwindow/studentview.h"
#include "mainwindow/viewstate.h"
#include "widgets/guidemodel.h"
#include "widgets/guidestyle.h"

#include <QAction>
#include <QStackedWidget>
#include <QTreeView>

#include <algorithm>

namespace Lesloper {

// Keeps the text after the last slash or backslash, so C:\guides\trip.lsr gives "trip.lsr  -
// Lesloper"; with no separator both searches give -1 and the whole name is kept.
QString windowCaption(const tstartplanning &guide)
{
    if (guide.fileName.isEmpty())
        return QStringLiteral("Lesloper");
    // A name given on Windows may use either separator.
    const qsizetype folderEnd =
        std::max(guide.fileName.lastIndexOf(QLatin1Char('/')), guide.fileName.lastIndexOf(QLatin1Char('\\')));
    return guide.fileName.mid(folderEnd + 1) + QStringLiteral("  -  Lesloper");
}

// Lays out and fills the form for the current guide, then shows the current item through the page
// in front: page 1 of notebook1 is the student page, read by toonstarter2, page 0 the author page.
void TstarterForm::prepareform()
{
    FormResize();
    prepform();
    selectReturnItem();
    paintagain();
    if (m_notebook1->currentIndex() == 1)
        toonstarter2();
    else
        toonstarter();
}

void TstarterForm::selectReturnItem()
{
    QTreeView *tree = TreeView1();
    // A return item the model no longer holds leaves the selection as it was.
    if (const tstarter *returnItem = currentGuide().returnItem) {
        const QModelIndex index = m_model->indexOf(returnItem);
        if (index.isValid())
            tree->setCurrentIndex(index);
        return;
    }
    // Without a return item the row at the view's top-left is selected, or the model's first row
    // when the view shows none.
    const QModelIndex top = tree->indexAt(QPoint(1, 1));
    tree->setCurrentIndex(top.isValid() ? top : m_model->index(0, 0));
}

void TstarterForm::prepform()
{
    const tstartplanning &guide = currentGuide();
    m_header->showTexts(guide);
    m_studentView->applyGuide(guide);
    // The comment column starts from the guide's sizes; showing an item replaces them by the item's own.
    m_studentView->setCommentColumn(guide.gapColumnWidth, guide.commentColumnWidth, guide.commentTopHeight);
    m_studentView->setBackgroundPicture(m_background.update(guide.backgroundBmp, guide.backgroundJpeg));
    m_buildPage->applyGuide(guide);
    setLogbookTicks(guide.logbookOn);
    setWindowTitle(windowCaption(guide));
    toonklok();
    toonkop();
    // Laid out again last because the header texts, pictures and clock set above change what the
    // layout measures.
    FormResize();
}

void TstarterForm::setLogbookTicks(bool on)
{
    m_logboek1->setChecked(on);
    m_logboek2->setChecked(on);
}

void TstarterForm::toonkop()
{
    m_header->toonkop(currentGuide());
}

void TstarterForm::toonklok()
{
    m_header->toonklok(currentGuide());
}

void TstarterForm::FormResize()
{
    if (!m_guides.hasCurrent())
        return;
    m_studentView->renderBackground(QSize(width(), m_notebook1->height()));
    m_header->centreLinesAfterResize(currentGuide().centerHeaderLines);
    fitListBackground();
    paintagain();
    m_header->placeRightPicture();
}

void TstarterForm::toonstarter()
{
    tstarter *item = m_model->itemAt(TreeView1()->currentIndex());
    if (ItemEditor *editor = m_buildPage->itemEditor())
        editor->showItem(item);
    // Cleared only once the editor has shown the item; toonstarter2 sets it for the student side.
    m_suppressItemEdits = false;
}

void TstarterForm::toonstarter2()
{
    // Returns while rebuildStudentList runs, so the student tree's refill shows no comment half
    // way.
    if (m_studentListBusy)
        return;
    m_suppressItemEdits = true;
    const tstarter *item = m_model->itemAt(TreeView2()->currentIndex());
    if (!item)
        return;
    fitListBackground();
    tstartplanning &guide = currentGuide();
    m_studentView->setCommentColumn(item->gapColumnWidth, item->commentColumnWidth, item->commentTopHeight);
    // Copied into the guide as well, so prepform next sets the column from this item's sizes.
    guide.gapColumnWidth = item->gapColumnWidth;
    guide.commentColumnWidth = item->commentColumnWidth;
    guide.commentTopHeight = item->commentTopHeight;
    m_studentView->showComment(*item);
}

void TstarterForm::fitListBackground()
{
    // Measuring the list lays it out at once, so while it is rebuilt each expansion would lay out the
    // whole list again; it is fitted once when the rebuild is done.
    if (m_studentListBusy)
        return;
    m_studentView->fitListBackground();
}

void TstarterForm::paintagain()
{
    m_studentView->paintagain();
    m_header->update();
}

void TstarterForm::afsluitenstarter()
{
    // Only the author page has pending editor edits; on the student page nothing is written.
    if (m_notebook1->currentIndex() != 0)
        return;
    tstarter *item = m_model->itemAt(TreeView1()->currentIndex());
    if (item && m_buildPage->itemEditor())
        m_buildPage->itemEditor()->commitPendingEdits(*item);
}

void TstarterForm::afsluitenstarter2()
{
    commitStudentLayout(m_model->itemAt(TreeView2()->currentIndex()));
}

void TstarterForm::commitStudentLayout(tstarter *item)
{
    if (!item)
        return;
    // The dragged sizes go to both the item and the guide, so the item keeps its layout and the
    // guide follows the item last committed.
    const StudentViewSizes sizes = m_studentView->sizes();
    item->gapColumnWidth = sizes.gapColumnWidth;
    item->commentColumnWidth = sizes.commentColumnWidth;
    item->commentTopHeight = sizes.commentTopHeight;
    tstartplanning &guide = currentGuide();
    guide.gapColumnWidth = sizes.gapColumnWidth;
    guide.commentColumnWidth = sizes.commentColumnWidth;
    guide.commentTopHeight = sizes.commentTopHeight;
}

void TstarterForm::vultreeview(QTreeView &view)
{
    // Cleared first so that, when no item is marked selected, no earlier current index is left
    // behind.
    view.selectionModel()->clearCurrentIndex();
    applyViewState(view);
}

void TstarterForm::rebuildStudentList()
{
    // While set, toonstarter2 and fitListBackground return at once; the list background is fitted
    // once at the end.
    m_studentListBusy = true;
    captureViewState(*TreeView1());
    vultreeview(*TreeView2());
    m_studentListBusy = false;
    fitListBackground();
}

void TstarterForm::selectFirstStudentRow()
{
    if (m_model->rowCount() > 0)
        TreeView2()->setCurrentIndex(m_model->index(0, 0));
}

void TstarterForm::Origineleposities1Click()
{
    afsluitenstarter();
    tstartplanning &guide = currentGuide();
    setStandardPositions(guide);
    // Fixed sizes for the bottom band, list panel and second header line, set after
    // setStandardPositions.
    guide.bottomBandHeight = 40;
    guide.listPanelWidth = 320;
    guide.line2Top = 41;
    // The selected student item takes the guide's reset column sizes, else toonstarter2 would copy
    // the item's old sizes back into the guide.
    if (tstarter *item = m_model->itemAt(TreeView2()->currentIndex())) {
        item->gapColumnWidth = guide.gapColumnWidth;
        item->commentColumnWidth = guide.commentColumnWidth;
        item->commentTopHeight = guide.commentTopHeight;
    }
    prepareform();
}

} // namespace Lesloper
