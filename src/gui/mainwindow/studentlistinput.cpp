/*
 * Turns the student's input on TreeView2 into actions. Enter or a double-click goes to the
 * ItemLauncher, each mouse move sets the cursor and sometimes the hover hint, and a tooltip event
 * shows that hint. Hyperlink jumps from the comment view pass the HyperlinkGuard first and are
 * then opened by the platform in the launcher's working folder.
 */
#include "mainwindow/studentlistinput.h"

#include "widgets/messagebox.h"

#include "document/tstarter.h"
#include "mainwindow/formenvironment.h"
#include "mainwindow/formpages.h"
#include "mainwindow/itemlauncher.h"
#include "platform/platform.h"
#include "studentview/commentview.h"
#include "studentview/studentview.h"
#include "widgets/guidemodel.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QToolTip>
#include <QTreeView>

namespace Lesloper {

StudentListInput::StudentListInput(const FormParts &parts, ItemLauncher &launcher, QObject *parent)
    : QObject(parent), m_parts(parts), m_launcher(launcher)
{
    QTreeView *list = m_parts.pages.TreeView2();
    // Read once here; the hover rule uses this cached width on every move.
    m_scrollBarWidth = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Key presses arrive at the view itself, but mouse and tooltip events arrive at its viewport,
    // so both need the filter.
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    connect(m_parts.pages.studentView()->commentView(), &CommentView::jump, this, &StudentListInput::Richedit5Jump);
}

bool StudentListInput::eventFilter(QObject *watched, QEvent *event)
{
    QTreeView *list = m_parts.pages.TreeView2();
    if (watched == list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_launcher.TreeView2DblClick();
            return true; // swallowed, so no beep
        }
    } else if (watched == list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseMove:
            TreeView2MouseMove(static_cast<QMouseEvent *>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonDblClick:
            m_launcher.TreeView2DblClick();
            // Consumed so that the tree view does not also run its own double-click handling on
            // the row.
            return true;
        case QEvent::ToolTip:
            if (!list->toolTip().isEmpty())
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), list->toolTip(), list);
            // Consumed even when there is no hint, so the view never shows a tooltip of its own.
            return true;
        default:
            break;
        }
    }
    // All other events go through unchanged.
    return QObject::eventFilter(watched, event);
}

void StudentListInput::TreeView2MouseMove(const QPoint &position)
{
    QTreeView *list = m_parts.pages.TreeView2();
    const QModelIndex node = list->indexAt(position);
    const tstarter *item = m_parts.model.itemAt(node);
    const QRect row = list->visualRect(node);
    HoverInput hover;
    hover.onItem = item != nullptr;
    hover.kind = item ? item->kind : kindNone;
    hover.x = position.x();
    hover.textLeft = row.left();
    hover.backgroundStripVisible = !m_parts.pages.studentView()->backgroundStrip()->isHidden();
    hover.listWidth = list->width();
    hover.scrollBarWidth = m_scrollBarWidth;
    const bool startCursor = showsStartCursor(hover);
    list->viewport()->setCursor(startCursor ? Qt::PointingHandCursor : Qt::ArrowCursor);

    // The cursor above is updated on every move, but the hint is reworked only when the mouse
    // reaches a row other than the one that last set it.
    if (node == m_lastHintNode)
        return;
    QToolTip::hideText();
    // Only the row's label counts: over the indent, the expand button or right of the text the hint stays.
    const int labelRight = row.left() + list->fontMetrics().horizontalAdvance(node.data().toString()) + 6;
    // m_lastHintNode is set only over the label, so moving from a row's indent onto its label
    // still updates that row's hint.
    if (item && position.x() >= row.left() && position.x() <= labelRight) {
        m_lastHintNode = node;
        list->setToolTip(hoverHint(startCursor));
    }
}

void StudentListInput::Richedit5Jump(const QString &target)
{
    if (!m_hyperlinkGuard.allow())
        return;
    QString failure;
    // failure is shown only when openWithDesktop returns false; showWarning is also passed to the
    // call itself.
    if (!m_parts.environment.platform->openWithDesktop(target, m_launcher.workingFolder(), &failure, showWarning))
        showWarning(failure);
}

} // namespace Lesloper
