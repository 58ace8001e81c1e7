/*
 * Undo step over a set of qint32 fields, plus doStep, which runs a step with or without a history.
 */
#include "authoring/numberscommand.h"

#include <QUndoGroup>
#include <QUndoStack>

namespace Lesloper {

namespace {

std::vector<qint32> valuesOf(const std::vector<qint32 *> &fields)
{
    // Copies the current values in the order of the field pointers.
    std::vector<qint32> values;
    values.reserve(fields.size());
    for (const qint32 *field : fields)
        values.push_back(*field);
    return values;
}

} // namespace

ChangeNumbersCommand::ChangeNumbersCommand(const QString &text, std::vector<qint32 *> fields,
                                           const std::function<void()> &change, std::function<void()> shown)
    : QUndoCommand(text), m_fields(std::move(fields)), m_before(valuesOf(m_fields)), m_shown(std::move(shown))
{
    // Example: if change sets a field from 5 to 0, m_before is {5} and m_after is {0}, and the
    // field reads 5 again until redo.
    change();
    m_after = valuesOf(m_fields);
    apply(m_before);
}

void ChangeNumbersCommand::redo()
{
    apply(m_after);
    m_shown();
}

void ChangeNumbersCommand::undo()
{
    apply(m_before);
    m_shown();
}

void ChangeNumbersCommand::apply(const std::vector<qint32> &values)
{
    // values always has the length of m_fields, because both snapshots come from valuesOf on these
    // same fields.
    for (std::size_t index = 0; index < m_fields.size(); ++index)
        *m_fields[index] = values[index];
}

void doStep(QUndoGroup *history, QUndoCommand *step)
{
    // QUndoStack::push runs redo and takes the step. Without a stack, the step is done once and
    // deleted here.
    if (history && history->activeStack()) {
        history->activeStack()->push(step);
        return;
    }
    step->redo();
    delete step;
}

} // namespace Lesloper
