#include "richtext/documentbuilder.h"

#include <QTextTable>

namespace Lesloper {

void DocumentBuilder::startParagraph(const QTextBlockFormat &format, const QTextCharFormat &charFormat)
{
    if (m_fresh) {
        m_cursor.setBlockFormat(format);
        // In a table cell this character format also carries the cell's own format: merge, never replace.
        m_cursor.mergeBlockCharFormat(charFormat);
    } else {
        m_cursor.insertBlock(format, charFormat);
    }
    m_fresh = false;
    m_afterFullWidth = false;
}

void DocumentBuilder::insertLineBreak()
{
    m_cursor.insertText(QString(QChar::LineSeparator));
}

void DocumentBuilder::insertText(const QString &text, const QTextCharFormat &format)
{
    if (text.isEmpty()) {
        // An empty paragraph keeps its style through the block's character format.
        if (m_cursor.block().length() <= 1)
            m_cursor.mergeBlockCharFormat(format);
        return;
    }
    m_cursor.insertText(text, format);
}

void DocumentBuilder::insertObject(const QTextImageFormat &format)
{
    m_cursor.insertImage(format);
}

void DocumentBuilder::insertHorizontalLine(const QTextBlockFormat &format)
{
    startParagraph(format);
    m_afterFullWidth = true;
}

QTextTable *DocumentBuilder::insertTable(int rows, int columns, const QTextTableFormat &format)
{
    // Qt keeps a block before every table; a fresh one serves, anything else is left in place.
    QTextTable *table = m_cursor.insertTable(rows, columns, format);
    return table;
}

void DocumentBuilder::finishTable(QTextTable *table)
{
    m_cursor = table->lastCursorPosition();
    m_cursor.movePosition(QTextCursor::NextBlock);
    m_fresh = true;
    m_afterFullWidth = true;
}

} // namespace Lesloper
