#pragma once

#include <QTextCursor>

class QTextTable;
class QTextTableFormat;

namespace Lesloper {

// Appends paragraphs, runs, objects and tables at a cursor. The readers of both formats build through it,
// so both follow the same rules: the empty block a document, cell or table-end starts with is used for the
// first paragraph, and full-width items (tables, lines) always stand in a paragraph of their own.
class DocumentBuilder
{
public:
    explicit DocumentBuilder(const QTextCursor &cursor) : m_cursor(cursor) {}

    QTextCursor &cursor() { return m_cursor; }
    // True while the next item cannot continue a paragraph: at the start, after a table or a line.
    bool needsParagraph() const { return m_fresh || m_afterFullWidth; }

    void startParagraph(const QTextBlockFormat &format, const QTextCharFormat &charFormat = {});
    void insertLineBreak();
    void insertText(const QString &text, const QTextCharFormat &format);
    void insertObject(const QTextImageFormat &format);
    void insertHorizontalLine(const QTextBlockFormat &format);
    QTextTable *insertTable(int rows, int columns, const QTextTableFormat &format);
    void finishTable(QTextTable *table);

private:
    QTextCursor m_cursor;
    bool m_fresh = true;
    bool m_afterFullWidth = false;
};

// Holds a document's edit block open while a reader fills it. Outside one, Qt positions the cursor after
// every insertion by laying out the whole paragraph again, which makes reading a paragraph of many runs take
// time quadratic in their number; inside one, the layout waits for the end.
class ReadingBatch
{
public:
    explicit ReadingBatch(QTextDocument &document) : m_cursor(&document) { m_cursor.beginEditBlock(); }
    ~ReadingBatch() { m_cursor.endEditBlock(); }
    ReadingBatch(const ReadingBatch &) = delete;
    ReadingBatch &operator=(const ReadingBatch &) = delete;

private:
    QTextCursor m_cursor;
};

} // namespace Lesloper
