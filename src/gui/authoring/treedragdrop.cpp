/*
 * Lets the author move tree items by dragging them with the mouse. It does this by filtering the
 * viewport's events rather than using the view's own drag support. A left press records the item
 * under the cursor, and a move past the system drag distance starts a drag that carries only a
 * marker mime type; the item itself waits in m_dragged while the drag runs. Enter, move and drop
 * events all go through handleDrop, which asks dropPosition for the place and then either draws
 * the indicator or hands the move to the editor.
 */
#include "authoring/treedragdrop.h"

#include "authoring/itemtreeeditor.h"
#include "document/tstarter.h"
#include "widgets/guidemodel.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QTreeView>

namespace Lesloper {

namespace {

const auto itemMimeType = QStringLiteral("application/x-lesloper-item");

// True when node is ancestor itself or lies anywhere below it, found by walking parent links up to
// the root; a null node gives false.
bool isInside(const tstarter *node, const tstarter &ancestor)
{
    for (; node; node = node->parent) {
        if (node == &ancestor)
            return true;
    }
    return false;
}

// Follows parent links up to the item that has no parent, the invisible root.
tstarter *rootOf(tstarter *item)
{
    while (item->parent)
        item = item->parent;
    return item;
}

} // namespace

TreeDragDrop::TreeDragDrop(QTreeView *tree, GuideModel *model, ItemTreeEditor *editor, QObject *parent)
    : QObject(parent), m_tree(tree), m_model(model), m_editor(editor), m_indicator(new QFrame(tree->viewport()))
{
    m_indicator->setFrameShape(QFrame::Box);
    // Keeps the frame from catching the mouse, so the cursor over it still reaches the viewport
    // underneath.
    m_indicator->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicator->hide();
    tree->setDragEnabled(false); // the drag is ours: the model has no mime form of an item
    // Without this the viewport receives no drag enter, move or drop events for the filter to
    // handle.
    tree->viewport()->setAcceptDrops(true);
    tree->viewport()->installEventFilter(this);
}

std::optional<TreePosition> TreeDragDrop::dropPosition(const tstarter &dragged, const QPoint &point) const
{
    const QModelIndex index = m_tree->indexAt(point);
    tstarter *target = m_model->itemAt(index);
    // Below the last row there is no item, so the dragged item goes to the end of the top level.
    if (!target) {
        tstarter *root = rootOf(const_cast<tstarter *>(&dragged));
        return finalPosition(dragged, root, static_cast<int>(root->children.size()));
    }
    const QRect row = m_tree->visualRect(index);
    // Each row has a top band and a bottom band a quarter of its height (at least 2 pixels), with
    // a middle between them. For a 20-pixel row the bands are 5 pixels: a point above top+5 places
    // the item in front of the target, a point below bottom-5 places it behind the target, and
    // anything between makes it the target's last child.
    const int edge = qMax(2, row.height() / 4);
    std::optional<TreePosition> position;
    if (point.y() < row.top() + edge)
        position = finalPosition(dragged, target->parent, static_cast<int>(target->row()));
    else if (point.y() > row.bottom() - edge)
        position = finalPosition(dragged, target->parent, static_cast<int>(target->row()) + 1);
    else
        position = finalPosition(dragged, target, static_cast<int>(target->children.size()));
    // Refuses any place under the dragged item itself or its descendants, such as a drop onto its
    // own child.
    if (isInside(position->parent, dragged))
        return std::nullopt;
    return position;
}

bool TreeDragDrop::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        m_pressPoint = mouse->position().toPoint();
        // Only a left press arms a drag; any other button clears the item armed before.
        m_pressed = mouse->button() == Qt::LeftButton ? m_model->itemAt(m_tree->indexAt(m_pressPoint)) : nullptr;
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_pressed && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - m_pressPoint).manhattanLength() >= QApplication::startDragDistance()) {
            startDrag();
            // Consumes the move that started the drag; the drag is already over here, because
            // startDrag blocks until it ends.
            return true;
        }
        break;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove:
        return handleDrop(static_cast<QDropEvent *>(event), false);
    case QEvent::Drop:
        return handleDrop(static_cast<QDropEvent *>(event), true);
    case QEvent::DragLeave:
        m_indicator->hide();
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void TreeDragDrop::startDrag()
{
    m_dragged = m_pressed;
    // Cleared so that further moves cannot start a second drag before the next press.
    m_pressed = nullptr;
    auto *drag = new QDrag(m_tree);
    auto *data = new QMimeData;
    // The data is empty: the mime type only marks the drag as one of ours, and the item itself is
    // in m_dragged.
    data->setData(itemMimeType, QByteArray());
    drag->setMimeData(data);
    // Blocks until the item is dropped or the drag is cancelled; the drag events arrive through
    // the event filter in the meantime.
    drag->exec(Qt::MoveAction);
    m_dragged = nullptr;
    m_indicator->hide();
}

bool TreeDragDrop::handleDrop(QDropEvent *event, bool drop)
{
    const QPoint point = event->position().toPoint();
    const std::optional<TreePosition> position =
        m_dragged && event->mimeData()->hasFormat(itemMimeType) ? dropPosition(*m_dragged, point) : std::nullopt;
    if (!position) {
        event->ignore();
        m_indicator->hide();
        // Ignoring tells the system a drop is not allowed here; returning true in every case keeps
        // the view's own drop handling out.
        return true;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    if (drop) {
        m_indicator->hide();
        // The position already holds the corrected final row, so the editor can apply it as it
        // stands.
        m_editor->moveItem(*m_dragged, *position);
    } else {
        showIndicator(position, point);
    }
    return true;
}

void TreeDragDrop::showIndicator(const std::optional<TreePosition> &position, const QPoint &point)
{
    const QModelIndex index = m_tree->indexAt(point);
    const QRect row = m_tree->visualRect(index);
    // Past the last row, where a drop goes to the end of the top level, no mark is drawn.
    if (!index.isValid()) {
        m_indicator->hide();
        return;
    }
    // A parent equal to the row's own item means a drop onto the middle of the row, and a frame is
    // drawn around it. Otherwise a 2-pixel line marks the top or bottom edge, chosen by which half
    // of the row holds the cursor.
    const bool onto = position->parent == m_model->itemAt(index);
    const bool above = point.y() < row.center().y();
    m_indicator->setGeometry(onto    ? row
                             : above ? QRect(row.left(), row.top() - 1, row.width(), 2)
                                     : QRect(row.left(), row.bottom(), row.width(), 2));
    m_indicator->show();
}

} // namespace Lesloper
