/*
 * Computes where the arrow buttons and drops would put an item, without changing the tree. Each
 * result names a parent and a row counted after the item has left its old place, and finalPosition
 * derives that row from a row in the present tree.
 */
#include "authoring/treemoves.h"

#include "document/tstarter.h"

namespace Lesloper {

namespace {

// Gives the sibling offset places away from item, or null past either end; item must have a
// parent.
tstarter *sibling(const tstarter &item, int offset)
{
    const auto &siblings = item.parent->children;
    const auto index = static_cast<std::ptrdiff_t>(item.row()) + offset;
    return index >= 0 && index < std::ssize(siblings) ? siblings[static_cast<std::size_t>(index)].get() : nullptr;
}

bool isTopLevel(const tstarter &item)
{
    return !item.parent->parent;
}

// The next sibling of the item or, failing that, of its nearest ancestor that has one.
const tstarter *nextOutward(const tstarter &item)
{
    for (const tstarter *node = &item; node->parent; node = node->parent) {
        if (const tstarter *next = sibling(*node, 1))
            return next;
    }
    return nullptr;
}

tstarter *rootOf(const tstarter &item)
{
    // Starts at the parent, so item must not be the root itself.
    tstarter *root = item.parent;
    while (root->parent)
        root = root->parent;
    return root;
}

TreePosition before(const tstarter &item, const tstarter &target)
{
    return finalPosition(item, target.parent, static_cast<int>(target.row()));
}

TreePosition lastChildOf(const tstarter &item, tstarter *parent)
{
    return finalPosition(item, parent, static_cast<int>(parent->children.size()));
}

} // namespace

TreePosition finalPosition(const tstarter &item, tstarter *parent, int rowBeforeLeaving)
{
    // Leaving shifts the later siblings of the same parent up by one. An item at row 1 placed
    // before row 3 of its own parent ends at row 2, while rows at or before its own stay as given.
    const bool shifts = item.parent == parent && rowBeforeLeaving > static_cast<int>(item.row());
    return {parent, shifts ? rowBeforeLeaving - 1 : rowBeforeLeaving};
}

std::optional<TreePosition> moveUpTarget(const tstarter &item)
{
    // When item is first among its siblings, the search moves to the previous sibling of its
    // parent and further up. The item then leaves its parent and goes in front of that sibling; an
    // item that is first at every level gets nothing.
    for (const tstarter *node = &item; node->parent; node = node->parent) {
        if (const tstarter *previous = sibling(*node, -1))
            return before(item, *previous);
    }
    return std::nullopt;
}

std::optional<TreePosition> moveDownTarget(const tstarter &item)
{
    const tstarter *next = nextOutward(item);
    if (!next)
        return std::nullopt;
    // The item jumps over next together with next's sub-items. With siblings A, item, B, C it goes
    // before C: row 3 is corrected to 2, giving A, B, item, C. With nothing after next, it becomes
    // the last top-level item.
    if (const tstarter *afterNext = nextOutward(*next))
        return before(item, *afterNext);
    return lastChildOf(item, rootOf(item));
}

std::optional<TreePosition> moveLeftTarget(const tstarter &item)
{
    if (isTopLevel(item))
        return std::nullopt;
    const tstarter &parent = *item.parent;
    if (const tstarter *next = sibling(parent, 1))
        return before(item, *next);
    // The item lands right after its former parent: before the parent's next sibling, or at the
    // end of the grandparent's children.
    return lastChildOf(item, parent.parent);
}

std::optional<TreePosition> moveRightTarget(const tstarter &item)
{
    tstarter *previous = sibling(item, -1);
    if (!previous)
        return std::nullopt;
    return lastChildOf(item, previous);
}

} // namespace Lesloper
