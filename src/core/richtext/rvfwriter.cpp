/*
 * Serialises a QTextDocument into an RVF byte stream. write runs writeDocument once, and runs it a
 * second time with UTF-8 special strings if specialString found a string that Windows-1252 cannot
 * hold. Each pass resets the style tables and walks the root frame. textStyle, paraStyle and
 * listStyle deduplicate formats into m_styles and return their indices. documentRecords runs after
 * the frame is written, so it can serialise the filled tables, yet its output is placed in front
 * of the items.
 */
#include "richtext/rvfwriter.h"

#include "document/windows1252.h"
#include "richtext/richtextproperties.h"
#include "richtext/rvfformats.h"
#include "richtext/rvfheader.h"

#include <QTextDocument>
#include <QTextList>

namespace Lesloper {

namespace {

// Writes a -9 (RvfRecord::DocProperty) header whose second token, 2, counts what follows (the name
// line and the binary block) and whose last token is the property id.
void appendDocProperty(QByteArray &out, int id, const QByteArray &nameLine, const QByteArray &data)
{
    out += "-9 2 0 0 2 0 " + QByteArray::number(id) + "\r\n" + nameLine + "\r\n";
    appendRvfBinary(out, data);
}

// Margins of 5 pixels, no width limits, no text direction: what a fresh editor saves.
QByteArray defaultLayout()
{
    // Stores eight int32 values little-endian by shifting out one byte at a time, then one zero
    // byte: 8 × 4 + 1 = 33 bytes.
    QByteArray layout;
    for (qint32 value : {0, 25, 5, 5, 5, 5, 0, 0}) {
        for (int shift = 0; shift < 32; shift += 8)
            layout.append(char((value >> shift) & 0xFF));
    }
    layout.append(char(0));
    return layout;
}

// Blank means no text, a single block, no list and no character or block format properties on that
// block. An empty list item or an empty bold paragraph is therefore still written out.
bool isBlank(const QTextDocument &document)
{
    const QTextBlock block = document.firstBlock();
    return document.isEmpty() && document.blockCount() == 1 && !block.textList() &&
           block.charFormat().properties().isEmpty() && block.blockFormat().properties().isEmpty();
}

} // namespace

QByteArray RvfWriter::write()
{
    if (isBlank(m_document))
        return {}; // an empty document is an empty stream
    QByteArray bytes = writeDocument();
    // specialString sets m_lossy during the first pass. The second pass rebuilds the same output
    // from the same document, differing only in string encoding and the version line. m_lossy
    // stays set, so there is no third pass.
    if (m_lossy && !m_utf8) { // a tag or name needs more than Windows-1252: write UTF-8 special strings
        m_utf8 = true;
        bytes = writeDocument();
    }
    return bytes;
}

QByteArray RvfWriter::writeDocument()
{
    // Resetting the tables on each pass keeps the UTF-8 retry from appending a second copy of
    // every style, which would shift the indices the items refer to.
    m_styles = RvfStyleSheet();
    m_listStyleOfQtStyle.clear();
    const QTextFrame *root = m_document.rootFrame();
    // Items are written before the records that precede them in the output, because writing them
    // fills m_styles, which documentRecords serialises.
    const QByteArray items = writeFrame(root->begin(), root->end());
    // If the items added no style, one default text style and one default paragraph style are
    // still stored, so neither collection is empty.
    if (m_styles.text.empty())
        m_styles.text.push_back(RvfTextStyle());
    if (m_styles.paragraphs.empty())
        m_styles.paragraphs.push_back(RvfParaStyle());
    // The trailing 1 marks version 1.3.1, from which RvfVersion::utf8Strings reads special strings
    // as UTF-8.
    return QByteArray(m_utf8 ? "-8 1 3 1\r\n" : "-8 1 3\r\n") + documentRecords() + items;
}

QByteArray RvfWriter::documentRecords() const
{
    QByteArray out;
    const QTextFrameFormat root = m_document.rootFrame()->frameFormat();
    // A root frame without a background brush stores TColor::None.
    const qint64 color =
        root.background().style() != Qt::NoBrush ? tcolorFromColor(root.background().color()) : TColor::None;
    const QByteArray image = root.property(RichTextProperty::BackgroundImage).toByteArray();
    // The background style is kept only when an image exists; without an image it is written as 0.
    const QByteArray style =
        QByteArray::number(image.isEmpty() ? 0 : root.intProperty(RichTextProperty::BackgroundStyle));
    if (image.isEmpty()) {
        // Without an image, the count token is 0 and nothing follows. With an image, two items
        // follow: the class name line and the image as a binary block.
        out += "-7 0 -1 0 0 0 " + style + ' ' + QByteArray::number(color) + "\r\n";
    } else {
        out += "-7 2 0 0 2 0 " + style + ' ' + QByteArray::number(color) + "\r\n";
        out += root.stringProperty(RichTextProperty::BackgroundClass).toLatin1() + "\r\n";
        appendRvfBinary(out, image);
    }
    appendDocProperty(out, 1, "RVStyle1", textStylesCollection(m_styles.text));
    appendDocProperty(out, 2, "RVStyle1", paraStylesCollection(m_styles.paragraphs));
    appendDocProperty(out, 4, "RVStyle1", listStylesCollection(m_styles.lists));
    // Properties 5 and 7 are written only when their stored list is nonempty. Each record's count
    // token equals the number of special-string lines written after it.
    for (const auto &[id, property] :
         {std::pair{5, RichTextProperty::DocumentStrings}, std::pair{7, RichTextProperty::DocumentParameters}}) {
        const QStringList lines = root.property(property).toStringList();
        if (lines.isEmpty())
            continue;
        out += "-9 " + QByteArray::number(lines.size()) + " 0 0 0 0 " + QByteArray::number(id) + "\r\n";
        for (const QString &line : lines)
            out += encodeSpecialString(line, m_utf8) + "\r\n";
    }
    // A stored layout block is written back byte for byte; only a document without one gets the
    // default.
    const QByteArray layout = root.property(RichTextProperty::LayoutBlock).toByteArray();
    appendDocProperty(out, 3, QByteArray(), layout.isEmpty() ? defaultLayout() : layout);
    return out;
}

QByteArray RvfWriter::specialString(const QString &text)
{
    bool lossy = false;
    // The Windows-1252 bytes are computed only to learn whether characters would be lost, and are
    // then discarded.
    encodeWindows1252(text, &lossy);
    // The flag only ever turns on, so one string outside Windows-1252 anywhere in the document
    // forces the UTF-8 retry.
    m_lossy = m_lossy || lossy;
    return encodeSpecialString(text, m_utf8);
}

QByteArray RvfWriter::tagToken(const QString &tag)
{
    // An empty tag is written as the bare token 0.
    return tag.isEmpty() ? QByteArray("0") : quote(specialString(tag));
}

int RvfWriter::textStyle(const QTextCharFormat &format)
{
    RvfTextStyle style = styleFromCharFormat(format, m_document.defaultFont());
    // The flag is set before the comparison, so it takes part in equality and every collected text
    // style carries it.
    style.unicode = true;
    // A linear search returns the first equal entry, so equal formats share one index and indices
    // follow order of first use.
    for (size_t index = 0; index < m_styles.text.size(); ++index) {
        if (m_styles.text[index] == style)
            return int(index);
    }
    m_styles.text.push_back(style);
    return int(m_styles.text.size() - 1);
}

int RvfWriter::paraStyle(const QTextBlockFormat &format)
{
    const RvfParaStyle style = styleFromBlockFormat(format);
    for (size_t index = 0; index < m_styles.paragraphs.size(); ++index) {
        if (m_styles.paragraphs[index] == style)
            return int(index);
    }
    m_styles.paragraphs.push_back(style);
    return int(m_styles.paragraphs.size() - 1);
}

int RvfWriter::listStyle(int qtStyle)
{
    // Each Qt list style maps to a single RVF list style per pass; writeDocument clears this
    // cache.
    const auto found = m_listStyleOfQtStyle.constFind(qtStyle);
    if (found != m_listStyleOfQtStyle.constEnd())
        return found.value();
    int type = 0;
    switch (qtStyle) {
    case QTextListFormat::ListDecimal:
        type = 3;
        break;
    case QTextListFormat::ListLowerAlpha:
        type = 4;
        break;
    case QTextListFormat::ListUpperAlpha:
        type = 5;
        break;
    case QTextListFormat::ListLowerRoman:
        type = 6;
        break;
    case QTextListFormat::ListUpperRoman:
        type = 7;
        break;
    // Any other Qt style, such as disc, circle or square, keeps type 0.
    default:
        break;
    }
    RvfListStyle style;
    // Builds nine levels whose amounts grow by 24 per level. Level 2, for example, gets {type, 1,
    // 72, -12, 48}.
    for (int level = 0; level < 9; ++level)
        style.levels.push_back({type, 1, 24 * (level + 1), -12, 24 * level});
    m_styles.lists.push_back(style);
    const int index = int(m_styles.lists.size() - 1);
    m_listStyleOfQtStyle.insert(qtStyle, index);
    return index;
}

} // namespace Lesloper
