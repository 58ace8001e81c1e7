#pragma once

#include "document/tstartplanning.h"

#include <functional>
#include <memory>
#include <vector>

namespace Lesloper {

// Copies of one guide taken again and again while it is edited, for another thread to write (recovery
// copies). A copy nobody holds any more is brought up to date in place: fields still sharing the guide's
// bytes are left alone and items are matched to the guide's by identity, so a new copy of a large guide
// costs about what changed since the last one rather than a copy of every item.
class GuideSnapshot
{
public:
    using EachItem = std::function<void(const tstarter &original, tstarter &copy)>;

    // The guide as it is now, as copyGuide makes it; eachItem sees every original item beside its copy.
    std::shared_ptr<const tstartplanning> take(const tstartplanning &guide, const EachItem &eachItem = {});

private:
    struct Origin
    {
        const tstarter *item;
        std::size_t childCount;
    };

    bool hasShapeOf(const tstarter &root) const;
    void reshape(const tstarter &root);
    void copyItems(const tstarter &root, const EachItem &eachItem);

    std::shared_ptr<tstartplanning> m_copy;
    // The guide's items the copy's were taken from, in the order walkItems visits both trees.
    std::vector<Origin> m_origins;
};

} // namespace Lesloper
