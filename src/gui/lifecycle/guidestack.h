#pragma once

#include "document/tstartplanning.h"

#include <memory>
#include <vector>

namespace Lesloper {

// The current guide and the linked guides it was entered through. Entering a guide item pushes the
// linked guide, whose parentGuide then points at the guide below it; "Einde" and closing the window pop
// it again. The stack owns every guide on it, so a parentGuide pointer stays valid exactly as long as
// the guide above it exists, and replacing the current guide by New or Open frees the whole stack: the
// new guide is top-level.
class GuideStack
{
public:
    tstartplanning &current() const { return *m_guides.back(); }
    bool hasCurrent() const { return !m_guides.empty(); }
    bool isLinked() const { return m_guides.size() > 1; }
    std::size_t depth() const { return m_guides.size(); }
    // level 0 is the top-level guide, depth() - 1 the current one.
    tstartplanning &at(std::size_t level) const { return *m_guides.at(level); }

    void replaceAll(std::unique_ptr<tstartplanning> guide);
    void enter(std::unique_ptr<tstartplanning> linked);
    // Puts the guide in the current one's place, entered from where that one was entered; the old one is freed.
    void replaceCurrent(std::unique_ptr<tstartplanning> guide);
    // Frees the current linked guide; its parent becomes current. Nothing happens at the top level.
    void leave();

private:
    std::vector<std::unique_ptr<tstartplanning>> m_guides;
};

} // namespace Lesloper
