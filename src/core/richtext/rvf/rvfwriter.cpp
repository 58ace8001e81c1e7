/*
 * Turns a QTextDocument into an RVF byte stream: a version line, the document records (background,
 * the three style collections, optional string lists, layout), and then the items. Styles are
 * collected while the items are written. For that reason writeDocument produces the items first
 * and builds the records that list the styles afterwards, yet places those records ahead of the
 * items. Text and paragraph styles are shared by equality, and list styles are cached per Qt list
 * style. When a special string cannot be held in Windows-1252, the whole document is written again
 * with UTF-8 special strings.
 */
#include "richtext/rvf/rvfwriter.h"

#include "document/windows1252.h"
#include "richtext/richtextproperties.h"
#include "richtext/rvf/rvfformats.h"
#include "richtext/rvf/rvfheader.h"

#include <QTextDocument>
#include <QTextList>

namespace Lesloper {

namespace {

void appendDocProperty(QByteArray &out, int id, const QByteArray &nameLine, const QByteArray &data)
{
    // The record has two lines: the name line and the binary data.
    out += headerNumbers({RvfRecord::DocProperty, 2, 0, 0, RvfReadType::Binary, 0, id}) + "\r\n" + nameLine + "\r\n";
    appendRvfBinary(out, data);
}

// Margins of 5 pixels, no width limits, no text direction: what a fresh editor saves.
QByteArray defaultLayout()
{
    // Eight little-endian 32-bit values and a trailing zero byte, 33 bytes in all.
    QByteArray layout;
    for (qint32 value : {0, 25, 5, 5, 5, 5, 0, 0}) {
        for (int shift = 0; shift < 32; shift += 8)
            layout.append(char((value >> shift) & 0xFF));
    }
    layout.append(char(0));
    return layout;
}

// A single empty block with no list and no format properties counts as blank. An empty paragraph
// that carries, say, a bold char format is still written.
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
    // m_lossy is known only after a full pass. Since m_utf8 is then set, there are at most two
    // passes.
    if (m_lossy && !m_utf8) { // a tag or name needs more than Windows-1252: write UTF-8 special strings
        m_utf8 = true;
        bytes = writeDocument();
    }
    return bytes;
}

QByteArray RvfWriter::writeDocument()
{
    // Cleared so the second pass starts its style indices from 0 rather than after the first
    // pass's styles.
    m_styles = RvfStyleSheet();
    m_listStyleOfQtStyle.clear();
    const QTextFrame *root = m_document.rootFrame();
    const QByteArray items = writeFrame(root->begin(), root->end());
    // At least one text style and one paragraph style are always written.
    if (m_styles.text.empty())
        m_styles.text.push_back(RvfTextStyle());
    if (m_styles.paragraphs.empty())
        m_styles.paragraphs.push_back(RvfParaStyle());
    // Styles collected while writing the items come before those items in the stream.
    return versionLine(version()) + documentRecords() + items;
}

QByteArray RvfWriter::documentRecords() const
{
    QByteArray out;
    const QTextFrameFormat root = m_document.rootFrame()->frameFormat();
    // Without a background brush the colour is TColor::None.
    const qint64 color =
        root.background().style() != Qt::NoBrush ? tcolorFromColor(root.background().color()) : TColor::None;
    const QByteArray image = root.property(RichTextProperty::BackgroundImage).toByteArray();
    // With no image the background record has no lines. With an image it has two: the class name
    // and the binary.
    if (image.isEmpty()) {
        out += headerNumbers({RvfRecord::Background, 0, -1, 0, RvfReadType::Text, 0, 0, color}) + "\r\n";
    } else {
        const int style = root.intProperty(RichTextProperty::BackgroundStyle);
        out += headerNumbers({RvfRecord::Background, 2, 0, 0, RvfReadType::Binary, 0, style, color}) + "\r\n";
        out += root.stringProperty(RichTextProperty::BackgroundClass).toLatin1() + "\r\n";
        appendRvfBinary(out, image);
    }
    appendDocProperty(out, RvfDocProperty::TextStyles, "RVStyle1", textStylesCollection(m_styles.text));
    appendDocProperty(out, RvfDocProperty::ParagraphStyles, "RVStyle1", paraStylesCollection(m_styles.paragraphs));
    appendDocProperty(out, RvfDocProperty::ListStyles, "RVStyle1", listStylesCollection(m_styles.lists));
    // Each list is written line by line as special strings. An empty list writes no record.
    for (const auto &[id, property] :
         {std::pair{RvfDocProperty::PropertyStrings, RichTextProperty::DocumentStrings},
          std::pair{RvfDocProperty::DocumentParameters, RichTextProperty::DocumentParameters}}) {
        const QStringList lines = root.property(property).toStringList();
        if (lines.isEmpty())
            continue;
        out += headerNumbers({RvfRecord::DocProperty, lines.size(), 0, 0, RvfReadType::Text, 0, id}) + "\r\n";
        for (const QString &line : lines)
            out += encodeSpecialString(line, m_utf8) + "\r\n";
    }
    const QByteArray layout = root.property(RichTextProperty::LayoutBlock).toByteArray();
    // A stored layout block is written back; without one the default is used.
    appendDocProperty(out, RvfDocProperty::Layout, QByteArray(), layout.isEmpty() ? defaultLayout() : layout);
    return out;
}

// RVF 1.3; the third number says the special strings are UTF-8.
RvfVersion RvfWriter::version() const
{
    return {1, 3, m_utf8 ? 1 : 0};
}

QByteArray RvfWriter::specialString(const QString &text)
{
    // The encoded result is discarded; only the loss flag is kept, and once set it stays set for
    // the pass.
    bool lossy = false;
    encodeWindows1252(text, &lossy);
    m_lossy = m_lossy || lossy;
    return encodeSpecialString(text, m_utf8);
}

QByteArray RvfWriter::tagToken(const QString &tag)
{
    // An empty tag is written as a bare 0, and any other tag is quoted.
    return tag.isEmpty() ? QByteArray("0") : quote(specialString(tag));
}

int RvfWriter::textStyle(const QTextCharFormat &format)
{
    // Every text style is marked Unicode, because runs are written as UTF-16.
    RvfTextStyle style = styleFromCharFormat(format, m_document.defaultFont());
    style.unicode = true;
    // A linear search, so an equal style reuses the first matching index.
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
    const auto found = m_listStyleOfQtStyle.constFind(qtStyle);
    if (found != m_listStyleOfQtStyle.constEnd())
        return found.value();
    const int type = listTypeFromStyle(QTextListFormat::Style(qtStyle));
    RvfListStyle style;
    // Nine levels, each 24 pixels deeper. Level 2 gets left indent 72, first indent -12 and marker
    // indent 48.
    for (int level = 0; level < 9; ++level)
        style.levels.push_back({type, 1, 24 * (level + 1), -12, 24 * level});
    m_styles.lists.push_back(style);
    const int index = int(m_styles.lists.size() - 1);
    // Lists with the same Qt style share one RVF list style.
    m_listStyleOfQtStyle.insert(qtStyle, index);
    return index;
}

} // namespace Lesloper
