/*
 * Undo step for a look change that was already made: it holds the other look, and each undo or
 * later redo swaps that look with the guide's current one.
 */
#include "authoring/guidelookcommand.h"

#include <utility>

namespace Lesloper {

GuideLookCommand::GuideLookCommand(const QString &text, tstartplanning &guide, GuideLook before,
                                   std::function<void()> shown)
    : QUndoCommand(text), m_guide(guide), m_other(std::move(before)), m_shown(std::move(shown))
{
}

void GuideLookCommand::redo()
{
    // m_applied starts true, so the redo that QUndoStack::push runs does nothing; after an undo it
    // is false and redo swaps again.
    if (m_applied)
        return; // pushed after the change was made
    swap();
}

void GuideLookCommand::undo()
{
    swap();
}

// Each call exchanges the two looks. For example, with look A held and the guide showing B, the
// guide gets A and the command holds B; the next call restores B.
void GuideLookCommand::swap()
{
    GuideLook now = lookOf(m_guide);
    applyLook(m_guide, m_other);
    m_other = std::move(now);
    m_applied = !m_applied;
    if (m_shown)
        m_shown();
}

} // namespace Lesloper
