/*
 * Implements the undo steps of the item tree and the helper that turns a final position into the
 * row the model's move expects. Insert and remove pass a tstarter between the command's unique_ptr
 * and the model, and keep a raw pointer to find it again. Move and rename only point at an item
 * the guide owns.
 */
#include "authoring/itemtreecommands.h"

#include "document/tstarter.h"
#include "widgets/guidemodel.h"

namespace Lesloper {

namespace {

TreePosition currentPosition(const tstarter &item)
{
    // The row is converted to int to match TreePosition.
    return {item.parent, static_cast<int>(item.row())};
}

} // namespace

void moveItemTo(GuideModel &model, tstarter &item, TreePosition position)
{
    // The model counts the destination row before the item leaves its place.
    const bool sameParent = item.parent == position.parent;
    // Example: an item at row 1 that moves down to final row 2 under the same parent is passed as
    // row 3. Moving up to row 0, or to another parent, passes the row unchanged.
    const int rowBeforeLeaving =
        sameParent && position.row >= static_cast<int>(item.row()) ? position.row + 1 : position.row;
    model.moveItem(model.indexOf(&item), model.indexOf(position.parent), rowBeforeLeaving);
}

InsertItemCommand::InsertItemCommand(GuideModel *model, TreePosition position, std::unique_ptr<tstarter> item)
    : QUndoCommand(QStringLiteral("Nieuw item")), m_model(model), m_position(position), m_item(item.get()),
      m_owned(std::move(item))
{
}

void InsertItemCommand::redo()
{
    // The model takes ownership, so m_owned stays empty until undo takes the item back.
    m_model->insertItem(m_model->indexOf(m_position.parent), m_position.row, std::move(m_owned));
}

void InsertItemCommand::undo()
{
    // The raw pointer finds the item wherever it sits in the tree at undo time.
    m_owned = m_model->removeItem(m_model->indexOf(m_item));
}

RemoveItemCommand::RemoveItemCommand(GuideModel *model, tstarter *item)
    : QUndoCommand(QStringLiteral("Item verwijderen")), m_model(model), m_item(item)
{
}

void RemoveItemCommand::redo()
{
    // The position is read at each redo rather than at construction, so a redo after an undo
    // removes the item from the place it actually has.
    m_position = currentPosition(*m_item);
    m_owned = m_model->removeItem(m_model->indexOf(m_item));
}

void RemoveItemCommand::undo()
{
    m_model->insertItem(m_model->indexOf(m_position.parent), m_position.row, std::move(m_owned));
}

MoveItemCommand::MoveItemCommand(GuideModel *model, tstarter *item, TreePosition to)
    : QUndoCommand(QStringLiteral("Item verplaatsen")), m_model(model), m_item(item), m_from(currentPosition(*item)),
      m_to(to)
{
}

void MoveItemCommand::redo()
{
    moveItemTo(*m_model, *m_item, m_to);
}

void MoveItemCommand::undo()
{
    // m_from was read at construction, so undo puts the item back where it stood when the command
    // was made.
    moveItemTo(*m_model, *m_item, m_from);
}

RenameItemCommand::RenameItemCommand(GuideModel *model, tstarter *item, const QString &caption)
    : QUndoCommand(QStringLiteral("Naam wijzigen")), m_model(model), m_item(item), m_otherCaption(caption)
{
}

void RenameItemCommand::redo()
{
    // After each call m_otherCaption holds the caption that was replaced, so undo, which runs
    // redo, puts that caption back.
    const QString previous = m_item->caption;
    m_model->setCaption(m_model->indexOf(m_item), m_otherCaption);
    m_otherCaption = previous;
}

} // namespace Lesloper
