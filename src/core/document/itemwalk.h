#pragma once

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

} // namespace Lesloper
