#pragma once

#include "document/guidelook.h"

#include <QUndoCommand>

#include <functional>

namespace Lesloper {

// One change of a guide's look (the titles dialog's "OK", one popup entry) as an undoable step: it swaps the
// whole look, and the window shows the guide again through `shown` after each swap.
class ChangeLookCommand : public QUndoCommand
{
public:
    ChangeLookCommand(const QString &text, tstartplanning &guide, GuideLook after, std::function<void()> shown);
    void redo() override;
    void undo() override;

private:
    void show(const GuideLook &look);

    tstartplanning &m_guide;
    GuideLook m_before;
    GuideLook m_after;
    std::function<void()> m_shown;
};

} // namespace Lesloper
