#pragma once

#include <QObject>
#include <QUndoGroup>

#include <vector>

class QUndoStack;

namespace Lesloper {

class GuideLifecycle;

// One undo history per guide on the stack of linked guides, kept with its guide: entering a linked guide
// starts an empty history for it, leaving frees that one and makes the parent's active again, and a guide
// that replaces another (New, Open, the update's reload) starts without history. The group's active stack
// is always the current guide's, so whoever undoes, redoes or pushes a step works on the guide in view.
class GuideHistory : public QObject
{
    Q_OBJECT

public:
    explicit GuideHistory(const GuideLifecycle &lifecycle, QObject *parent = nullptr);

    QUndoGroup *group() { return &m_group; }
    QUndoStack *current() const { return m_group.activeStack(); }
    std::size_t depth() const { return m_stacks.size(); }

private:
    void entered();
    void left();
    void replaced();
    void activateTop();

    const GuideLifecycle &m_lifecycle;
    QUndoGroup m_group;
    // From the top-level guide up; the group owns none of them, this object does (as their QObject parent).
    std::vector<QUndoStack *> m_stacks;
};

} // namespace Lesloper
