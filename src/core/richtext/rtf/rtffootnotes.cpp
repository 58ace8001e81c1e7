#include "richtext/rtf/rtffootnotes.h"

#include "richtext/rtf/rtfcontentbuilder.h"
#include "richtext/rtf/rtfparastate.h"

namespace Lesloper {

QString RtfFootnotes::nextReference()
{
    return QString::number(++m_references);
}

void RtfFootnotes::begin()
{
    // A footnote without a reference mark of its own before it (a custom mark) still gets a number.
    const int previous = m_footnotes.isEmpty() ? 0 : m_footnotes.constLast().number;
    m_footnotes.append(Footnote{qMax(m_references, previous + 1), {}, false});
}

QString RtfFootnotes::currentMark() const
{
    return m_footnotes.isEmpty() ? QString() : QString::number(m_footnotes.constLast().number);
}

void RtfFootnotes::addText(const QString &text, const QTextCharFormat &format)
{
    if (m_footnotes.isEmpty() || text.isEmpty())
        return;
    Footnote &footnote = m_footnotes.last();
    if (footnote.lineBreakPending) {
        footnote.runs.append(Run{QString(QChar::LineSeparator), format});
        footnote.lineBreakPending = false;
    }
    footnote.runs.append(Run{text, format});
}

void RtfFootnotes::endParagraph()
{
    // Only a paragraph followed by more text needs a break; a footnote's closing \par does not.
    if (!m_footnotes.isEmpty() && !m_footnotes.constLast().runs.isEmpty())
        m_footnotes.last().lineBreakPending = true;
}

void RtfFootnotes::appendTo(RtfContentBuilder &content) const
{
    RtfParaState plain;
    for (const Footnote &footnote : m_footnotes) {
        if (footnote.runs.isEmpty())
            continue;
        for (const Run &run : footnote.runs)
            content.addText(run.text, run.format, plain);
        content.endParagraph(plain, footnote.runs.constLast().format);
    }
}

QTextCharFormat footnoteMarkFormat(QTextCharFormat format)
{
    format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    return format;
}

} // namespace Lesloper
