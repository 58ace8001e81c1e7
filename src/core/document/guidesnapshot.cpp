#include "document/guidesnapshot.h"

#include "document/guidecopy.h"
#include "document/itemwalk.h"

#include <unordered_map>
#include <utility>

namespace Lesloper {

std::shared_ptr<const tstartplanning> GuideSnapshot::take(const tstartplanning &guide, const EachItem &eachItem)
{
    // A copy still held elsewhere (a write in progress) is left to its holder.
    if (!m_copy || m_copy.use_count() > 1) {
        m_copy = std::make_shared<tstartplanning>();
        m_copy->root = std::make_unique<tstarter>();
        m_origins.clear();
    }
    copyGuideFields(guide, *m_copy);
    if (!hasShapeOf(*guide.root))
        reshape(*guide.root);
    copyItems(*guide.root, eachItem);
    return m_copy;
}

bool GuideSnapshot::hasShapeOf(const tstarter &root) const
{
    std::size_t index = 0;
    bool same = true;
    walkItems(root, [&](const tstarter &item) {
        same = same && index < m_origins.size() && m_origins[index].item == &item &&
               m_origins[index].childCount == item.children.size();
        ++index;
        return same;
    });
    return same && index == m_origins.size();
}

// Takes the copy apart into its items, each under the guide's item it was taken from, and builds the guide's
// tree again from them; an item the guide did not have before gets a new copy. An address reused by a new
// item finds the copy of the item it replaced: harmless, as every field is brought up to date afterwards.
void GuideSnapshot::reshape(const tstarter &root)
{
    std::vector<tstarter *> items;
    walkItems(*m_copy->root, [&](tstarter &item) {
        items.push_back(&item);
        return true;
    });
    std::unordered_map<const tstarter *, std::unique_ptr<tstarter>> byOrigin;
    byOrigin.reserve(items.size());
    const bool known = items.size() == m_origins.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Each child is owned again below, under its origin, once the walk reaches it.
        for (std::unique_ptr<tstarter> &child : items[i]->children)
            static_cast<void>(child.release());
        items[i]->children.clear();
        if (i > 0) {
            std::unique_ptr<tstarter> item(items[i]);
            if (known)
                byOrigin.emplace(m_origins[i].item, std::move(item));
        }
    }
    std::vector<std::pair<const tstarter *, tstarter *>> pending{{&root, m_copy->root.get()}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        to->children.reserve(from->children.size());
        for (const auto &child : from->children) {
            const auto found = byOrigin.find(child.get());
            std::unique_ptr<tstarter> copy =
                found != byOrigin.end() ? std::move(found->second) : std::make_unique<tstarter>();
            pending.emplace_back(child.get(), to->addChild(std::move(copy)));
        }
    }
}

void GuideSnapshot::copyItems(const tstarter &root, const EachItem &eachItem)
{
    m_origins.clear();
    std::vector<std::pair<const tstarter *, tstarter *>> pending{{&root, m_copy->root.get()}};
    while (!pending.empty()) {
        const auto [from, to] = pending.back();
        pending.pop_back();
        if (!from->children.empty()) {
            prefetchItem(from->children.front().get());
            prefetchItem(to->children.front().get());
        } else if (!pending.empty()) {
            prefetchItem(pending.back().first);
            prefetchItem(pending.back().second);
        }
        copyItemFields(*from, *to);
        if (eachItem)
            eachItem(*from, *to);
        m_origins.push_back({from, from->children.size()});
        for (std::size_t i = from->children.size(); i-- > 0;)
            pending.emplace_back(from->children[i].get(), to->children[i].get());
    }
}

} // namespace Lesloper
