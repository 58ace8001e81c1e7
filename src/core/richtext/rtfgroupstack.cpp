/*
 * Nests RTF group state: push copies the innermost state with its \* flag cleared and refuses past
 * a fixed depth, and pop returns the state of the closing group.
 */
#include "richtext/rtfgroupstack.h"

namespace Lesloper {

namespace {

constexpr qsizetype MaxGroupDepth = 999;

} // namespace

bool RtfGroupStack::push()
{
    if (depth() >= MaxGroupDepth)
        return false;
    m_states.push_back(m_states.back());
    m_states.back().starred = false;
    return true;
}

RtfGroupState RtfGroupStack::pop()
{
    RtfGroupState closing = std::move(m_states.back());
    m_states.pop_back();
    return closing;
}

} // namespace Lesloper
