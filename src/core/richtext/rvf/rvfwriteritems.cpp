/*
 * Produces the item records of an RVF document from Qt frames and blocks. Each paragraph becomes a
 * horizontal-line record, or an optional list marker followed by text runs, tabs, checkpoints,
 * pictures and kept objects. paraNo and options carry paragraph continuity between items. The
 * first item of a paragraph gets the paragraph style index, and the items after it get -1 with
 * SameAsPrevious. After a line separator, the next item again takes the paragraph style with the
 * LineBreak option. Tables become a table record whose cells hold nested RVF streams, written
 * recursively through writeFrame and sharing m_styles with the outer document.
 */
#include "richtext/pictures.h"
#include "richtext/richtextproperties.h"
#include "richtext/rvf/rvfformats.h"
#include "richtext/rvf/rvfheader.h"
#include "richtext/rvf/rvftable.h"
#include "richtext/rvf/rvfwriter.h"
#include "richtext/structuralblock.h"

#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <cmath>

namespace Lesloper {

namespace {

// Each UTF-16 unit is written low byte first, so U+00E9 becomes E9 00. A fixed two-byte terminator
// follows.
void appendUtf16Line(QByteArray &out, const QString &text)
{
    for (QChar unit : text) {
        if (unit.isNull())
            continue; // a NUL would end the line early and the rest would be read as records
        out.append(char(unit.unicode() & 0xFF));
        out.append(char(unit.unicode() >> 8));
    }
    out.append("\x29\x20", 2);
}

// A kept class name wins. Otherwise the class comes from the picture bytes, and unrecognised kinds
// are named TBitmap.
QByteArray pictureClass(const QTextImageFormat &format, const QByteArray &bytes)
{
    const QString kept = format.stringProperty(RichTextProperty::PictureClass);
    if (!kept.isEmpty())
        return kept.toLatin1();
    switch (pictureKind(bytes)) {
    case PictureKind::Jpeg:
        return "TJPEGImage";
    case PictureKind::Emf:
    case PictureKind::Wmf:
        return "TMetafile";
    case PictureKind::Icon:
        return "TIcon";
    default:
        return "TBitmap";
    }
}

// A horizontal line is a block carrying Qt's trailing ruler width property.
bool isHorizontalLine(const QTextBlock &block)
{
    return block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
}

} // namespace

// Tables go to writeTable. Other nested frames are flattened into the same item list, and blocks
// that isStructuralBlock picks out are skipped.
QByteArray RvfWriter::writeFrame(QTextFrame::iterator begin, QTextFrame::iterator end)
{
    QByteArray out;
    // Stops at end or when the iterator reports atEnd, whichever comes first.
    for (QTextFrame::iterator it = begin; it != end && !it.atEnd(); ++it) {
        if (QTextFrame *frame = it.currentFrame()) {
            if (auto *table = qobject_cast<QTextTable *>(frame))
                writeTable(table, out);
            else
                out += writeFrame(frame->begin(), frame->end());
        } else if (!isStructuralBlock(it, begin, end)) {
            writeBlock(it.currentBlock(), out);
        }
    }
    return out;
}

void RvfWriter::writeBlock(const QTextBlock &block, QByteArray &out)
{
    const QTextBlockFormat blockFormat = block.blockFormat();
    // A break record takes its colour, style and width from kept properties, falling back to
    // TColor::None and RvfDefaultBreakWidth.
    if (isHorizontalLine(block)) {
        const qint64 color = blockFormat.hasProperty(RichTextProperty::BreakColor)
                                 ? blockFormat.property(RichTextProperty::BreakColor).toLongLong()
                                 : TColor::None;
        const int width = blockFormat.hasProperty(RichTextProperty::BreakWidth)
                              ? blockFormat.intProperty(RichTextProperty::BreakWidth)
                              : RvfDefaultBreakWidth;
        out += headerNumbers({RvfRecord::Break, 0, 0, 0, RvfReadType::Text, 0, color,
                              blockFormat.intProperty(RichTextProperty::BreakStyle), width}) +
               "\r\n";
        return;
    }
    // Kept in a member so writeText can restart a line with this paragraph's style after a line
    // separator.
    m_blockParaNo = paraStyle(blockFormat);
    int paraNo = m_blockParaNo;
    // The page break option goes only on the paragraph's first item.
    int options = blockFormat.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore ? RvfOption::PageBreakBefore : 0;
    // The list marker takes the paragraph style, so all text items continue its paragraph.
    if (block.textList()) {
        writeListMarker(block, paraNo, out);
        paraNo = -1;
        options = RvfOption::SameAsPrevious;
    }
    QTextCharFormat lastFormat = block.charFormat();
    lastFormat.clearBackground(); // in a table cell's first block this is the cell's background
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        // Checkpoints go before the fragment's text, so their names mark where it starts.
        writeCheckpoint(fragment.charFormat(), out);
        writeText(fragment.text(), fragment.charFormat(), paraNo, options, out);
        // The last fragment's format styles a trailing empty item, such as after a block that ends
        // in a line separator.
        lastFormat = fragment.charFormat();
    }
    // An empty paragraph, or a line break that ends one, still needs an item to stand in.
    if (paraNo >= 0)
        writeRun(QString(), {textStyle(lastFormat), QString(), QString()}, paraNo, options, out);
}

// The level comes from the list indent less one, clamped to 0..8: indent 1 gives 0, indent 12
// gives 8, indent 0 gives 0.
void RvfWriter::writeListMarker(const QTextBlock &block, int paraNo, QByteArray &out)
{
    const QTextList *list = block.textList();
    const QTextListFormat format = list->format();
    const int level = qBound(0, format.indent() - 1, 8);
    // Marks the list's first item.
    const bool first = list->itemNumber(block) == 0;
    out += headerNumbers({RvfRecord::ListMarker, 0, paraNo, 0, RvfReadType::Text, 0, listStyle(format.style()), level,
                          1, first ? 1 : 0}) +
           "\r\n";
}

// Splits a run at tabs, line breaks and objects: each becomes an item of its own. paraNo and options hold
// what the next item of the paragraph gets and are updated for the item after.
void RvfWriter::writeText(const QString &text, const QTextCharFormat &format, int &paraNo, int &options,
                          QByteArray &out)
{
    // The link target is taken only from anchors, and the tooltip becomes the run's hint.
    const Run run{textStyle(format), format.isAnchor() ? format.anchorHref() : QString(), format.toolTip()};
    qsizetype start = 0;
    // Runs one past the end so the last run is flushed. For "a\tb" this gives run "a", then a tab
    // record, then run "b" on the final pass.
    for (qsizetype index = 0; index <= text.size(); ++index) {
        const QChar ch = index < text.size() ? text[index] : QChar();
        const bool special = ch == u'\t' || ch == QChar::LineSeparator || ch == QChar::ObjectReplacementCharacter;
        if (index < text.size() && !special)
            continue;
        if (index > start) {
            writeRun(text.mid(start, index - start), run, paraNo, options, out);
            paraNo = -1;
            options = RvfOption::SameAsPrevious;
        }
        start = index + 1;
        // A separator writes no item itself. If it is the block's last character, paraNo stays
        // set, so writeBlock adds an empty run.
        if (ch == QChar::LineSeparator) {
            paraNo = m_blockParaNo;
            options = RvfOption::LineBreak;
            continue;
        }
        // A tab record carries the run's tag token and style number.
        if (ch == u'\t')
            out += headerNumbers({RvfRecord::Tab, 0, paraNo, options, RvfReadType::Text}) + ' ' + tagToken(run.tag) +
                   ' ' + QByteArray::number(run.styleNo) + "\r\n";
        else if (ch == QChar::ObjectReplacementCharacter && format.isImageFormat())
            writeObject(format.toImageFormat(), paraNo, options, out);
        else
            continue;
        paraNo = -1;
        options = RvfOption::SameAsPrevious;
    }
}

void RvfWriter::writeRun(const QString &text, const Run &run, int paraNo, int options, QByteArray &out)
{
    // Every run sets the Unicode option and is followed by one line of text.
    out += headerNumbers({run.styleNo, 1, paraNo, options | RvfOption::Unicode, RvfReadType::Text}) + ' ' +
           tagToken(run.tag);
    if (!run.hint.isEmpty())
        out += ' ' + quote(specialString(run.hint));
    out += "\r\n";
    appendUtf16Line(out, text);
}

void RvfWriter::writeCheckpoint(const QTextCharFormat &format, QByteArray &out)
{
    // One checkpoint record per anchor name, with the name on its own line.
    for (const QString &name : format.anchorNames())
        out += headerNumbers({RvfRecord::Checkpoint, 1, 0, 0, RvfReadType::Text, 0, 0, 0}) + "\r\n" +
               specialString(name) + "\r\n";
}

void RvfWriter::writeObject(const QTextImageFormat &format, int paraNo, int options, QByteArray &out)
{
    // A header with at least five entries marks an object kept from an earlier read. Anything else
    // is written as a picture.
    const QVariantList header = format.property(RichTextProperty::OpaqueHeader).toList();
    if (header.size() < 5) {
        writePicture(format, paraNo, options, out);
        return;
    }
    // Kept verbatim; only its place in the paragraph is ours.
    out += headerNumbers({header[0].toInt(), header[1].toLongLong(), paraNo, options, header[2].toInt()}) + ' ' +
           tagToken(header[3].toString());
    // The extra header tokens are appended as they were stored.
    for (const QVariant &token : header[4].toList())
        out += ' ' + token.toByteArray();
    // The record body is appended as stored, with no line end added.
    out += "\r\n" + format.property(RichTextProperty::OpaqueRecord).toByteArray();
}

void RvfWriter::writePicture(const QTextImageFormat &format, int paraNo, int options, QByteArray &out)
{
    // "BMP" is the format passed to pictureBytes.
    QByteArray bytes = pictureBytes(format, m_document, "BMP");
    const PictureKind kind = pictureKind(bytes);
    const bool oldReadersKnow = kind == PictureKind::Bitmap || kind == PictureKind::Jpeg || kind == PictureKind::Emf ||
                                kind == PictureKind::Wmf || kind == PictureKind::Icon;
    // Drops the stored bytes and asks pictureBytes again.
    if (!oldReadersKnow && !format.hasProperty(RichTextProperty::PictureClass)) {
        // Old readers only know the picture classes they register themselves: anything else goes as a bitmap.
        QTextImageFormat shown = format;
        shown.clearProperty(RichTextProperty::PictureBytes);
        bytes = pictureBytes(shown, m_document, "BMP");
    }
    // The first line is empty and the second is the picture class.
    QList<QByteArray> lines{QByteArray(), pictureClass(format, bytes)};
    for (const QString &extra : format.property(RichTextProperty::PictureExtras).toStringList()) {
        // Width and height are dropped here because they are rewritten from the current size.
        if (!extra.startsWith(QLatin1String("width=")) && !extra.startsWith(QLatin1String("height=")))
            lines.append(extra.toLatin1());
    }
    // Sizes are rounded, so a width of 99.6 is written as 100.
    if (format.width() > 0 && format.height() > 0) {
        lines.append("width=" + QByteArray::number(std::lround(format.width())));
        lines.append("height=" + QByteArray::number(std::lround(format.height())));
    }
    const bool hot = format.isAnchor() && !format.anchorHref().isEmpty();
    const int type = hot ? RvfRecord::HotPicture : RvfRecord::Picture;
    // The line count includes one more for the binary data.
    out += headerNumbers({type, lines.size() + 1, paraNo, options, RvfReadType::Binary}) + ' ' +
           tagToken(hot ? format.anchorHref() : QString()) + ' ' +
           QByteArray::number(format.intProperty(RichTextProperty::PictureVAlign)) + "\r\n";
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    appendRvfBinary(out, bytes);
}

void RvfWriter::writeTable(QTextTable *table, QByteArray &out)
{
    const QTextTableFormat format = table->format();
    RvfTable data;
    data.rows = table->rows();
    data.columns = table->columns();
    // The table border width is used for the cell borders too.
    data.borderWidth = int(std::lround(format.border()));
    data.cellBorderWidth = data.borderWidth;
    data.cellPadding = int(std::lround(format.cellPadding()));
    data.cellSpacing = int(std::lround(format.cellSpacing()));
    data.color =
        format.background().style() != Qt::NoBrush ? tcolorFromColor(format.background().color()) : TColor::None;
    // A fixed width is written as is, and a percentage is negated: 50% becomes -50.
    if (format.width().type() == QTextLength::FixedLength)
        data.bestWidth = int(std::lround(format.width().rawValue()));
    else if (format.width().type() == QTextLength::PercentageLength)
        data.bestWidth = -int(std::lround(format.width().rawValue()));
    for (int row = 0; row < data.rows; ++row) {
        for (int column = 0; column < data.columns; ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // Only a merged cell's top-left slot is written.
            if (cell.row() != row || cell.column() != column)
                continue; // covered by a merged cell
            RvfTableCell stored;
            stored.row = row;
            stored.column = column;
            stored.rowSpan = cell.rowSpan();
            stored.columnSpan = cell.columnSpan();
            const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            if (cellFormat.background().style() != Qt::NoBrush)
                stored.color = tcolorFromColor(cellFormat.background().color());
            // Top alignment is stored as Default as well.
            const auto alignment = cellFormat.verticalAlignment();
            stored.verticalAlignment = alignment == QTextCharFormat::AlignMiddle   ? RvfCellVAlign::Middle
                                       : alignment == QTextCharFormat::AlignBottom ? RvfCellVAlign::Bottom
                                                                                   : RvfCellVAlign::Default;
            // Each cell stream starts with its own version line and uses the current pass's
            // m_utf8, so nested strings match the outer encoding.
            stored.rvf = versionLine(version()) + writeFrame(cell.begin(), cell.end());
            data.cells.push_back(stored);
        }
    }
    // An empty tail after the tag, an empty item name, and the version of the table stream.
    out += headerNumbers({RvfRecord::Table, 3, 0, 0, RvfReadType::Binary, 0}) + " \r\n\r\n1\r\n";
    // The table's component stream follows as the record's binary data.
    appendRvfBinary(out, writeRvfTableStream(data));
}

} // namespace Lesloper
