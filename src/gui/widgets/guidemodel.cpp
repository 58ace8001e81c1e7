/*
 * Exposes the guide's tstarter tree as a one-column Qt item model. Each index carries a raw
 * pointer to its tstarter. The guide's root is the invisible parent of the top rows and never gets
 * an index. insertItem, removeItem and moveItem wrap each tree change in Qt's begin and end calls.
 * setField emits dataChanged after its edit. Only the caption is shown and edited.
 */
#include "widgets/guidemodel.h"

#include "document/tstartplanning.h"

#include <algorithm>

namespace Lesloper {

GuideModel::GuideModel(QObject *parent) : QAbstractItemModel(parent) {}

void GuideModel::setGuide(tstartplanning *guide)
{
    // A reset makes the views drop every index, which is needed because the old indexes point into
    // the previous guide's tree.
    beginResetModel();
    m_guide = guide;
    endResetModel();
}

tstarter *GuideModel::itemAt(const QModelIndex &index) const
{
    return index.isValid() ? static_cast<tstarter *>(index.internalPointer()) : nullptr;
}

tstarter *GuideModel::parentItem(const QModelIndex &parent) const
{
    if (parent.isValid())
        return itemAt(parent);
    return m_guide ? m_guide->root.get() : nullptr;
}

QModelIndex GuideModel::indexOf(const tstarter *item) const
{
    // The root and parentless items map to the invalid index, which Qt reads as the top level.
    if (!item || !m_guide || item == m_guide->root.get() || !item->parent)
        return {};
    return createIndex(static_cast<int>(item->row()), 0, const_cast<tstarter *>(item));
}

tstarter *GuideModel::insertItem(const QModelIndex &parent, int row, std::unique_ptr<tstarter> item)
{
    tstarter *owner = parentItem(parent);
    // When there is no guide or the item does not fit, nullptr is returned and the passed item is
    // destroyed with its unique_ptr.
    if (!owner || !fitsBelow(*owner, *item))
        return nullptr;
    // Out-of-range rows are clamped: -3 inserts as row 0, and 99 in a parent with 4 children
    // inserts as row 4, at the end.
    row = std::clamp(row, 0, static_cast<int>(owner->children.size()));
    beginInsertRows(parent, row, row);
    tstarter *inserted = owner->insertChild(static_cast<std::size_t>(row), std::move(item));
    endInsertRows();
    return inserted;
}

std::unique_ptr<tstarter> GuideModel::removeItem(const QModelIndex &index)
{
    tstarter *item = itemAt(index);
    if (!item)
        return nullptr;
    beginRemoveRows(index.parent(), index.row(), index.row());
    std::unique_ptr<tstarter> taken = item->parent->takeChild(static_cast<std::size_t>(index.row()));
    endRemoveRows();
    return taken;
}

bool GuideModel::moveItem(const QModelIndex &index, const QModelIndex &newParent, int newRow)
{
    tstarter *item = itemAt(index);
    tstarter *target = parentItem(newParent);
    if (!item || !target)
        return false;
    // Walks up from the target to the root; finding the item there means the move would put it
    // inside its own subtree.
    for (const tstarter *up = target; up; up = up->parent) {
        if (up == item)
            return false; // an item cannot become its own descendant
    }
    if (!fitsBelow(*target, *item))
        return false;
    newRow = std::clamp(newRow, 0, static_cast<int>(target->children.size()));
    // beginMoveRows refuses moves that Qt treats as invalid or as no change, such as dropping an
    // item just where it is, and nothing is changed then.
    if (!beginMoveRows(index.parent(), index.row(), index.row(), newParent, newRow))
        return false;
    tstarter *oldParent = item->parent;
    std::unique_ptr<tstarter> taken = oldParent->takeChild(static_cast<std::size_t>(index.row()));
    // Qt counts the destination row before the item left; within one parent the later rows shift up.
    if (oldParent == target && newRow > index.row())
        --newRow;
    // Example: moving row 1 to newRow 3 in the same parent takes it out first, so it is inserted
    // at 2 and lands after the old row 2.
    target->insertChild(static_cast<std::size_t>(newRow), std::move(taken));
    endMoveRows();
    return true;
}

void GuideModel::setCaption(const QModelIndex &index, const QString &caption)
{
    setField(index, [&caption](tstarter &item) { item.caption = caption; });
}

void GuideModel::setField(const QModelIndex &index, const std::function<void(tstarter &)> &change)
{
    tstarter *item = itemAt(index);
    if (!item)
        return;
    change(*item);
    Q_EMIT dataChanged(index, index);
}

QModelIndex GuideModel::index(int row, int column, const QModelIndex &parent) const
{
    const tstarter *owner = parentItem(parent);
    if (!owner || column != 0 || row < 0 || row >= static_cast<int>(owner->children.size()))
        return {};
    return createIndex(row, 0, owner->children[static_cast<std::size_t>(row)].get());
}

QModelIndex GuideModel::parent(const QModelIndex &child) const
{
    const tstarter *item = itemAt(child);
    return item ? indexOf(item->parent) : QModelIndex();
}

int GuideModel::rowCount(const QModelIndex &parent) const
{
    // Only column 0 has children, so a parent index in any other column reports none.
    if (parent.column() > 0)
        return 0;
    const tstarter *owner = parentItem(parent);
    return owner ? static_cast<int>(owner->children.size()) : 0;
}

int GuideModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant GuideModel::data(const QModelIndex &index, int role) const
{
    const tstarter *item = itemAt(index);
    if (!item || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return item->caption;
}

bool GuideModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!itemAt(index) || role != Qt::EditRole)
        return false;
    // Goes through setCaption so that dataChanged reaches the views.
    setCaption(index, value.toString());
    return true;
}

Qt::ItemFlags GuideModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

} // namespace Lesloper
