#pragma once

#include <QList>
#include <QString>
#include <QTextCharFormat>

namespace Lesloper {

class RtfContentBuilder;

// Footnotes met while reading RTF. A document has no place for them beside its text, so each becomes one
// paragraph at the end, in the order read, its paragraphs joined by line breaks. An automatic mark (\chftn)
// numbers the references in the text; inside a footnote it stands for that footnote's own number.
class RtfFootnotes
{
public:
    // The mark of a reference in the text, which starts the next footnote's number.
    QString nextReference();
    // A footnote group opens.
    void begin();
    // The mark of the footnote being read.
    QString currentMark() const;
    void addText(const QString &text, const QTextCharFormat &format);
    void endParagraph();
    bool any() const { return !m_footnotes.isEmpty(); }
    // Appends the footnotes read, each as a paragraph after everything else.
    void appendTo(RtfContentBuilder &content) const;

private:
    struct Run
    {
        QString text;
        QTextCharFormat format;
    };
    struct Footnote
    {
        int number = 0;
        QList<Run> runs;
        bool lineBreakPending = false;
    };

    QList<Footnote> m_footnotes;
    int m_references = 0;
};

// Automatic footnote marks are superscript whatever the writer's style says.
QTextCharFormat footnoteMarkFormat(QTextCharFormat format);

} // namespace Lesloper
