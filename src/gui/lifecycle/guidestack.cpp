#include "lifecycle/guidestack.h"

#include <utility>

namespace Lesloper {

void GuideStack::replaceAll(std::unique_ptr<tstartplanning> guide)
{
    guide->parentGuide = nullptr;
    // The new guide goes in before the old ones go, so that current() is never without a guide.
    std::vector<std::unique_ptr<tstartplanning>> old;
    old.swap(m_guides);
    m_guides.push_back(std::move(guide));
}

void GuideStack::enter(std::unique_ptr<tstartplanning> linked)
{
    linked->parentGuide = m_guides.empty() ? nullptr : m_guides.back().get();
    m_guides.push_back(std::move(linked));
}

void GuideStack::replaceCurrent(std::unique_ptr<tstartplanning> guide)
{
    guide->parentGuide = m_guides.back()->parentGuide;
    guide->returnItem = m_guides.back()->returnItem;
    const std::unique_ptr<tstartplanning> old = std::exchange(m_guides.back(), std::move(guide));
}

void GuideStack::leave()
{
    if (isLinked())
        m_guides.pop_back();
}

} // namespace Lesloper
