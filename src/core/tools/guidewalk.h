#pragma once

#include <functional>
#include <memory>

namespace Lesloper {

class tstarter;
class tstartplanning;

// What a walk does after visiting an item: go below it or not, and a linked guide to walk whole right after
// the item, before its children.
struct WalkStep
{
    bool intoChildren = true;
    std::unique_ptr<tstartplanning> linkedGuide;
};

enum class Roots { Visited, Skipped };

// The walk of a whole-guide command: the guide's items depth first, each before its children, and inside it
// every linked guide a visit hands back. Without recursion, so that neither items nested as deep as a file
// allows nor a long chain of guides linking on can exhaust the stack. A linked guide lives until its walk is
// over; then leave(guide) is called (when given) and the guide is freed.
class GuideWalk
{
public:
    using Visit = std::function<WalkStep(const tstarter &item, const tstartplanning &guide)>;
    using Leave = std::function<void(tstartplanning &guide)>;

    GuideWalk(Roots roots, Visit visit, Leave leave = {});

    void run(const tstartplanning &guide);

private:
    Roots m_roots;
    Visit m_visit;
    Leave m_leave;
};

} // namespace Lesloper
