#include "tools/guidewalk.h"

#include "document/tstartplanning.h"

#include <vector>

namespace Lesloper {

namespace {

// One entry of the walk's own stack: an item still to visit in its guide, or (item empty) the end of a linked
// guide's walk, which owns that guide.
struct Pending
{
    const tstarter *item = nullptr;
    const tstartplanning *guide = nullptr;
    std::unique_ptr<tstartplanning> owned;
};

} // namespace

GuideWalk::GuideWalk(Roots roots, Visit visit, Leave leave)
    : m_roots(roots), m_visit(std::move(visit)), m_leave(std::move(leave))
{
}

void GuideWalk::run(const tstartplanning &guide)
{
    std::vector<Pending> pending;
    const auto pushChildren = [&pending](const tstarter &item, const tstartplanning &owner) {
        for (auto child = item.children.rbegin(); child != item.children.rend(); ++child)
            pending.push_back({child->get(), &owner, nullptr});
    };
    const auto pushGuide = [&](const tstartplanning &owner) {
        if (m_roots == Roots::Visited)
            pending.push_back({owner.root.get(), &owner, nullptr});
        else
            pushChildren(*owner.root, owner);
    };
    pushGuide(guide);
    while (!pending.empty()) {
        Pending next = std::move(pending.back());
        pending.pop_back();
        if (!next.item) {
            if (m_leave)
                m_leave(*next.owned);
            continue;
        }
        WalkStep step = m_visit(*next.item, *next.guide);
        if (step.intoChildren)
            pushChildren(*next.item, *next.guide);
        if (step.linkedGuide) {
            const tstartplanning &linked = *step.linkedGuide;
            pending.push_back({nullptr, nullptr, std::move(step.linkedGuide)});
            pushGuide(linked);
        }
    }
}

} // namespace Lesloper
