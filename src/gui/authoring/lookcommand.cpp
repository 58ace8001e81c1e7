/*
 * Undo step that keeps the look before and after a change. The before look is read from the guide
 * in the constructor, so the command must be built before the change is applied; its first redo
 * applies the after look.
 */
#include "authoring/lookcommand.h"

namespace Lesloper {

ChangeLookCommand::ChangeLookCommand(const QString &text, tstartplanning &guide, GuideLook after,
                                     std::function<void()> shown)
    : QUndoCommand(text), m_guide(guide), m_before(lookOf(guide)), m_after(std::move(after)), m_shown(std::move(shown))
{
}

void ChangeLookCommand::redo()
{
    show(m_after);
}

void ChangeLookCommand::undo()
{
    show(m_before);
}

// Both redo and undo go through here, so the window is redrawn after every switch.
void ChangeLookCommand::show(const GuideLook &look)
{
    applyLook(m_guide, look);
    m_shown();
}

} // namespace Lesloper
