#pragma once

#include <QUndoCommand>

#include <functional>
#include <vector>

class QUndoGroup;

namespace Lesloper {

// A change of some number fields of a guide and its items (the positions and sizes "Reset posities" puts
// back) as one undoable step. The fields are named by address; they stay valid as long as the step, since
// the history of a guide goes with its guide and removed items live on in their removal step.
class ChangeNumbersCommand : public QUndoCommand
{
public:
    // Remembers the fields, has `change` set them and remembers them again; afterwards they are as they were
    // before until the step is done (redo). `shown` brings the window in line after each swap.
    ChangeNumbersCommand(const QString &text, std::vector<qint32 *> fields, const std::function<void()> &change,
                         std::function<void()> shown);

    bool changesAnything() const { return m_before != m_after; }
    void redo() override;
    void undo() override;

private:
    void apply(const std::vector<qint32> &values);

    std::vector<qint32 *> m_fields;
    std::vector<qint32> m_before;
    std::vector<qint32> m_after;
    std::function<void()> m_shown;
};

// Puts the step on the current guide's history, which does it; without a history it is done once and freed.
void doStep(QUndoGroup *history, QUndoCommand *step);

} // namespace Lesloper
