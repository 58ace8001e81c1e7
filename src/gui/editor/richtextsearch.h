#pragma once

#include <QString>

class QTextEdit;

namespace Lesloper {

class RichTextDesktop;

// Find, find next and replace in the editor. The text searched for last is remembered, so that "Zoek
// Volgende" goes on with it and the next question starts from it. Nothing found gives a beep.
class RichTextSearch
{
public:
    RichTextSearch(QTextEdit *edit, const RichTextDesktop &desktop) : m_edit(edit), m_desktop(desktop) {}

    void find();
    void findNext();
    void replace();

private:
    QTextEdit *m_edit;
    const RichTextDesktop &m_desktop;
    QString m_lastSearch;
};

} // namespace Lesloper
