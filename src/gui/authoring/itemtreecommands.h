#pragma once

#include "authoring/treemoves.h"

#include <QString>
#include <QUndoCommand>

#include <memory>

namespace Lesloper {

class GuideModel;
class tstarter;

// The undoable edits of the build page's tree. They change the guide only through the GuideModel, so both
// views follow. An item that is out of the tree (deleted, or inserted and undone) is owned by its command;
// items in the tree are owned by the guide, and the commands point at them.

class InsertItemCommand : public QUndoCommand
{
public:
    InsertItemCommand(GuideModel *model, TreePosition position, std::unique_ptr<tstarter> item);
    tstarter *item() const { return m_item; }
    void redo() override;
    void undo() override;

private:
    GuideModel *m_model;
    TreePosition m_position;
    tstarter *m_item;
    std::unique_ptr<tstarter> m_owned;
};

class RemoveItemCommand : public QUndoCommand
{
public:
    RemoveItemCommand(GuideModel *model, tstarter *item);
    void redo() override;
    void undo() override;

private:
    GuideModel *m_model;
    tstarter *m_item;
    TreePosition m_position{};
    std::unique_ptr<tstarter> m_owned;
};

class MoveItemCommand : public QUndoCommand
{
public:
    MoveItemCommand(GuideModel *model, tstarter *item, TreePosition to);
    void redo() override;
    void undo() override;

private:
    GuideModel *m_model;
    tstarter *m_item;
    TreePosition m_from;
    TreePosition m_to;
};

class RenameItemCommand : public QUndoCommand
{
public:
    RenameItemCommand(GuideModel *model, tstarter *item, const QString &caption);
    void redo() override;
    void undo() override { redo(); }

private:
    GuideModel *m_model;
    tstarter *m_item;
    QString m_otherCaption;
};

// Moves an item to its final position through the model.
void moveItemTo(GuideModel &model, tstarter &item, TreePosition position);

} // namespace Lesloper
