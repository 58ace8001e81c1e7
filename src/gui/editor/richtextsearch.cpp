/*
 * Runs find, find next and replace through RichTextCommands on the edit, and beeps through the
 * desktop when nothing matches. m_lastSearch carries the search text between calls and also
 * prefills each question.
 */
#include "editor/richtextsearch.h"

#include "editor/richtextcommands.h"
#include "editor/richtextdesktop.h"
#include "widgets/asktext.h"

namespace Lesloper {

void RichTextSearch::find()
{
    // When askText returns false no search runs and no beep sounds.
    if (askText(QStringLiteral("Zoek"), QStringLiteral("Zoek naar"), m_lastSearch) &&
        !RichTextCommands::findNext(m_edit, m_lastSearch))
        m_desktop.beep();
}

void RichTextSearch::findNext()
{
    if (!RichTextCommands::findNext(m_edit, m_lastSearch))
        m_desktop.beep();
}

void RichTextSearch::replace()
{
    QString replacement;
    // Either question returning false stops the replace. A beep comes only when replaceAll reports
    // zero replacements.
    if (askText(QStringLiteral("Vervang"), QStringLiteral("Zoek naar"), m_lastSearch) &&
        askText(QStringLiteral("Vervang"), QStringLiteral("Vervangen door"), replacement) &&
        RichTextCommands::replaceAll(m_edit, m_lastSearch, replacement) == 0)
        m_desktop.beep();
}

} // namespace Lesloper
