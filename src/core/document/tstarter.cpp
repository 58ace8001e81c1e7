/*
 * Keeps the item tree's ownership and back pointers consistent, and measures how deep items nest.
 * Each item owns its children through unique_ptr. insertChild and takeChild set or clear the
 * parent pointer that row and itemLevel follow upwards. Destruction and subtreeDepth use explicit
 * stacks instead of recursion, so a tree of any depth is freed and measured without deep call
 * chains. fitsBelow combines the two measures against maxItemDepth.
 */
#include "document/tstarter.h"

#include "document/itemwalk.h"
#include "document/tstartplanning.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Lesloper {

tstarter::~tstarter()
{
    // Moving the children out first, and emptying each item's list before it dies, means every
    // destructor runs on an item without children, so none of them recurses.
    std::vector<std::unique_ptr<tstarter>> pending = std::move(children);
    while (!pending.empty()) {
        std::unique_ptr<tstarter> item = std::move(pending.back());
        pending.pop_back();
        for (auto &child : item->children)
            pending.push_back(std::move(child));
        item->children.clear();
    }
}

tstarter *tstarter::addChild(std::unique_ptr<tstarter> child)
{
    return insertChild(children.size(), std::move(child));
}

tstarter *tstarter::insertChild(std::size_t index, std::unique_ptr<tstarter> child)
{
    child->parent = this;
    tstarter *raw = child.get();
    // An index past the end is clamped, so the child is then appended; addChild relies on this by
    // passing the current size.
    children.insert(children.begin() + static_cast<std::ptrdiff_t>(std::min(index, children.size())), std::move(child));
    return raw;
}

std::unique_ptr<tstarter> tstarter::takeChild(std::size_t index)
{
    // at() throws on a bad index before anything is moved or erased.
    std::unique_ptr<tstarter> child = std::move(children.at(index));
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent = nullptr;
    return child;
}

std::size_t tstarter::row() const
{
    if (!parent)
        return 0;
    const auto &siblings = parent->children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto &c) { return c.get() == this; });
    return static_cast<std::size_t>(it - siblings.begin());
}

std::unique_ptr<tstarter> newItem(const tstartplanning &guide, const QString &caption)
{
    auto item = std::make_unique<tstarter>();
    item->caption = caption;
    item->gapColumnWidth = guide.gapColumnWidth;
    item->commentColumnWidth = guide.commentColumnWidth;
    item->commentTopHeight = guide.commentTopHeight;
    return item;
}

void setItemLayout(tstarter &item, qint32 gap, qint32 column, qint32 top)
{
    walkItems(item, [&](tstarter &current) {
        current.gapColumnWidth = gap;
        current.commentColumnWidth = column;
        current.commentTopHeight = top;
        return true;
    });
}

int subtreeDepth(const tstarter &item)
{
    // Iterative: this is how a tree too deep for recursion is recognised.
    int deepest = 0;
    std::vector<std::pair<const tstarter *, int>> pending{{&item, 1}};
    while (!pending.empty()) {
        const auto [current, level] = pending.back();
        pending.pop_back();
        deepest = std::max(deepest, level);
        for (const auto &child : current->children)
            pending.emplace_back(child.get(), level + 1);
    }
    return deepest;
}

int itemLevel(const tstarter &item)
{
    int level = 1;
    for (const tstarter *up = item.parent; up; up = up->parent)
        ++level;
    return level;
}

bool fitsBelow(const tstarter &parent, const tstarter &subtree)
{
    // A parent on level 3 plus a subtree two levels deep puts the subtree's deepest item on level
    // 5, which must not exceed maxItemDepth.
    return itemLevel(parent) + subtreeDepth(subtree) <= maxItemDepth;
}

QString nestingLimitText()
{
    // The invisible root takes the first level, so the message names one level fewer than
    // maxItemDepth.
    return QStringLiteral("Items kunnen niet dieper dan %1 niveaus genest worden.").arg(maxItemDepth - 1);
}

} // namespace Lesloper
