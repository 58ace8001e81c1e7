#pragma once

#include <optional>

namespace Lesloper {

class tstarter;

// Where an item goes: under parent, so that it ends up at index row of parent's children (counted after
// the item has left its old place).
struct TreePosition
{
    tstarter *parent;
    int row;

    bool operator==(const TreePosition &) const = default;
};

// The four moves of the build page's arrow buttons. Each carries the item with its sub-items; nothing
// means the move is not possible. item must not be the invisible root.
std::optional<TreePosition> moveUpTarget(const tstarter &item);
std::optional<TreePosition> moveDownTarget(const tstarter &item);
std::optional<TreePosition> moveLeftTarget(const tstarter &item);
std::optional<TreePosition> moveRightTarget(const tstarter &item);

// The final position of item when it is placed in front of (or, with row equal to the child count, after
// all) the current children of parent.
TreePosition finalPosition(const tstarter &item, tstarter *parent, int rowBeforeLeaving);

} // namespace Lesloper
