#pragma once

#include "document/tstarter.h"

#include <QUndoCommand>

#include <functional>
#include <optional>
#include <vector>

namespace Lesloper {

// The comments of a guide's items as they are now, so that a command that rewrites many of them at once
// can be undone in one step.
struct CommentState
{
    tstarter *item;
    std::optional<tRVF> comment;
    bool isRtf;
};
std::vector<CommentState> commentsOf(tstarter &root);

// Swaps the items' comments between two states; it is pushed after the change was made, so its first redo
// leaves the comments as they are.
class ReplaceCommentsCommand : public QUndoCommand
{
public:
    ReplaceCommentsCommand(const QString &text, std::vector<CommentState> before, std::function<void()> shown);
    void redo() override;
    void undo() override;

private:
    void swap();

    std::vector<CommentState> m_other;
    std::function<void()> m_shown;
    bool m_applied = true;
};

} // namespace Lesloper
