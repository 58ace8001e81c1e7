#include "richtext/rtf/rtfwriter.h"

#include "document/windows1252.h"
#include "richtext/pictures.h"
#include "richtext/richtext.h"
#include "richtext/richtextproperties.h"
#include "richtext/rtf/rtffield.h"
#include "richtext/structuralblock.h"

#include <QFont>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cmath>

namespace Lesloper {

namespace {

// Converts pixels to twips at 15 per pixel, rounded: 10.4 px gives 156.
QByteArray twips(qreal pixels)
{
    return QByteArray::number(std::lround(pixels * 15));
}

// Writes hex text in lines of 128 digits, each after a CRLF: 100 bytes give 200 digits, written as
// lines of 128 and 72.
QByteArray hexLines(const QByteArray &bytes)
{
    QByteArray hex = bytes.toHex();
    QByteArray out;
    out.reserve(hex.size() + hex.size() / 128 + 2);
    for (qsizetype start = 0; start < hex.size(); start += 128)
        out += "\r\n" + hex.mid(start, 128);
    return out;
}

} // namespace

QByteArray writeRtf(const QTextDocument &document)
{
    return RtfWriter(document).write();
}

QByteArray RtfWriter::write()
{
    m_fonts.clear();
    m_colors.clear();
    // Font 0 is registered first so that it matches \deff0 in the header; Arial is used when the
    // default font names no family.
    fontIndex(m_document.defaultFont().family().isEmpty() ? QStringLiteral("Arial")
                                                          : m_document.defaultFont().family());
    QByteArray body;
    const QTextFrame *root = m_document.rootFrame();
    writeFrame(root->begin(), root->end(), false, body);
    // The last paragraph goes without \par, as word processors write it; a line has no text, and without its
    // \par its border would apply to nothing.
    if (m_blockPending &&
        m_document.lastBlock().blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        body += "\\par";
    // The header is built last but placed first, because it needs the fonts and colours the body
    // collected.
    return header() + body + "\r\n}\r\n";
}

QByteArray RtfWriter::header() const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\r\n{\\fonttbl";
    for (qsizetype index = 0; index < m_fonts.size(); ++index)
        out += "{\\f" + QByteArray::number(index) + "\\fnil\\fcharset0 " +
               escaped(QString(m_fonts[index]).remove(u';')) + ";}"; // a semicolon ends the name
    // The lone semicolon is the automatic colour at index 0.
    out += "}\r\n{\\colortbl ;";
    for (const QColor &color : m_colors)
        out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) + "\\blue" +
               QByteArray::number(color.blue()) + ';';
    out += "}\r\n{\\*\\generator Lesloper;}\\viewkind4\r\n";
    return out;
}

int RtfWriter::fontIndex(const QString &family)
{
    qsizetype index = m_fonts.indexOf(family);
    if (index < 0) {
        m_fonts.append(family);
        index = m_fonts.size() - 1;
    }
    return int(index);
}

int RtfWriter::colorIndex(const QColor &color)
{
    // Colours are converted to RGB before comparing, so the same colour given in another colour
    // spec shares one entry.
    const QColor opaque = color.toRgb();
    qsizetype index = m_colors.indexOf(opaque);
    if (index < 0) {
        m_colors.append(opaque);
        index = m_colors.size() - 1;
    }
    return int(index + 1); // entry 0 is the automatic colour
}

QByteArray RtfWriter::escaped(const QString &text) const
{
    QByteArray out;
    out.reserve(text.size() + 8);
    for (QChar ch : text) {
        const char16_t unit = ch.unicode();
        if (unit == u'\\' || unit == u'{' || unit == u'}') {
            out += '\\';
            out += char(unit);
        } else if (unit == u'\t') {
            out += "\\tab ";
        } else if (unit == QChar::LineSeparator) {
            out += "\\line ";
        } else if (unit == QChar::Nbsp) {
            out += "\\~";
        } else if (unit >= 0x20 && unit < 0x80) {
            out += char(unit);
        } else if (unit < 0x20) {
            continue; // control characters have no place in RTF text
        } else {
            bool lossy = false;
            const QByteArray ansi = encodeWindows1252(QString(ch), &lossy);
            if (!lossy) {
                out += "\\'" + ansi.toHex();
            } else {
                out += "\\u" + QByteArray::number(qint16(unit)) + '?';
            }
        }
    }
    return out;
}

void RtfWriter::writeFrame(QTextFrame::iterator begin, QTextFrame::iterator end, bool inTable, QByteArray &out)
{
    for (QTextFrame::iterator it = begin; it != end && !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            auto *table = qobject_cast<QTextTable *>(frame);
            if (table && !inTable)
                writeTable(table, out);
            else if (table) // a table inside a cell is flattened into that cell
                for (int index = 0; index < table->rows() * table->columns(); ++index) {
                    const QTextTableCell cell = table->cellAt(index / table->columns(), index % table->columns());
                    if (cell.row() * table->columns() + cell.column() == index)
                        writeFrame(cell.begin(), cell.end(), true, out);
                }
            else
                writeFrame(frame->begin(), frame->end(), inTable, out);
        } else if (!isStructuralBlock(it, begin, end)) {
            writeBlock(it.currentBlock(), inTable, out);
        }
    }
}

QByteArray RtfWriter::paragraphProperties(const QTextBlock &block, bool inTable)
{
    const QTextBlockFormat format = block.blockFormat();
    QByteArray out = "\\pard";
    if (inTable)
        out += "\\intbl";
    const Qt::Alignment alignment = format.alignment();
    // Centre is tested before right and justify; anything else is written as left-aligned.
    out += alignment & Qt::AlignHCenter   ? "\\qc"
           : alignment & Qt::AlignRight   ? "\\qr"
           : alignment & Qt::AlignJustify ? "\\qj"
                                          : "\\ql";
    // Margins, first-line indent and spacing are always written, even when zero, since \pard has
    // reset them.
    out += "\\li" + twips(format.leftMargin()) + "\\ri" + twips(format.rightMargin()) + "\\fi" +
           twips(format.textIndent()) + "\\sb" + twips(format.topMargin()) + "\\sa" + twips(format.bottomMargin());
    for (const QTextOption::Tab &tab : format.tabPositions())
        out += QByteArray(tab.type == QTextOption::RightTab    ? "\\tqr"
                          : tab.type == QTextOption::CenterTab ? "\\tqc"
                                                               : "") +
               "\\tx" + twips(tab.position);
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        out += "\\pagebb";
    if (format.hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        out += "\\brdrb\\brdrs\\brdrw10\\brsp20";
    // A list item gets a {\pntext} group with the visible marker and a starred \pn group with the
    // numbering; the reader skips pntext and takes the numbering from \pn.
    if (const QTextList *list = block.textList()) {
        const QTextListFormat::Style style = list->format().style();
        static const std::pair<QTextListFormat::Style, const char *> numbered[] = {
            {QTextListFormat::ListDecimal, "\\pndec"},
            {QTextListFormat::ListLowerAlpha, "\\pnlcltr"},
            {QTextListFormat::ListUpperAlpha, "\\pnucltr"},
            {QTextListFormat::ListLowerRoman, "\\pnlcrm"},
            {QTextListFormat::ListUpperRoman, "\\pnucrm"}};
        QByteArray kind = "\\pnlvlblt\\pnf0{\\pntxtb\\'b7}";
        for (const auto &[numberedStyle, word] : numbered) {
            if (style == numberedStyle)
                kind = QByteArray("\\pnlvlbody") + word + "\\pnstart1{\\pntxta.}";
        }
        const QByteArray marker =
            kind.startsWith("\\pnlvlblt") ? QByteArray("\\'b7") : QByteArray::number(list->itemNumber(block) + 1) + '.';
        out += "{\\pntext " + marker + "\\tab}{\\*\\pn" + kind + "\\pnindent360}";
    }
    return out;
}

void RtfWriter::writeBlock(const QTextBlock &block, bool inTable, QByteArray &out)
{
    // The previous paragraph's \par is written only now that another paragraph follows.
    if (m_blockPending)
        out += "\\par\r\n";
    // The first block of a table cell carries the cell's format in its character format: no highlight from it.
    QTextCharFormat mark = block.charFormat();
    mark.clearBackground();
    out += paragraphProperties(block, inTable) + "\\plain" + characterProperties(mark) + ' ';
    for (auto it = block.begin(); !it.atEnd(); ++it)
        writeFragment(it.fragment().text(), it.fragment().charFormat(), out);
    m_blockPending = true;
}

QByteArray RtfWriter::characterProperties(const QTextCharFormat &format)
{
    const QStringList families = format.fontFamilies().toStringList();
    const QFont defaultFont = m_document.defaultFont();
    // A format naming no family uses font 0.
    const QString family = families.value(0).isEmpty() ? m_fonts.first() : families.first();
    qreal points = format.fontPointSize() > 0 ? format.fontPointSize() : defaultFont.pointSizeF();
    if (points <= 0)
        points = 10;
    // \fs counts half-points, so 11 pt gives 22; a size of zero or less falls back to the default
    // font's size, then to 10 pt.
    QByteArray out =
        "\\f" + QByteArray::number(fontIndex(family)) + "\\fs" + QByteArray::number(std::lround(points * 2));
    if (format.fontWeight() >= QFont::DemiBold)
        out += "\\b";
    if (format.fontItalic())
        out += "\\i";
    if (format.fontUnderline())
        out += "\\ul";
    if (format.fontStrikeOut())
        out += "\\strike";
    if (format.foreground().style() != Qt::NoBrush)
        out += "\\cf" + QByteArray::number(colorIndex(format.foreground().color()));
    if (format.background().style() != Qt::NoBrush)
        out += "\\chcbpat" + QByteArray::number(colorIndex(format.background().color()));
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        out += "\\super";
    else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        out += "\\sub";
    return out;
}

void RtfWriter::writeFragment(const QString &text, const QTextCharFormat &format, QByteArray &out)
{
    const bool link = format.isAnchor() && !format.anchorHref().isEmpty();
    // A link wraps the fragment in a hyperlink field whose result group holds the text; the reader
    // turns that field back into an anchor.
    if (link)
        out += "{\\field{\\*\\fldinst{" + escaped(hyperlinkInstruction(format.anchorHref())) + "}}{\\fldrslt";
    out += "{" + characterProperties(format) + ' ';
    if (format.isImageFormat()) {
        // Each object replacement character stands for one picture of this format, so the picture
        // is written once per character.
        for (qsizetype count = text.count(QChar::ObjectReplacementCharacter); count > 0; --count)
            writePicture(format.toImageFormat(), out);
    } else {
        out += escaped(text);
    }
    out += '}';
    if (link)
        out += "}}";
}

void RtfWriter::writePicture(const QTextImageFormat &format, QByteArray &out)
{
    QByteArray bytes = pictureBytes(format, m_document, "PNG");
    QByteArray kind = "\\pngblip";
    // Stored bytes of a kind not handled here are replaced by a PNG of the picture as shown.
    switch (pictureKind(bytes)) {
    case PictureKind::Jpeg:
        kind = "\\jpegblip";
        break;
    case PictureKind::Png:
        break;
    case PictureKind::Emf:
        kind = "\\emfblip";
        break;
    case PictureKind::Wmf:
        kind = "\\wmetafile8";
        bytes = bytes.mid(22); // RTF holds the metafile without its placeable header
        break;
    default: { // other kinds as the picture we show
        QTextImageFormat shown = format;
        shown.clearProperty(RichTextProperty::PictureBytes);
        bytes = pictureBytes(shown, m_document, "PNG");
    }
    }
    // Missing sizes default to 32 pixels. \picw and \pich are given in pixels, the goal sizes in
    // twips.
    const qreal width = format.width() > 0 ? format.width() : 32;
    const qreal height = format.height() > 0 ? format.height() : 32;
    out += "{\\pict" + kind + "\\picw" + QByteArray::number(std::lround(width)) + "\\pich" +
           QByteArray::number(std::lround(height)) + "\\picwgoal" + twips(width) + "\\pichgoal" + twips(height) +
           hexLines(bytes) + "}";
}

void RtfWriter::writeTable(QTextTable *table, QByteArray &out)
{
    // The open paragraph ends before the table. Each \cell ends its own paragraph, so no paragraph
    // is pending after a cell.
    if (m_blockPending)
        out += "\\par\r\n";
    m_blockPending = false;
    const int columns = table->columns();
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    for (int row = 0; row < table->rows(); ++row) {
        QByteArray rowHeader = "\\trowd\\trgaph30";
        qint64 edge = 0;
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            const QTextLength width = widths.value(column);
            // Edges are cumulative: fixed widths convert to twips, and other columns share 9000
            // twips, so three such columns give edges of 3000, 6000 and 9000.
            edge += width.type() == QTextLength::FixedLength ? std::lround(width.rawValue() * 15) : 9000 / columns;
            // At a position covered by a spanning cell, a differing column marks it as merged with
            // the cell to its left, otherwise with the cell above; the first cell of a vertical
            // span gets \clvmgf.
            if (cell.row() != row || cell.column() != column)
                rowHeader += cell.column() != column ? "\\clmrg" : "\\clvmrg";
            else if (cell.rowSpan() > 1)
                rowHeader += "\\clvmgf";
            const QBrush background = cell.format().background();
            if (background.style() != Qt::NoBrush)
                rowHeader += "\\clcbpat" + QByteArray::number(colorIndex(background.color()));
            rowHeader +=
                "\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx" + QByteArray::number(edge);
        }
        out += rowHeader + "\r\n";
        for (int column = 0; column < columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() == row && cell.column() == column)
                writeFrame(cell.begin(), cell.end(), true, out);
            else
                out += "\\pard\\intbl";
            out += "\\cell\r\n";
            m_blockPending = false;
        }
        out += "\\row\r\n";
    }
    // The \pard after the last row ends the table-paragraph properties for whatever follows.
    out += "\\pard";
}

} // namespace Lesloper
