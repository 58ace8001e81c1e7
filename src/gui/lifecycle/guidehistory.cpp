#include "lifecycle/guidehistory.h"

#include "lifecycle/guidelifecycle.h"

#include <QUndoStack>

#include <algorithm>

namespace Lesloper {

GuideHistory::GuideHistory(const GuideLifecycle &lifecycle, QObject *parent) : QObject(parent), m_lifecycle(lifecycle)
{
    // A window that has not shown its first guide yet still has a history to offer.
    for (std::size_t level = 0; level < std::max<std::size_t>(lifecycle.guides().depth(), 1); ++level)
        m_stacks.push_back(new QUndoStack(this));
    activateTop();
    connect(&lifecycle, &GuideLifecycle::entered, this, &GuideHistory::entered);
    connect(&lifecycle, &GuideLifecycle::left, this, &GuideHistory::left);
    connect(&lifecycle, &GuideLifecycle::replaced, this, &GuideHistory::replaced);
}

void GuideHistory::entered()
{
    m_stacks.push_back(new QUndoStack(this));
    activateTop();
}

void GuideHistory::left()
{
    delete m_stacks.back();
    m_stacks.pop_back();
    activateTop();
}

// The steps point into guides that are gone (the whole stack after New or Open, the current guide after a
// reload); the guides below a reloaded one keep theirs.
void GuideHistory::replaced()
{
    while (m_stacks.size() > m_lifecycle.guides().depth()) {
        delete m_stacks.back();
        m_stacks.pop_back();
    }
    m_stacks.back()->clear();
    activateTop();
}

void GuideHistory::activateTop()
{
    QUndoStack *top = m_stacks.back();
    if (!m_group.stacks().contains(top))
        m_group.addStack(top);
    m_group.setActiveStack(top);
}

} // namespace Lesloper
