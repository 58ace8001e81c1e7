/*
 * Records each item's comment and its RTF flag under a root, so that a command rewriting many
 * comments can be undone as one step. ReplaceCommentsCommand holds the other state of every
 * recorded item and swaps it with the item's current one. It is pushed after the rewrite, so undo
 * restores the recorded state and redo swaps the new one back.
 */
#include "mainwindow/commentsundo.h"

#include "document/itemwalk.h"

namespace Lesloper {

namespace {

void collect(tstarter &root, std::vector<CommentState> &states)
{
    walkItems(root, [&states](tstarter &item) {
        states.push_back({&item, item.comment, item.commentIsRtf});
        return true;
    });
}

} // namespace

std::vector<CommentState> commentsOf(tstarter &root)
{
    std::vector<CommentState> states;
    collect(root, states);
    return states;
}

ReplaceCommentsCommand::ReplaceCommentsCommand(const QString &text, std::vector<CommentState> before,
                                               std::function<void()> shown)
    : QUndoCommand(text), m_other(std::move(before)), m_shown(std::move(shown))
{
}

void ReplaceCommentsCommand::redo()
{
    if (m_applied)
        return; // pushed after the comments were rewritten
    swap();
}

void ReplaceCommentsCommand::undo()
{
    swap();
}

void ReplaceCommentsCommand::swap()
{
    for (CommentState &state : m_other) {
        // After the swap, m_other holds the state the items just left, so the next swap reverses
        // this one.
        std::swap(state.item->comment, state.comment);
        std::swap(state.item->commentIsRtf, state.isRtf);
    }
    m_applied = !m_applied;
    if (m_shown)
        m_shown();
}

} // namespace Lesloper
