/*
 * Turns RTF state into document content. addBytes routes raw bytes by destination, flushBytes
 * decodes them in the current font's code page, and addText either feeds the font table or field
 * instruction or collects a run of body text in one character format; flushText inserts that run,
 * opening a paragraph on demand. ensureParagraph and endParagraph apply the group's paragraph and
 * list settings around each paragraph, while charWord and paraWord update that state. The finish
 * functions complete font, colour, field and picture entries when their groups close or their
 * separators appear.
 */
#include "richtext/codepage.h"
#include "richtext/pictures.h"
#include "richtext/rtffield.h"
#include "richtext/rtfreader.h"

#include <QFont>
#include <QTextDocument>
#include <QTextList>

namespace Lesloper {

namespace {

// RTF measures in twips; our documents in 96-dpi pixels.
qreal pixels(int twips)
{
    // 1440 twips per inch over 96 pixels per inch gives 15 twips per pixel, so \li720 becomes a
    // 48-pixel margin.
    return twips / 15.0;
}

} // namespace

void RtfReader::addBytes(const QByteArray &bytes)
{
    switch (m_stack.back().destination) {
    // Body text, font names and field instructions all wait as bytes and are decoded the same way.
    case Destination::Text:
    case Destination::FontTable:
    case Destination::FieldInstruction:
        m_bytes += bytes;
        break;
    case Destination::ColorTable:
        for (char byte : bytes) {
            // Only ';' matters in the colour table: each one closes an entry, so the leading ';'
            // in {\colortbl;...} makes entry 0 automatic.
            if (byte == ';')
                finishColorEntry();
        }
        break;
    case Destination::Pict:
        for (char byte : bytes) {
            // Picture hex keeps only hex digits, so line breaks inside the data are dropped.
            if ((byte >= '0' && byte <= '9') || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F'))
                m_pictureHex += byte;
        }
        break;
    default:
        break;
    }
}

int RtfReader::codePage() const
{
    // Uses the current font, or \deff when none is set; a font without its own code page falls
    // back to \ansicpg, or 1252 when that is absent.
    const int font = m_stack.back().chars.font >= 0 ? m_stack.back().chars.font : m_defaultFont;
    const auto found = m_fonts.constFind(font);
    return found != m_fonts.constEnd() && found->codePage > 0 ? found->codePage : m_defaultCodePage;
}

void RtfReader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QByteArray bytes = m_bytes;
    m_bytes.clear();
    // Font names are decoded with the document code page, not the current font's.
    addText(
        decodeCodePage(bytes, m_stack.back().destination == Destination::FontTable ? m_defaultCodePage : codePage()));
}

void RtfReader::addText(const QString &text)
{
    if (m_stack.size() <= 1)
        return; // outside the document's group
    State &state = m_stack.back();
    switch (state.destination) {
    case Destination::FontTable:
        for (QChar ch : text) {
            // A ';' ends a font entry; every other character belongs to its name.
            if (ch == u';')
                finishFontEntry();
            else
                m_fontName += ch;
        }
        return;
    case Destination::FieldInstruction:
        m_fieldInstruction += text;
        return;
    case Destination::Text:
        break;
    default:
        return;
    }
    // Hidden text from \v is dropped.
    if (state.chars.hidden)
        return;
    const QTextCharFormat format = charFormat();
    // A format change ends the pending run: a bold "a" followed by a plain "b" gives two
    // insertions.
    if (!m_text.isEmpty() && format != m_textFormat)
        flushText();
    m_textFormat = format;
    m_text += text;
}

void RtfReader::flushText()
{
    if (m_text.isEmpty())
        return;
    // Paragraphs open lazily, so groups without text add no empty paragraph.
    ensureParagraph();
    builder().insertText(m_text, m_textFormat);
    m_text.clear();
}

QTextCharFormat RtfReader::charFormat() const
{
    const State &state = m_stack.back();
    const CharState &chars = state.chars;
    QTextCharFormat format;
    const QString family = m_fonts.value(chars.font >= 0 ? chars.font : m_defaultFont).name;
    if (!family.isEmpty())
        format.setFontFamilies(QStringList{family});
    // Half-points are clamped to 1..3276, so sizes run from 0.5 to 1638 pt; \fs24 gives 12 pt.
    format.setFontPointSize(qBound(1, chars.halfPoints, 3276) / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strikeOut);
    // QList::value yields an invalid colour for an index past the table, so such indexes, like
    // index 0, leave the colour unset.
    const QColor foreground = m_colors.value(chars.foreground);
    if (chars.foreground > 0 && foreground.isValid())
        format.setForeground(foreground);
    const QColor background = m_colors.value(chars.background);
    if (chars.background > 0 && background.isValid())
        format.setBackground(background);
    if (chars.verticalAlignment != 0)
        format.setVerticalAlignment(chars.verticalAlignment == 1 ? QTextCharFormat::AlignSubScript
                                                                 : QTextCharFormat::AlignSuperScript);
    // Text inside a field result carries the field's hyperlink.
    if (!state.linkTarget.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(state.linkTarget);
    }
    return format;
}

QTextBlockFormat RtfReader::blockFormat() const
{
    const ParaState &para = m_stack.back().para;
    QTextBlockFormat format;
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    // The index is clamped so any alignment value stays inside the table.
    format.setAlignment(alignments[qBound(0, para.alignment, 3)]);
    format.setLeftMargin(pixels(para.leftIndent));
    format.setRightMargin(pixels(para.rightIndent));
    format.setTextIndent(pixels(para.firstIndent));
    format.setTopMargin(pixels(para.spaceBefore));
    format.setBottomMargin(pixels(para.spaceAfter));
    if (!para.tabs.isEmpty())
        format.setTabPositions(para.tabs);
    if (para.pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

void RtfReader::ensureParagraph()
{
    ParaState &para = m_stack.back().para;
    // The table is entered or left before the paragraph starts, so the paragraph lands in the
    // right builder.
    if (para.inTable && !m_cell)
        enterTableCell();
    else if (!para.inTable && m_table)
        leaveTable();
    if (m_paragraphOpen)
        return;
    builder().startParagraph(blockFormat());
    m_paragraphOpen = true;
    // The page break belongs to this paragraph only.
    para.pageBreakBefore = false;
    // Lists are applied after the block exists, because the list attaches to the cursor's block.
    applyList();
}

void RtfReader::endParagraph()
{
    flushText();
    // A \par with no text still produces an empty paragraph.
    ensureParagraph();
    // Paragraph properties may come anywhere before the \par that ends the paragraph.
    QTextBlockFormat format = blockFormat();
    // A break asked for after the paragraph began is not merged here; it stays pending for the
    // next paragraph.
    format.clearProperty(QTextFormat::PageBreakPolicy);
    // An empty paragraph with only a bottom border is how RTF draws a horizontal line.
    if (m_stack.back().para.bottomBorder && builder().cursor().block().length() <= 1)
        format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth,
                           QTextLength(QTextLength::PercentageLength, 100));
    builder().cursor().mergeBlockFormat(format);
    builder().insertText(QString(), charFormat());
    m_paragraphOpen = false;
}

void RtfReader::applyList()
{
    const ParaState &para = m_stack.back().para;
    int style = para.pnStyle;
    // The key tags its source at bit 40: 2 for a \pn style, 1 for an \ls override, so \ls3\ilvl1
    // gives (1<<40)|(3<<8)|1.
    qint64 key = (qint64(2) << 40) | qint64(style);
    if (para.listOverride > 0) {
        const QList<int> levels = m_listLevels.value(m_listOfOverride.value(para.listOverride));
        // A missing override, list or level gives 23, which like any unmapped number becomes a
        // bullet.
        const int nfc = levels.value(para.listLevel, 23);
        style = nfc == 0   ? QTextListFormat::ListDecimal
                : nfc == 1 ? QTextListFormat::ListUpperRoman
                : nfc == 2 ? QTextListFormat::ListLowerRoman
                : nfc == 3 ? QTextListFormat::ListUpperAlpha
                : nfc == 4 ? QTextListFormat::ListLowerAlpha
                           : QTextListFormat::ListDisc;
        key = (qint64(1) << 40) | (qint64(para.listOverride) << 8) | qint64(para.listLevel & 0xFF);
    }
    // With no style the paragraph is not in a list, and forgetting m_list makes the next list
    // paragraph start a new list.
    if (style == 0) {
        m_list = nullptr;
        return;
    }
    QTextCursor &cursor = builder().cursor();
    // Consecutive paragraphs with the same key join one list so numbering continues; m_list is
    // null again if Qt has deleted the list.
    if (m_list && m_listKey == key) {
        if (cursor.block().textList() != m_list)
            m_list->add(cursor.block());
        return;
    }
    QTextListFormat format;
    format.setStyle(QTextListFormat::Style(style));
    // The indent is the level plus one, 1..9.
    format.setIndent(qBound(0, para.listLevel, 8) + 1);
    m_list = cursor.createList(format);
    m_listKey = key;
}

bool RtfReader::charWord(const QByteArray &word, bool hasParameter, int parameter)
{
    CharState &chars = m_stack.back().chars;
    // A bare word or a nonzero parameter switches on: \b and \b1 set bold, \b0 clears it.
    const bool on = !hasParameter || parameter != 0;
    if (word == "plain")
        chars = CharState();
    else if (word == "b")
        chars.bold = on;
    else if (word == "i")
        chars.italic = on;
    else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "ulwave" || word == "uldash" ||
             word == "ulth" || word == "ulhwave")
        chars.underline = on;
    else if (word == "ulnone")
        chars.underline = false;
    else if (word == "strike" || word == "striked")
        chars.strikeOut = on;
    else if (word == "v")
        chars.hidden = on;
    else if (word == "f")
        chars.font = parameter;
    else if (word == "fs")
        chars.halfPoints = hasParameter ? parameter : 24;
    else if (word == "cf")
        chars.foreground = parameter;
    else if (word == "cb" || word == "highlight" || word == "chcbpat")
        chars.background = parameter;
    else if (word == "super")
        chars.verticalAlignment = 2;
    else if (word == "sub")
        chars.verticalAlignment = 1;
    else if (word == "nosupersub")
        chars.verticalAlignment = 0;
    else
        return false;
    return true;
}

bool RtfReader::paraWord(const QByteArray &word, bool hasParameter, int parameter)
{
    ParaState &para = m_stack.back().para;
    // Every parameter is clamped to ±200000 twips before use.
    const int twips = qBound(-200000, parameter, 200000);
    if (word == "pard") {
        // \pard keeps a pending page break, so \page followed by \pard still breaks before the
        // next paragraph.
        const bool pageBreak = para.pageBreakBefore;
        para = ParaState();
        para.pageBreakBefore = pageBreak;
    } else if (word == "ql" || word == "qr" || word == "qc" || word == "qj" || word == "qd") {
        // \qd is treated as justify.
        para.alignment = word == "qr" ? 1 : word == "qc" ? 2 : word == "ql" ? 0 : 3;
    } else if (word == "li" || word == "lin") {
        para.leftIndent = twips;
    } else if (word == "ri" || word == "rin") {
        para.rightIndent = twips;
    } else if (word == "fi") {
        para.firstIndent = twips;
    } else if (word == "sb") {
        para.spaceBefore = twips;
    } else if (word == "sa") {
        para.spaceAfter = twips;
    } else if (word == "tqr" || word == "tqc") {
        // A tab type applies only to the next \tx or \tb, after which it reverts to left.
        para.nextTabType = word == "tqr" ? QTextOption::RightTab : QTextOption::CenterTab;
    } else if (word == "tx" || word == "tb") {
        // At most 64 tab stops are kept.
        if (para.tabs.size() < 64)
            para.tabs.append(QTextOption::Tab(pixels(twips), para.nextTabType));
        para.nextTabType = QTextOption::LeftTab;
    } else if (word == "intbl") {
        para.inTable = true;
    } else if (word == "itap") {
        // \itap0 leaves the table; a positive depth or a bare \itap marks table text.
        para.inTable = !hasParameter || parameter > 0;
    } else if (word == "ls") {
        para.listOverride = parameter;
    } else if (word == "ilvl") {
        para.listLevel = qBound(0, parameter, 8);
    } else if (word == "brdrb") {
        para.bottomBorder = true;
    } else if (word == "pagebb") {
        para.pageBreakBefore = true;
    } else {
        return false;
    }
    return true;
}

void RtfReader::finishFontEntry()
{
    // A blank name does not replace a stored one; the buffer is cleared for the next entry either
    // way.
    if (m_fontEntry >= 0 && !m_fontName.trimmed().isEmpty())
        m_fonts[m_fontEntry].name = m_fontName.trimmed();
    m_fontName.clear();
}

void RtfReader::finishColorEntry()
{
    // At most 4096 entries are kept, and an entry with no component becomes an invalid colour,
    // which charFormat treats as automatic; in {\colortbl;\red255\green0\blue0;} entry 1 is red.
    if (m_colors.size() < 4096)
        m_colors.append(m_colorEntrySet ? m_colorEntry : QColor());
    // The next entry starts from black, so components it does not mention are 0.
    m_colorEntry = QColor(0, 0, 0);
    m_colorEntrySet = false;
}

void RtfReader::finishFieldInstruction()
{
    const std::optional<QString> target = hyperlinkTarget(m_fieldInstruction);
    // After the pop this is the \field group, so the \fldrslt group opened next inherits the
    // target.
    State &field = m_stack.back();
    field.fieldHasTarget = target.has_value();
    field.fieldTarget = target.value_or(QString());
}

void RtfReader::finishPicture()
{
    // Data from \bin takes precedence over hex, and an odd trailing hex digit is dropped.
    QByteArray bytes = m_pictureBinary;
    if (bytes.isEmpty())
        bytes = QByteArray::fromHex(m_pictureHex.left(m_pictureHex.size() & ~qsizetype(1)));
    // The parent is now on top; a picture whose enclosing group is not body text is discarded.
    if (bytes.isEmpty() || m_stack.back().destination != Destination::Text)
        return;
    if (m_pictureKind == "dibitmap")
        bytes = bitmapFileFromDib(bytes);
    // Goal twips times scale: \picwgoal1500 with \picscalex50 gives 100 px at 50%, so 50 px.
    const QSize size(qRound(pixels(m_pictureGoal[0]) * m_pictureScale[0] / 100.0),
                     qRound(pixels(m_pictureGoal[1]) * m_pictureScale[1] / 100.0));
    flushText();
    ensureParagraph();
    // A zero dimension passes QSize() instead of a partial size.
    QTextImageFormat format = pictureFormat(m_document, bytes, size.isEmpty() ? QSize() : size);
    const QString &target = m_stack.back().linkTarget;
    if (!target.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(target);
    }
    builder().insertObject(format);
}

} // namespace Lesloper
