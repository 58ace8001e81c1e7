#pragma once

#include "editor/richtextactions.h"
#include "editor/richtextsearch.h"

#include <QObject>

#include <functional>

namespace Lesloper {

class RichTextActionSet;
class RichTextArea;
class RichTextDesktop;
class RichTextEditor;

// What the rich-text editor's actions do: each trigger runs its command on the editor's surface, document
// or files, and the checkable actions show the format under the caret.
class RichTextActionHandlers : public QObject
{
    Q_OBJECT

public:
    RichTextActionHandlers(RichTextEditor &editor, const RichTextActionSet &actions, const RichTextDesktop &desktop);

    // Character style, alignment, list and cell borders of the caret's place.
    void updateCheckedStates();

private:
    void connectFileAndEditActions();
    void connectParagraphActions();
    void connectFontActions();
    void connectInsertActions();
    void connectTableActions();
    void onTrigger(RichTextAction action, const std::function<void()> &handler);
    // Asks for a colour with the button of the action shownBy held down; apply runs only for a chosen one.
    void pickColour(RichTextAction shownBy, const std::function<void(const QColor &)> &apply);

    RichTextEditor &m_editor;
    RichTextArea *m_area;
    const RichTextActionSet &m_actions;
    const RichTextDesktop &m_desktop;
    RichTextSearch m_search;
};

} // namespace Lesloper
