/*
 * Turns the records of one RVF block into document content at a cursor. read resets the builder
 * and loops readRecord, which reads a header line, collects the data lines through readData and
 * passes the record to apply, which dispatches on the record type. A version record only updates
 * m_version, which later header parsing and string decoding use, so it must come before the
 * records it governs. A checkpoint record is held until the next inserted item takes it as an
 * anchor name.
 */
#include "richtext/rvf/rvfreader.h"

#include "richtext/codepage.h"
#include "richtext/rvf/rvfformats.h"
#include "richtext/rvf/rvflexer.h"

#include <QTextDocument>
#include <QTextList>

namespace Lesloper {

RvfReader::RvfReader(QTextDocument &document, RvfStyleSheet &styles, int depth)
    : m_document(document), m_styles(styles), m_depth(depth)
{
}

bool RvfReader::read(const QByteArray &block, const QTextCursor &cursor)
{
    // The builder is rebuilt on each call, but the version, the pending checkpoint and the list
    // map carry over from earlier calls.
    m_builder = DocumentBuilder(cursor);
    RvfLexer lexer(block);
    while (!lexer.atEnd()) {
        if (!readRecord(lexer))
            return false;
    }
    return true;
}

bool RvfReader::readRecord(RvfLexer &lexer)
{
    const QByteArray line = lexer.readLine();
    if (line.trimmed().isEmpty())
        return true; // stray line ends between records
    const QList<QByteArray> tokens = headerTokens(line);
    // A version record has no data lines and inserts nothing.
    if (readVersion(tokens, m_version))
        return true;
    Record record;
    if (!parseHeader(tokens, m_version, record.header) || !readData(lexer, record))
        return false;
    return apply(record);
}

bool RvfReader::readData(RvfLexer &lexer, Record &record)
{
    const RvfHeader &header = record.header;
    // Only text records (non-negative type) with the Unicode option carry UTF-16 lines; hex-coded
    // Unicode is read as 8-bit hex lines instead.
    const bool unicodeText =
        header.type >= 0 && (header.options & RvfOption::Unicode) && header.readType != RvfReadType::UnicodeHex;
    // Every line takes at least one byte, so a count the rest of the block cannot hold is damage; refusing
    // it here keeps a forged count from making us store the whole remainder first.
    if (header.lineCount > lexer.remaining())
        return false;
    const qsizetype start = lexer.position();
    for (qint64 index = 0; index < header.lineCount; ++index) {
        if (lexer.atEnd())
            return false;
        if (unicodeText)
            record.unicodeLines.append(lexer.readUtf16Line());
        else if (header.readType == RvfReadType::Binary && index == header.lineCount - 1)
            record.lines.append(lexer.readBinaryBlock());
        else
            record.lines.append(lexer.readLine());
        if (lexer.failed())
            return false;
    }
    // raw points into the block passed to read, so it is valid only while that block lives.
    record.raw = QByteArrayView(lexer.data()).sliced(start, lexer.position() - start);
    return true;
}

bool RvfReader::apply(const Record &record)
{
    switch (record.header.type) {
    case RvfRecord::Break:
        return readBreak(record);
    case RvfRecord::Checkpoint:
        return readCheckpoint(record);
    case RvfRecord::Picture:
    case RvfRecord::HotPicture:
        return readPicture(record);
    case RvfRecord::Background:
        return readBackground(record);
    case RvfRecord::DocProperty:
        return readDocProperty(record);
    case RvfRecord::ListMarker:
        return readListMarker(record);
    case RvfRecord::Tab:
        return readTab(record);
    case RvfRecord::Table:
        return readTable(record);
    default:
        // A non-negative type is a text style number; a negative type not listed above becomes a
        // placeholder.
        return record.header.type >= 0 ? readText(record) : readOpaque(record);
    }
}

// ParaNo -1 continues the paragraph; the line-break option starts a new line inside it, whatever the ParaNo.
void RvfReader::placeItem(int paraNo, int options)
{
    // With no open paragraph one is started even for ParaNo -1, and the line-break option is then
    // ignored.
    const bool canContinue = !m_builder.needsParagraph();
    if (canContinue && (options & RvfOption::LineBreak)) {
        m_builder.insertLineBreak();
    } else if (!canContinue || paraNo >= 0) {
        // A ParaNo beyond the sheet falls back to style 0: with two paragraph styles, ParaNo 5
        // uses style 0.
        const size_t index = paraNo >= 0 && size_t(paraNo) < m_styles.paragraphs.size() ? size_t(paraNo) : 0;
        QTextBlockFormat format =
            m_styles.paragraphs.empty() ? QTextBlockFormat() : m_paraFormats.get(index, m_styles.paragraphs[index]);
        if (options & RvfOption::PageBreakBefore)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        m_builder.startParagraph(format);
    }
}

QTextCharFormat RvfReader::textFormat(int styleNo, const QString &tag) const
{
    if (m_styles.text.empty())
        return charFormatFromStyle(RvfTextStyle());
    // An out-of-range style number uses style 0, just as an unknown ParaNo does.
    const size_t index = styleNo >= 0 && size_t(styleNo) < m_styles.text.size() ? size_t(styleNo) : 0;
    const RvfTextStyle &style = m_styles.text[index];
    QTextCharFormat format = m_textFormats.get(index, style);
    // The tag becomes a link target only for a jump style.
    if (style.jump && !tag.isEmpty())
        format.setAnchorHref(tag);
    return format;
}

void RvfReader::takeCheckpoint(QTextCharFormat &format)
{
    // A checkpoint goes to one item only, the first one inserted after it.
    if (m_pendingCheckpoint.isEmpty())
        return;
    format.setAnchorNames({m_pendingCheckpoint});
    m_pendingCheckpoint.clear();
}

bool RvfReader::readText(const Record &record)
{
    const RvfHeader &header = record.header;
    QTextCharFormat format = textFormat(header.type, header.tag);
    // A quoted first tail token is decoded and shown as the run's tooltip.
    if (!header.tail.isEmpty() && header.tail.first().startsWith('"'))
        format.setToolTip(decodeSpecialString(unquote(header.tail.first()), m_version));
    const bool hexUnicode = (header.options & RvfOption::Unicode) && header.readType == RvfReadType::UnicodeHex;
    const size_t styleIndex = size_t(header.type) < m_styles.text.size() ? size_t(header.type) : 0;
    const int codePage = m_styles.text.empty() ? 1252 : codePageForCharset(m_styles.text[styleIndex].charset);
    const qsizetype count = record.unicodeLines.isEmpty() ? record.lines.size() : record.unicodeLines.size();
    for (qsizetype index = 0; index < count; ++index) {
        QString text;
        if (!record.unicodeLines.isEmpty()) {
            text = record.unicodeLines[index];
        } else if (hexUnicode) {
            QByteArray bytes;
            if (!decodeHex(record.lines[index], bytes))
                return false;
            // The decoded bytes are read as UTF-16 units in host byte order; halving the size
            // drops an odd last byte.
            text = QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2);
        } else {
            text = decodeCodePage(record.lines[index], codePage);
        }
        // Lines after the first pass no options, so a line-break or page-break option applies once
        // per record.
        placeItem(index == 0 ? header.paraNo : qMax(header.paraNo, -1), index == 0 ? header.options : 0);
        // A copy per line, so that only the first run takes a pending checkpoint.
        QTextCharFormat runFormat = format;
        takeCheckpoint(runFormat);
        m_builder.insertText(text, runFormat);
    }
    return true;
}

bool RvfReader::readTab(const Record &record)
{
    const RvfHeader &header = record.header;
    placeItem(header.paraNo, header.options);
    // The style number comes from the first tail token; a missing token gives style 0.
    QTextCharFormat format = textFormat(header.tail.value(0).toInt(), header.tag);
    takeCheckpoint(format);
    m_builder.insertText(QStringLiteral("\t"), format);
    return true;
}

bool RvfReader::readCheckpoint(const Record &record)
{
    m_pendingCheckpoint = decodeSpecialString(record.lines.value(0), m_version);
    if (m_pendingCheckpoint.isEmpty())
        m_pendingCheckpoint = QStringLiteral("checkpoint");
    return true;
}

bool RvfReader::readListMarker(const Record &record)
{
    const RvfHeader &header = record.header;
    placeItem(header.paraNo, header.options);
    const int listNo = header.tail.value(0).toInt();
    const int level = qBound(0, header.tail.value(1).toInt(), 30);
    const bool reset = header.tail.value(3).toInt() != 0;
    // The level is at most 30 and fits in the low 8 bits: list 2 at level 1 gives key 513.
    const qint64 key = (qint64(listNo) << 8) | level;
    QTextList *list = m_lists.value(key);
    // A null guarded pointer means Qt deleted the list, so a new one is made, as when the reset
    // flag in the fourth tail token is set.
    if (!list || reset) {
        QTextListFormat format;
        int type = RvfListType::Bullet;
        if (listNo >= 0 && size_t(listNo) < m_styles.lists.size()) {
            const auto &levels = m_styles.lists[size_t(listNo)].levels;
            if (size_t(level) < levels.size())
                type = levels[size_t(level)].type;
        }
        format.setStyle(listStyleFromType(type));
        // Level 0 becomes indent 1.
        format.setIndent(level + 1);
        list = m_builder.cursor().createList(format);
        m_lists.insert(key, list);
    } else {
        // A known list at the same key and level gains the current paragraph, so its numbering
        // continues.
        list->add(m_builder.cursor().block());
    }
    return true;
}

} // namespace Lesloper
