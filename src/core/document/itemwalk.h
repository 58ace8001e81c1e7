#pragma once

#include <cstddef>
#include <vector>

namespace Lesloper {

// Visits an item and all its descendants depth first, each item before its children, children in order,
// without recursion: a tree is as deep as its file or its author made it. visit(item) returns whether to go
// below that item. Item is tstarter or const tstarter.
template <typename Item, typename Visit> void walkItems(Item &root, Visit visit)
{
    std::vector<Item *> pending{&root};
    while (!pending.empty()) {
        Item *item = pending.back();
        pending.pop_back();
        if (!visit(*item))
            continue;
        for (auto child = item->children.rbegin(); child != item->children.rend(); ++child)
            pending.push_back(child->get());
    }
}

// The items of a large guide lie far apart in memory, and a walk that reads one waits for its lines to arrive:
// asking for the next item's lines before working on this one lets those fetches overlap with the work.
template <typename Item> void prefetchItem(const Item *item)
{
#if defined(__GNUC__)
    const char *bytes = reinterpret_cast<const char *>(item);
    for (std::size_t offset = 0; offset < sizeof(Item); offset += 64)
        __builtin_prefetch(bytes + offset);
#else
    static_cast<void>(item);
#endif
}

} // namespace Lesloper
