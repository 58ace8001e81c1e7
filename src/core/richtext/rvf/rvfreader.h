#pragma once

#include "richtext/documentbuilder.h"
#include "richtext/rvf/rvfformats.h"
#include "richtext/rvf/rvfheader.h"
#include "richtext/rvf/rvfstylesheet.h"

#include <QByteArrayView>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTextList>

#include <optional>
#include <utility>
#include <vector>

class QTextDocument;

namespace Lesloper {

class RvfLexer;

// The Qt formats of a style sheet's styles, by style number. Records name their style by number and a
// document's records share a few styles: each format is made once and kept with the style it was made from,
// so that a style sheet replaced while reading makes it anew.
template <typename Style, typename Format, Format (*make)(const Style &)> class StyleFormats
{
public:
    Format get(std::size_t index, const Style &style)
    {
        if (index >= m_made.size())
            m_made.resize(index + 1);
        std::optional<std::pair<Style, Format>> &made = m_made[index];
        if (!made || made->first != style)
            made.emplace(style, make(style));
        return made->second;
    }

private:
    std::vector<std::optional<std::pair<Style, Format>>> m_made;
};

// Reads one RVF stream into a document at a cursor. Table cells are read by nested readers that share the
// main document's style sheet. Reading stops at the first record that cannot be read; everything before it
// stays in the document.
class RvfReader
{
public:
    RvfReader(QTextDocument &document, RvfStyleSheet &styles, int depth = 0);

    bool read(const QByteArray &block, const QTextCursor &cursor);

private:
    struct Record
    {
        RvfHeader header;
        QList<QByteArray> lines;
        QStringList unicodeLines;
        QByteArrayView raw; // the data lines as they stand in the block
    };

    bool readRecord(RvfLexer &lexer);
    bool readData(RvfLexer &lexer, Record &record);
    bool apply(const Record &record);
    void placeItem(int paraNo, int options);
    QTextCharFormat textFormat(int styleNo, const QString &tag) const;
    void takeCheckpoint(QTextCharFormat &format);

    bool readText(const Record &record);
    bool readTab(const Record &record);
    bool readCheckpoint(const Record &record);
    bool readListMarker(const Record &record);
    bool readPicture(const Record &record);
    bool readBreak(const Record &record);
    bool readTable(const Record &record);
    bool readTableCells(const struct RvfTable &table, QTextTable *qtable);
    bool readBackground(const Record &record);
    bool readDocProperty(const Record &record);
    bool readOpaque(const Record &record);
    QByteArray lastLineBytes(const Record &record) const;

    QTextDocument &m_document;
    RvfStyleSheet &m_styles;
    int m_depth;
    RvfVersion m_version;
    DocumentBuilder m_builder{QTextCursor()};
    QString m_pendingCheckpoint;
    mutable StyleFormats<RvfTextStyle, QTextCharFormat, charFormatFromStyle> m_textFormats;
    StyleFormats<RvfParaStyle, QTextBlockFormat, blockFormatFromStyle> m_paraFormats;
    // A list that loses its last paragraph to another list is deleted by Qt: hence guarded pointers.
    QHash<qint64, QPointer<QTextList>> m_lists;
};

} // namespace Lesloper
