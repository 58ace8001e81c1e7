#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QTextFrame>

class QTextBlock;
class QTextCharFormat;
class QTextDocument;
class QTextImageFormat;
class QTextTable;

namespace Lesloper {

// Writes a document as RTF that word processors and rich-text controls read: Windows-1252 with \u escapes
// for the rest, HYPERLINK fields for links, pictures as JPEG or PNG blips, tables as \trowd rows.
class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument &document) : m_document(document) {}

    QByteArray write();

private:
    void writeFrame(QTextFrame::iterator begin, QTextFrame::iterator end, bool inTable, QByteArray &out);
    void writeBlock(const QTextBlock &block, bool inTable, QByteArray &out);
    QByteArray paragraphProperties(const QTextBlock &block, bool inTable);
    void writeFragment(const QString &text, const QTextCharFormat &format, QByteArray &out);
    void writePicture(const QTextImageFormat &format, QByteArray &out);
    void writeTable(QTextTable *table, QByteArray &out);
    QByteArray characterProperties(const QTextCharFormat &format);
    QByteArray escaped(const QString &text) const;
    int fontIndex(const QString &family);
    int colorIndex(const QColor &color);
    QByteArray header() const;

    const QTextDocument &m_document;
    QStringList m_fonts;
    QList<QColor> m_colors;
    bool m_blockPending = false; // a paragraph was written and waits for its \par
};

} // namespace Lesloper
