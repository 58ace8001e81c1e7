#pragma once

#include "editor/richtextactions.h"

#include <array>

class QAction;
class QObject;

namespace Lesloper {

// The editor's actions, made once from the table of definitions and owned by the editor: every identifier
// has its action for the editor's whole life.
class RichTextActionSet
{
public:
    explicit RichTextActionSet(QObject *owner);

    QAction *action(RichTextAction action) const { return m_actions[size_t(action)]; }
    void hideNarrowScreenButtons() const;

private:
    std::array<QAction *, richTextActionCount> m_actions{};
};

} // namespace Lesloper
