// What the user does around the student view: hovering, selecting, starting, links, pages, help.
#include "mainwindow/tstarterform.h"

#include "authoring/buildpage.h"
#include "dialogs/aboutbox.h"
#include "mainwindow/studentview.h"
#include "mainwindow/viewstate.h"
#include "platform/platform.h"
#include "widgets/guidemodel.h"

#include <QDir>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QToolTip>
#include <QTreeView>

namespace Lesloper {

bool TstarterForm::eventFilter(QObject *watched, QEvent *event)
{
    QTreeView *list = TreeView2();
    // Key presses arrive at the view, but mouse and tooltip events arrive at its viewport.
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            TreeView2DblClick();
            // Consumed so that Enter does nothing else in the view.
            return true; // swallowed, so no beep
        }
    } else if (watched == list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            TreeView2MouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonDblClick:
            TreeView2DblClick();
            // Consumed so the view's own double-click handling does not also run.
            return true;
        case QEvent::ToolTip:
            if (!list->toolTip().isEmpty())
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), list->toolTip(), list);
            // Consumed even without a hint, so the view shows no tooltip of its own.
            return true;
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TstarterForm::TreeView2MouseMove(const QPoint &position)
{
    QTreeView *list = TreeView2();
    const QModelIndex node = list->indexAt(position);
    const tstarter *item = m_model->itemAt(node);
    const QRect row = list->visualRect(node);
    HoverInput hover;
    hover.onItem = item != nullptr;
    hover.kind = item ? item->kind : kindNone;
    hover.x = position.x();
    hover.textLeft = row.left();
    hover.backgroundStripVisible = !m_studentView->backgroundStrip()->isHidden();
    hover.listWidth = list->width();
    hover.scrollBarWidth = m_scrollBarWidth;
    const bool startCursor = showsStartCursor(hover);
    // The cursor is updated on every move, even over the row that set the hint last.
    list->viewport()->setCursor(startCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // The hint is reworked only when the mouse reaches another row.
    if (node == m_lastHintNode)
        return;
    QToolTip::hideText();
    // Only the row's label counts: over the indent, the expand button or right of the text the hint stays.
    const int labelRight = row.left() + list->fontMetrics().horizontalAdvance(node.data().toString()) + 6;
    if (item && position.x() >= row.left() && position.x() <= labelRight) {
        // Remembered only over the label, so reaching the label of the same row later still
        // updates the hint.
        m_lastHintNode = node;
        list->setToolTip(hoverHint(startCursor));
    }
}

void TstarterForm::studentSelectionChanged(const QModelIndex &current, const QModelIndex &previous)
{
    Q_UNUSED(current);
    // While m_studentListBusy is set, selection changes neither commit a layout nor redraw.
    if (m_studentListBusy)
        return;
    // The item being left keeps the column sizes it was shown with.
    commitStudentLayout(m_model->itemAt(previous));
    // Runs after the previous item's layout is saved, so that layout is stored before the next
    // item is shown.
    toonstarter2();
}

QString TstarterForm::workingFolder() const
{
    // A guide that was never saved has no folder; its relative names belong to where the program runs.
    return currentGuide().folder.isEmpty() ? QDir::currentPath() : currentGuide().folder;
}

void TstarterForm::Richedit5Jump(const QString &target)
{
    // A second jump within a second is dropped, so a double-click opens the target only once.
    if (!m_hyperlinkGuard.allow())
        return;
    // Relative targets are resolved against workingFolder, which falls back to the program's
    // current folder.
    m_platform.openWithDesktop(target, workingFolder());
}

void TstarterForm::TabSet1Change(int index)
{
    // Index 0 is the build tab; any other index is treated as the test tab.
    if (index == 0)
        showBuildPage();
    else
        showTestPage();
}

void TstarterForm::showBuildPage()
{
    afsluitenstarter2();
    m_notebook1->setCurrentIndex(0);
    // The student list's view state is captured and then applied to the build list.
    captureViewState(*TreeView2());
    applyViewState(*TreeView1());
    // The build page takes its list width from the student view.
    m_buildPage->setListPanelWidth(m_studentView->sizes().listPanelWidth);
    toonstarter();
}

void TstarterForm::showTestPage()
{
    afsluitenstarter();
    m_notebook1->setCurrentIndex(1);
    // The student list is rebuilt before toonstarter2 shows the selected item.
    rebuildStudentList();
    toonstarter2();
}

void TstarterForm::Help2Click()
{
    // The item's display is closed first, and then help opens.
    afsluitenstarter();
    m_environment.showHelp(this);
}

void TstarterForm::Info1Click()
{
    afsluitenstarter();
    TAboutBox about(this);
    about.exec();
}

} // namespace Lesloper
