#pragma once

#include "authoring/treemoves.h"

#include <QObject>
#include <QPoint>

#include <optional>

class QDropEvent;
class QFrame;
class QTreeView;

namespace Lesloper {

class GuideModel;
class ItemTreeEditor;
class tstarter;

// Moving items in TreeView1 with the mouse: dropping onto the middle of an item makes the dragged item
// its last child, dropping on the upper or lower edge of a row places it in front of or behind that row's
// item. A line or a frame shows where the drop would go.
class TreeDragDrop : public QObject
{
    Q_OBJECT

public:
    TreeDragDrop(QTreeView *tree, GuideModel *model, ItemTreeEditor *editor, QObject *parent = nullptr);

    // Where dragged would go when dropped at point (viewport coordinates); nothing where it cannot go.
    std::optional<TreePosition> dropPosition(const tstarter &dragged, const QPoint &point) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDrag();
    void showIndicator(const std::optional<TreePosition> &position, const QPoint &point);
    bool handleDrop(QDropEvent *event, bool drop);

    QTreeView *m_tree;
    GuideModel *m_model;
    ItemTreeEditor *m_editor;
    QFrame *m_indicator;
    QPoint m_pressPoint;
    tstarter *m_pressed = nullptr;
    tstarter *m_dragged = nullptr;
};

} // namespace Lesloper
