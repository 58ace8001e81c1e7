/*
 * Turns the reader's stream of text runs, pictures, paragraph ends, cell ends and row ends into
 * blocks of a QTextDocument, writing through either the main cursor or the open table cell's
 * builder. Text gathers in m_text until its format changes or something else arrives; flush then
 * writes it. Before writing, ensureParagraph moves into or out of a table as para.inTable asks,
 * then starts the paragraph and joins or starts a list. m_paragraphOpen records whether the
 * current block has begun, and m_list is dropped whenever content moves to another container.
 * finish closes a table left open at the end.
 */
#include "richtext/rtf/rtfcontentbuilder.h"

#include "richtext/rtf/rtflisttable.h"
#include "richtext/rtf/rtfparastate.h"

#include <QTextDocument>

namespace Lesloper {

RtfContentBuilder::RtfContentBuilder(QTextDocument &document, const RtfListTable &lists, RtfTableBuilder &table)
    : m_lists(lists), m_table(table), m_main(QTextCursor(&document))
{
}

DocumentBuilder &RtfContentBuilder::builder()
{
    // Every insertion goes through here, so content lands in the open cell while there is one.
    return m_table.cell() ? *m_table.cell() : m_main;
}

void RtfContentBuilder::addText(const QString &text, const QTextCharFormat &format, RtfParaState &para)
{
    // With an empty buffer the new format is simply taken over, so no empty run reaches the
    // document.
    if (!m_text.isEmpty() && format != m_textFormat)
        flush(para);
    m_textFormat = format;
    m_text += text;
}

void RtfContentBuilder::flush(RtfParaState &para)
{
    if (m_text.isEmpty())
        return;
    ensureParagraph(para);
    builder().insertText(m_text, m_textFormat);
    m_text.resize(0); // keeps the buffer for the next run
}

void RtfContentBuilder::addObject(const QTextImageFormat &format, RtfParaState &para)
{
    flush(para);
    ensureParagraph(para);
    builder().insertObject(format);
}

void RtfContentBuilder::endParagraph(RtfParaState &para, const QTextCharFormat &endFormat)
{
    flush(para);
    ensureParagraph(para);
    // Paragraph properties may come anywhere before the \par that ends the paragraph.
    QTextBlockFormat format = para.format();
    // The paragraph's starting format already settled its page break. A \pagebb read inside the
    // paragraph is left in para for the next paragraph and is not merged here.
    format.clearProperty(QTextFormat::PageBreakPolicy);
    // An empty paragraph with only a bottom border is how RTF draws a horizontal line.
    if (para.bottomBorder && builder().cursor().block().length() <= 1)
        format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                           QTextLength(QTextLength::PercentageLength, 100));
    builder().cursor().mergeBlockFormat(format);
    builder().insertText(QString(), endFormat);
    m_paragraphOpen = false;
}

void RtfContentBuilder::endOpenParagraph(RtfParaState &para, const QTextCharFormat &endFormat)
{
    flush(para);
    if (m_paragraphOpen)
        endParagraph(para, endFormat);
}

void RtfContentBuilder::breakPage(RtfParaState &para, const QTextCharFormat &endFormat)
{
    endOpenParagraph(para, endFormat);
    para.pageBreakBefore = true;
}

void RtfContentBuilder::endCell(RtfParaState &para)
{
    flush(para);
    // A \cell outside any table opens one first. If the table builder refuses, nothing else
    // happens.
    if (!m_table.cell()) {
        para.inTable = true;
        enterCell();
        if (!m_table.cell())
            return;
    }
    if (m_paragraphOpen) {
        QTextBlockFormat format = para.format();
        format.clearProperty(QTextFormat::PageBreakPolicy);
        m_table.cell()->cursor().mergeBlockFormat(format);
    }
    m_table.endCell();
    m_paragraphOpen = false;
}

void RtfContentBuilder::endRow(RtfParaState &para)
{
    flush(para);
    if (m_table.cell())
        endCell(para);
    m_table.endRow();
}

void RtfContentBuilder::finish()
{
    if (m_table.isOpen())
        leaveTable();
}

void RtfContentBuilder::ensureParagraph(RtfParaState &para)
{
    // A paragraph whose inTable differs from where content now goes switches container. Both
    // switches reset m_paragraphOpen, so a new paragraph starts.
    if (para.inTable && !m_table.cell())
        enterCell();
    else if (!para.inTable && m_table.isOpen())
        leaveTable();
    if (m_paragraphOpen)
        return;
    builder().startParagraph(para.format());
    m_paragraphOpen = true;
    // The page break is used up by this paragraph's starting format, so the next paragraph does
    // not repeat it.
    para.pageBreakBefore = false;
    applyList(para);
}

void RtfContentBuilder::applyList(const RtfParaState &para)
{
    // Paragraphs continue one list while they name the same list and level, or the same Word 6 numbering.
    int style = para.pnStyle;
    // Bit 40 keeps the two kinds of list apart: 2 for Word 6 numbering, 1 for the list table. For
    // example, \ls3 \ilvl1 gives (1<<40)|(3<<8)|1.
    qint64 key = (qint64(2) << 40) | qint64(style);
    if (para.listOverride > 0) {
        style = m_lists.style(para.listOverride, para.listLevel);
        key = (qint64(1) << 40) | (qint64(para.listOverride) << 8) | qint64(para.listLevel & 0xFF);
    }
    if (style == 0) {
        m_list = nullptr;
        return;
    }
    QTextCursor &cursor = builder().cursor();
    if (m_list && m_listKey == key) {
        // A block that already belongs to the list is not added a second time.
        if (cursor.block().textList() != m_list)
            m_list->add(cursor.block());
        return;
    }
    QTextListFormat format;
    format.setStyle(QTextListFormat::Style(style));
    // List levels 0 to 8 become indents 1 to 9.
    format.setIndent(qBound(0, para.listLevel, 8) + 1);
    m_list = cursor.createList(format);
    m_listKey = key;
}

void RtfContentBuilder::enterCell()
{
    // On refusal the content is marked damaged and the cursor stays where it was.
    if (!m_table.enterCell(m_main)) {
        m_damaged = true;
        return;
    }
    m_paragraphOpen = false;
    m_list = nullptr;
}

void RtfContentBuilder::leaveTable()
{
    m_table.leave(m_main);
    m_paragraphOpen = false;
    m_list = nullptr;
}

} // namespace Lesloper
