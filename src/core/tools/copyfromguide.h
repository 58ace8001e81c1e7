#pragma once

#include "document/rights.h"
#include "document/tstartplanning.h"

#include <memory>
#include <vector>

namespace Lesloper {

// The parts of another guide that "Kopieer vanaf andere lesloper" may take, each with the restriction of
// the current guide that allows it.
enum class CopyPart {
    HeaderPicturesAndClock,
    HeaderLayout,
    HeaderTexts,
    UpdateAddress,
    ListTitleLayout,
    ListTitles,
    Background,
    ListLayout,
    Items,
    Count // not a part: the number of parts
};

Right rightForCopyPart(CopyPart part);

struct CopyChoices
{
    bool parts[std::size_t(CopyPart::Count)] = {true, true, true, true, true, true, true, true, false};

    bool has(CopyPart part) const { return parts[std::size_t(part)]; }
    void set(CopyPart part, bool on) { parts[std::size_t(part)] = on; }
};

// Takes the chosen parts of source into target, and nothing when source does not allow other guides to
// use it. Pictures and items move: source loses them. Chosen items are handed back, source's top-level items
// with their sub-items, for the caller to append as top-level items of target, so that the views follow.
std::vector<std::unique_ptr<tstarter>> copyFromGuide(tstartplanning &target, tstartplanning &source,
                                                     const CopyChoices &choices);

} // namespace Lesloper
