/*
 * Keeps the main window in step with the lifecycle's current guide. prepform pushes the guide's
 * own settings into the header, the student view, the build page and the menus; prepareform then
 * selects an item in TreeView1 and shows the item of the page in view. Items of both tree views
 * are looked up in the one GuideModel. While TreeView2 is rebuilt, m_studentListBusy blocks the
 * selection and background handlers. Commits run the other way: afsluitenstarter writes build-page
 * edits into the item, commitStudentLayout writes the column sizes into item and guide, and
 * captureLayout collects what a save takes.
 */
#include "mainwindow/guidedisplay.h"

#include "authoring/buildpage.h"
#include "authoring/numberscommand.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/formpages.h"
#include "mainwindow/formsession.h"
#include "mainwindow/headerpanel.h"
#include "mainwindow/mainmenus.h"
#include "mainwindow/resetpositions.h"
#include "mainwindow/studentview.h"
#include "mainwindow/viewstate.h"
#include "widgets/guidemodel.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QTabBar>
#include <QTreeView>

#include <algorithm>

namespace Lesloper {

QString guideName(const tstartplanning &guide)
{
    if (guide.fileName.isEmpty())
        return QStringLiteral("(nieuw)");
    // A name given on Windows may use either separator.
    const qsizetype folderEnd =
        std::max(guide.fileName.lastIndexOf(QLatin1Char('/')), guide.fileName.lastIndexOf(QLatin1Char('\\')));
    return guide.fileName.mid(folderEnd + 1);
}

QString windowCaption(const tstartplanning &guide)
{
    // An unsaved guide's caption is the program's name alone.
    if (guide.fileName.isEmpty())
        return QStringLiteral("Lesloper");
    return guideName(guide) + QStringLiteral("  -  Lesloper");
}

GuideDisplay::GuideDisplay(const FormParts &parts, QObject *parent) : QObject(parent), m_parts(parts)
{
    QTreeView *list = m_parts.pages.TreeView2();
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, &GuideDisplay::studentSelectionChanged);
    connect(list, &QTreeView::clicked, this, &GuideDisplay::fitListBackground);
    connect(list, &QTreeView::expanded, this, &GuideDisplay::fitListBackground);
    connect(list, &QTreeView::collapsed, this, &GuideDisplay::fitListBackground);
    // Each change of the tab runs the page switch in TabSet1Change.
    connect(m_parts.pages.tabBar(), &QTabBar::currentChanged, this, &GuideDisplay::TabSet1Change);
    connect(m_parts.menus.action(MainAction::Origineleposities1), &QAction::triggered, this,
            &GuideDisplay::Origineleposities1Click);
}

tstartplanning &GuideDisplay::currentGuide() const
{
    return m_parts.lifecycle.current();
}

void GuideDisplay::prepareform()
{
    FormResize();
    prepform();
    selectReturnItem();
    paintagain();
    // The item shown is the one of the page in view, not the one chosen by the mode.
    if (m_parts.pages.shownPage() == FormPages::Page::Student)
        toonstarter2();
    else
        toonstarter();
}

void GuideDisplay::selectReturnItem()
{
    QTreeView *tree = m_parts.pages.TreeView1();
    // With a return item it is selected only if the model still holds it; either way there is no
    // fall-back to the top row.
    if (const tstarter *returnItem = currentGuide().returnItem) {
        const QModelIndex index = m_parts.model.indexOf(returnItem);
        if (index.isValid())
            tree->setCurrentIndex(index);
        return;
    }
    // Without a return item, the row at the view's top-left corner is selected, or the model's
    // first row when no row is there.
    const QModelIndex top = tree->indexAt(QPoint(1, 1));
    tree->setCurrentIndex(top.isValid() ? top : m_parts.model.index(0, 0));
}

void GuideDisplay::prepform()
{
    const tstartplanning &guide = currentGuide();
    StudentView *studentView = m_parts.pages.studentView();
    m_parts.pages.header()->showTexts(guide);
    studentView->applyGuide(guide);
    // The comment column starts from the guide's sizes; showing an item replaces them by the item's own.
    studentView->setCommentColumn(guide.gapColumnWidth, guide.commentColumnWidth, guide.commentTopHeight);
    studentView->setBackgroundPicture(m_background.update(guide.backgroundBmp, guide.backgroundJpeg));
    m_parts.pages.buildPage()->applyGuide(guide);
    m_parts.menus.setLogbookTicks(guide.logbookOn);
    showTitle();
    toonklok();
    toonkop();
    FormResize();
}

void GuideDisplay::toonkop()
{
    m_parts.pages.header()->toonkop(currentGuide());
}

void GuideDisplay::toonklok()
{
    m_parts.pages.header()->toonklok(currentGuide());
}

void GuideDisplay::FormResize()
{
    // With no current guide there is nothing to size.
    if (!m_parts.lifecycle.guides().hasCurrent())
        return;
    HeaderPanel *header = m_parts.pages.header();
    // The background is rendered for the window's width and the height below the header.
    m_parts.pages.studentView()->renderBackground(QSize(m_parts.window.width(), m_parts.pages.pageAreaHeight()));
    header->centreLinesAfterResize(currentGuide().centerHeaderLines);
    fitListBackground();
    paintagain();
    header->placeRightPicture();
}

void GuideDisplay::toonstarter()
{
    tstarter *item = m_parts.model.itemAt(m_parts.pages.TreeView1()->currentIndex());
    if (ItemEditor *editor = m_parts.pages.buildPage()->itemEditor())
        editor->showItem(item);
}

void GuideDisplay::toonstarter2()
{
    // While the list is rebuilt its selection changes are not shown; showTestPage shows the item
    // after the rebuild.
    if (m_studentListBusy)
        return;
    const tstarter *item = m_parts.model.itemAt(m_parts.pages.TreeView2()->currentIndex());
    if (!item)
        return;
    fitListBackground();
    tstartplanning &guide = currentGuide();
    StudentView *studentView = m_parts.pages.studentView();
    // The item's sizes go to the view and are copied into the guide, so the guide holds the sizes
    // of the item shown last.
    studentView->setCommentColumn(item->gapColumnWidth, item->commentColumnWidth, item->commentTopHeight);
    guide.gapColumnWidth = item->gapColumnWidth;
    guide.commentColumnWidth = item->commentColumnWidth;
    guide.commentTopHeight = item->commentTopHeight;
    studentView->showComment(*item);
}

void GuideDisplay::fitListBackground()
{
    // Measuring the list lays it out at once, so while it is rebuilt each expansion would lay out the
    // whole list again; it is fitted once when the rebuild is done.
    if (m_studentListBusy)
        return;
    m_parts.pages.studentView()->fitListBackground();
}

void GuideDisplay::paintagain()
{
    m_parts.pages.studentView()->paintagain();
    m_parts.pages.header()->update();
}

void GuideDisplay::afsluitenstarter()
{
    // Only on the build page is the editor's state taken; from any other page nothing is
    // committed.
    if (m_parts.pages.shownPage() != FormPages::Page::Build)
        return;
    tstarter *item = m_parts.model.itemAt(m_parts.pages.TreeView1()->currentIndex());
    ItemEditor *editor = m_parts.pages.buildPage()->itemEditor();
    if (item && editor)
        editor->commitPendingEdits(*item);
}

void GuideDisplay::afsluitenstarter2()
{
    commitStudentLayout(m_parts.model.itemAt(m_parts.pages.TreeView2()->currentIndex()));
}

void GuideDisplay::studentSelectionChanged(const QModelIndex &current, const QModelIndex &previous)
{
    Q_UNUSED(current);
    // A rebuild clears the current index, and that change must not write the sizes into an item.
    if (m_studentListBusy)
        return;
    // The item being left keeps the column sizes it was shown with.
    commitStudentLayout(m_parts.model.itemAt(previous));
    toonstarter2();
}

void GuideDisplay::commitStudentLayout(tstarter *item)
{
    if (!item)
        return;
    const StudentViewSizes sizes = m_parts.pages.studentView()->sizes();
    item->gapColumnWidth = sizes.gapColumnWidth;
    item->commentColumnWidth = sizes.commentColumnWidth;
    item->commentTopHeight = sizes.commentTopHeight;
    // The guide mirrors the item, so the next item shown and a save start from these sizes.
    tstartplanning &guide = currentGuide();
    guide.gapColumnWidth = sizes.gapColumnWidth;
    guide.commentColumnWidth = sizes.commentColumnWidth;
    guide.commentTopHeight = sizes.commentTopHeight;
}

void GuideDisplay::vultreeview(QTreeView &view)
{
    view.selectionModel()->clearCurrentIndex();
    applyViewState(view);
}

void GuideDisplay::rebuildStudentList()
{
    // The flag stays set for the whole rebuild; the background is fitted once, after it drops.
    m_studentListBusy = true;
    // TreeView1's view state is captured and applied to TreeView2, so the student list is rebuilt
    // from the build list's state.
    captureViewState(*m_parts.pages.TreeView1());
    vultreeview(*m_parts.pages.TreeView2());
    m_studentListBusy = false;
    fitListBackground();
}

void GuideDisplay::showReplacedCurrent()
{
    prepform();
    vultreeview(*m_parts.pages.TreeView1());
    rebuildStudentList();
    m_parts.menus.setLogbookTicks(currentGuide().logbookOn);
    // Here the mode, not the page in view, decides which item is shown.
    if (m_parts.session.authoringMode)
        toonstarter();
    else
        toonstarter2();
}

void GuideDisplay::selectFirstRow(QTreeView &view)
{
    // With an empty model nothing is selected.
    if (m_parts.model.rowCount() > 0)
        view.setCurrentIndex(m_parts.model.index(0, 0));
}

void GuideDisplay::Origineleposities1Click()
{
    afsluitenstarter();
    tstartplanning &guide = currentGuide();
    // The item is TreeView2's current one and may be null.
    tstarter *item = m_parts.model.itemAt(m_parts.pages.TreeView2()->currentIndex());
    auto *step = new ChangeNumbersCommand(
        QStringLiteral("Reset posities"), positionFields(guide, item), [&guide, item] { resetPositions(guide, item); },
        [this] { prepareform(); });
    // When the reset changes nothing, no history step is made; the screen is still refreshed.
    if (!step->changesAnything()) {
        delete step;
        prepareform();
        return;
    }
    doStep(m_history, step);
}

void GuideDisplay::TabSet1Change(int index)
{
    // Index 0 is the build tab; any other index shows the test page.
    if (index == 0)
        showBuildPage();
    else
        showTestPage();
}

void GuideDisplay::showBuildPage()
{
    // The student layout is committed first, then TreeView2's view state goes back to TreeView1.
    afsluitenstarter2();
    m_parts.pages.showPage(FormPages::Page::Build);
    captureViewState(*m_parts.pages.TreeView2());
    applyViewState(*m_parts.pages.TreeView1());
    // The build page's list panel takes the student view's list width.
    m_parts.pages.buildPage()->setListPanelWidth(m_parts.pages.studentView()->sizes().listPanelWidth);
    toonstarter();
}

void GuideDisplay::showTestPage()
{
    // Build-page edits are committed before the page is left.
    afsluitenstarter();
    m_parts.pages.showPage(FormPages::Page::Student);
    rebuildStudentList();
    toonstarter2();
}

void GuideDisplay::captureLayout(tstartplanning &guide) const
{
    // The student view's sizes are taken only where the guide's restrictions allow panel
    // positions.
    if (guide.allows(allowPanelPositions)) {
        const StudentViewSizes sizes = m_parts.pages.studentView()->sizes();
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
            *positions[line - 1][0] = m_parts.pages.header()->line(line)->x();
            *positions[line - 1][1] = m_parts.pages.header()->line(line)->y();
        }
    }
    // The logbook tick is taken whatever the restrictions.
    guide.logbookOn = m_parts.menus.isLogbookTicked();
}

void GuideDisplay::showTitle()
{
    // Authors see a "*" before the name while the guide holds unsaved changes (see windowModified).
    const QString marker = m_parts.session.authoringMode ? QStringLiteral("[*]") : QString();
    // Qt shows the "[*]" placeholder as "*" only while windowModified is set, and hides it
    // otherwise.
    m_parts.window.setWindowTitle(marker + windowCaption(m_parts.lifecycle.current()));
}

} // namespace Lesloper
