#pragma once

#include "authoring/treemoves.h"

#include <QObject>

#include <functional>

class QModelIndex;
class QTreeView;
class QUndoGroup;
class QUndoStack;

namespace Lesloper {

class GuideModel;
class ItemEditorPanel;
class tstarter;
class tstartplanning;

// What tree editing needs from the main window.
struct ItemTreeHost
{
    std::function<tstartplanning *()> guide;
    std::function<void()> toonstarter;
    std::function<bool()> buildPageShown;
};

// Editing the item tree in TreeView1: new items, delete, rename, the four moves, collapse and expand,
// all undoable, as steps of the current guide's history in the group (the window owns the group and its
// stacks, one per guide on the stack of linked guides). The current item is committed whenever the
// selection leaves it, except while the tree itself is rearranged: a move keeps the item selected and
// shown as it was.
class ItemTreeEditor : public QObject
{
    Q_OBJECT

public:
    ItemTreeEditor(QTreeView *tree, GuideModel *model, ItemEditorPanel *panel, ItemTreeHost host, QUndoGroup *history,
                   QObject *parent = nullptr);

    QTreeView *tree() const { return m_tree; }
    QUndoGroup *history() const { return m_history; }
    // The current guide's history.
    QUndoStack *undoStack() const;
    tstarter *currentItem() const;

    // mode 0: a new item after the selected one's siblings; mode 1: a new last child of the selected one.
    void maakopdracht(int mode);
    void BitBtn7Click();
    void SpeedButton2Click() { moveSelected(moveUpTarget); }
    void SpeedButton3Click() { moveSelected(moveDownTarget); }
    void SpeedButton1Click() { moveSelected(moveLeftTarget); }
    void SpeedButton4Click() { moveSelected(moveRightTarget); }
    void Button4Click();
    void Button5Click();
    void Edit1Click();
    void undo();
    void redo();

    // Moves with the item kept selected; false when the position is inside the item itself.
    bool moveItem(tstarter &item, TreePosition to);
    void rename(tstarter &item, const QString &caption);

private:
    void moveSelected(std::optional<TreePosition> (*target)(const tstarter &));
    void selectionChanged(const QModelIndex &current, const QModelIndex &previous);
    void forgetGuide();
    void select(tstarter *item);
    void setupShortcuts();
    void replayHistory(const std::function<void()> &step);

    QTreeView *m_tree;
    GuideModel *m_model;
    ItemEditorPanel *m_panel;
    ItemTreeHost m_host;
    QUndoGroup *m_history;
    bool m_rearranging = false;
};

} // namespace Lesloper
