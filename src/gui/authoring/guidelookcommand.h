#pragma once

#include "document/guidelook.h"

#include <QUndoCommand>

#include <functional>

namespace Lesloper {

// Takes a change to the guide's look (titles, fonts, colours, clock, pictures, update address) back and
// forth as one step. It is pushed after the change was made, so its first redo leaves the guide as it is;
// shown redraws what the change touched. The build page's undo history is emptied before its guide goes,
// so the guide outlives the command.
class GuideLookCommand : public QUndoCommand
{
public:
    GuideLookCommand(const QString &text, tstartplanning &guide, GuideLook before, std::function<void()> shown);
    void redo() override;
    void undo() override;

private:
    void swap();

    tstartplanning &m_guide;
    GuideLook m_other;
    std::function<void()> m_shown;
    bool m_applied = true;
};

} // namespace Lesloper
