/*
 * Opening a group copies the innermost state onto the stack; closing removes that state and
 * returns it.
 */
#include "richtext/rtf/rtfgroupstack.h"

namespace Lesloper {

bool RtfGroupStack::push()
{
    if (depth() >= MaxDepth)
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
