/*
 * Runs the tree commands of the build page: each edit is pushed onto the active stack of the
 * history group, and the host is then asked to redraw through toonstarter. Before anything moves
 * the selection, the item being left has its pending panel edits committed. m_rearranging silences
 * selectionChanged while an undo step, a removal or a move shifts the selection itself. Depth
 * limits are checked before inserts and moves. The host supplies the guide and tells whether the
 * build page is shown.
 */
#include "authoring/itemtreeeditor.h"

#include "authoring/itemeditorpanel.h"
#include "authoring/itemtreecommands.h"
#include "document/tstartplanning.h"
#include "widgets/asktext.h"
#include "widgets/guidemodel.h"
#include "widgets/messagebox.h"

#include <QScopedValueRollback>
#include <QShortcut>
#include <QTreeView>
#include <QUndoGroup>
#include <QUndoStack>

#include <functional>

namespace Lesloper {

ItemTreeEditor::ItemTreeEditor(QTreeView *tree, GuideModel *model, ItemEditorPanel *panel, ItemTreeHost host,
                               QUndoGroup *history, QObject *parent)
    : QObject(parent), m_tree(tree), m_model(model), m_panel(panel), m_host(std::move(host)), m_history(history)
{
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setIndentation(19);
    // Every row has the list's one font; without this a guide of thousands of open items lays out slowly.
    tree->setUniformRowHeights(true);
    // currentChanged passes the index being left, which selectionChanged commits.
    connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &ItemTreeEditor::selectionChanged);
    // The panel lets go of its item before the reset removes the items it points at.
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &ItemTreeEditor::forgetGuide);
    setupShortcuts();
}

void ItemTreeEditor::setupShortcuts()
{
    // Bound to the tree, so that the comment editor keeps its own undo and Delete.
    const QList<std::pair<QKeySequence, std::function<void()>>> keys{
        {QKeySequence(Qt::Key_Insert), [this] { maakopdracht(0); }},
        {QKeySequence(Qt::Key_Delete), [this] { BitBtn7Click(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { undo(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { redo(); }},
    };
    for (const auto &[key, handler] : keys) {
        // One QShortcut per key is parented to the tree, so the shortcuts are deleted with the
        // tree.
        auto *shortcut = new QShortcut(key, m_tree, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    }
}

void ItemTreeEditor::undo()
{
    replayHistory([this] { m_history->undo(); });
}

void ItemTreeEditor::redo()
{
    replayHistory([this] { m_history->redo(); });
}

void ItemTreeEditor::replayHistory(const std::function<void()> &step)
{
    // The item shown keeps what the author typed, whatever the step does to the selection.
    if (tstarter *item = currentItem(); item && m_host.buildPageShown())
        m_panel->commitPendingEdits(*item);
    {
        // The rollback restores the previous value when the block ends, so an outer block that
        // already set the flag keeps it set.
        const QScopedValueRollback quiet(m_rearranging, true);
        step();
    }
    // selectionChanged was silenced, so one redraw is done here after the step.
    m_host.toonstarter();
}

QUndoStack *ItemTreeEditor::undoStack() const
{
    return m_history->activeStack();
}

tstarter *ItemTreeEditor::currentItem() const
{
    return m_model->itemAt(m_tree->currentIndex());
}

void ItemTreeEditor::forgetGuide()
{
    m_panel->showItem(nullptr);
}

void ItemTreeEditor::selectionChanged(const QModelIndex &, const QModelIndex &previous)
{
    if (m_rearranging)
        return;
    // The commit is skipped while the build page is hidden; toonstarter still runs.
    if (tstarter *left = m_model->itemAt(previous); left && m_host.buildPageShown())
        m_panel->commitPendingEdits(*left);
    m_host.toonstarter();
}

void ItemTreeEditor::select(tstarter *item)
{
    const QModelIndex index = m_model->indexOf(item);
    m_tree->scrollTo(index);
    m_tree->setCurrentIndex(index);
}

void ItemTreeEditor::maakopdracht(int mode)
{
    tstarter *selected = currentItem();
    QString caption = QStringLiteral("Nieuw Item");
    // Mode 1 without a selection falls back to mode 0, and any mode other than 1 is treated as 0.
    if (mode == 1 && selected)
        caption = QStringLiteral("Nieuw deel item of item ") + selected->caption;
    else
        mode = 0;
    tstartplanning *guide = m_host.guide();
    // Example: in mode 0 with B selected under A, the parent is A and the new item goes last among
    // A's children; with nothing selected it goes last under the root.
    tstarter *parent = mode == 1 ? selected : selected ? selected->parent : guide->root.get();
    // Checked before the name is asked, so the author is not asked for a name that cannot be used.
    if (itemLevel(*parent) >= maxItemDepth) {
        messageBox(nestingLimitText(), QString(), MessageType::Warning, QMessageBox::Ok);
        return;
    }
    QString name;
    if (askText(caption, QStringLiteral("Geef naam"), name)) {
        // The selected item is committed while it is still the one on the panel, before the new
        // item takes the selection.
        if (selected && m_host.buildPageShown())
            m_panel->commitPendingEdits(*selected);
        auto *command =
            new InsertItemCommand(m_model, {parent, static_cast<int>(parent->children.size())}, newItem(*guide, name));
        // push runs redo, which inserts the item; only after that does command->item() have a row
        // that can be selected.
        undoStack()->push(command);
        select(command->item());
    }
    // Reached also when the name dialog is cancelled, so the view and the font are refreshed in
    // both cases.
    m_host.toonstarter();
    if (m_host.buildPageShown())
        m_panel->applySavedFont();
}

void ItemTreeEditor::BitBtn7Click()
{
    tstarter *item = currentItem();
    // Without a current item there is nothing to delete and nothing is asked.
    if (!item)
        return;
    const auto answer = messageBox(QStringLiteral("Wil je item %1 verwijderen?").arg(item->caption), QString(),
                                   MessageType::Confirmation, QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    {
        // Silenced so that the selection shift caused by the removal neither commits into the
        // removed item nor redraws; a single redraw follows.
        const QScopedValueRollback quiet(m_rearranging, true);
        undoStack()->push(new RemoveItemCommand(m_model, item));
    }
    m_host.toonstarter();
}

bool ItemTreeEditor::moveItem(tstarter &item, TreePosition to)
{
    // Walks up from the target parent. If the item itself is among its ancestors, the move would
    // put the item inside itself, so it is refused without a message.
    for (const tstarter *up = to.parent; up; up = up->parent) {
        if (up == &item)
            return false;
    }
    if (!fitsBelow(*to.parent, item)) {
        messageBox(nestingLimitText(), QString(), MessageType::Warning, QMessageBox::Ok);
        return false;
    }
    // Held until the function returns, so the reselect below stays quiet as well.
    const QScopedValueRollback quiet(m_rearranging, true);
    const bool wasCurrent = currentItem() == &item;
    undoStack()->push(new MoveItemCommand(m_model, &item, to));
    // The move can leave another row current; reselecting keeps the moved item selected and
    // scrolls to it.
    if (wasCurrent)
        select(&item);
    return true;
}

void ItemTreeEditor::moveSelected(std::optional<TreePosition> (*target)(const tstarter &))
{
    if (tstarter *item = currentItem()) {
        // An empty result means no move in that direction, and the tree is left as it is.
        if (const std::optional<TreePosition> to = target(*item))
            moveItem(*item, *to);
    }
}

void ItemTreeEditor::rename(tstarter &item, const QString &caption)
{
    // An unchanged caption pushes nothing, so no empty step enters the history.
    if (caption != item.caption)
        undoStack()->push(new RenameItemCommand(m_model, &item, caption));
}

void ItemTreeEditor::Button4Click()
{
    tstarter *remembered = currentItem();
    m_tree->collapseAll();
    if (remembered) {
        tstarter *visible = remembered;
        // Climbs to the item whose parent is the root, because after collapseAll only top-level
        // items are visible. Example: root, A, B, C with C selected ends at A.
        while (visible->parent && visible->parent->parent)
            visible = visible->parent;
        if (visible != remembered)
            select(visible);
    }
    m_host.toonstarter();
}

void ItemTreeEditor::Button5Click()
{
    m_tree->expandAll();
}

void ItemTreeEditor::Edit1Click()
{
    // Opens the delegate's line edit; the new text comes back through rename.
    if (m_tree->currentIndex().isValid())
        m_tree->edit(m_tree->currentIndex());
}

} // namespace Lesloper
