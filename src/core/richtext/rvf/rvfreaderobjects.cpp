/*
 * Reads the RVF records that become objects or document settings instead of text runs: pictures,
 * placeholders for records with no richer mapping, horizontal breaks, tables, the background and
 * document properties. Pictures and placeholders go through placeItem and take any pending
 * checkpoint, as text does. A table is inserted as a Qt table and each cell's own RVF stream is
 * read by a nested reader one level deeper that shares the style sheet; nested readers ignore
 * background and document-property records. Document properties that carry style collections
 * replace the shared style sheet, which changes how later records are formatted.
 */
#include "richtext/bytecursor.h"
#include "richtext/pictures.h"
#include "richtext/richtextproperties.h"
#include "richtext/rvf/delphivalue.h"
#include "richtext/rvf/rvflexer.h"
#include "richtext/rvf/rvfreader.h"
#include "richtext/rvf/rvftable.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace Lesloper {

namespace {

// Cells of tables nested this deep are formatted but get no content, and reading reports failure.
constexpr int MaxTableDepth = 16;

// ParaNo and options are left out; the list holds type, line count, read type, tag and tail, in
// that order.
QVariantList headerFields(const RvfHeader &header)
{
    QVariantList tail;
    for (const QByteArray &token : header.tail)
        tail.append(token);
    return {header.type, header.lineCount, header.readType, header.tag, tail};
}

QTextTableFormat tableFormat(const RvfTable &table)
{
    QTextTableFormat format;
    // The wider of the two border widths is used; a width of 0 turns borders off.
    format.setBorder(qMax(table.borderWidth, table.cellBorderWidth));
    format.setBorderStyle(format.border() > 0 ? QTextFrameFormat::BorderStyle_Solid
                                              : QTextFrameFormat::BorderStyle_None);
    // Negative padding and spacing become 0.
    format.setCellPadding(qMax(0, table.cellPadding));
    format.setCellSpacing(qMax(0, table.cellSpacing));
    const QColor color = colourFromStored(table.color, ColourOwner::Document);
    if (color.isValid())
        format.setBackground(color);
    // A positive best width is fixed and a negative one is a percentage capped at 100: -50 gives
    // 50%, -150 gives 100%.
    if (table.bestWidth > 0)
        format.setWidth(QTextLength(QTextLength::FixedLength, table.bestWidth));
    else if (table.bestWidth < 0)
        format.setWidth(QTextLength(QTextLength::PercentageLength, qMin(100, -table.bestWidth)));
    return format;
}

void applyCellFormat(QTextTableCell cell, const RvfTableCell &source)
{
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    const QColor color = colourFromStored(source.color, ColourOwner::Document);
    if (color.isValid())
        format.setBackground(color);
    // Any other value keeps the cell's current vertical alignment.
    switch (source.verticalAlignment) {
    case RvfCellVAlign::Top:
        format.setVerticalAlignment(QTextCharFormat::AlignTop);
        break;
    case RvfCellVAlign::Middle:
        format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        break;
    case RvfCellVAlign::Bottom:
        format.setVerticalAlignment(QTextCharFormat::AlignBottom);
        break;
    default:
        break;
    }
    cell.setFormat(format);
}

} // namespace

QByteArray RvfReader::lastLineBytes(const Record &record) const
{
    // With no lines the index is -1 and value() returns an empty array.
    const QByteArray last = record.lines.value(record.lines.size() - 1);
    if (record.header.readType == RvfReadType::Binary)
        return last;
    QByteArray bytes;
    // Other read types hold the data as hex text; bad hex gives an empty array.
    return decodeHex(last, bytes) ? bytes : QByteArray();
}

bool RvfReader::readPicture(const Record &record)
{
    const RvfHeader &header = record.header;
    // A picture needs at least three data lines: the class name at index 1 and the image data
    // last. Anything shorter, or a record without a body, is kept as a placeholder.
    if (header.readType == RvfReadType::NoBody || record.lines.size() < 3)
        return readOpaque(record);
    QSize size;
    QStringList extras;
    // Lines between the class name and the image data are kept verbatim as extras, width= and
    // height= lines included, which also set the size clamped to 0..100000. With five lines,
    // indices 2 and 3 are scanned.
    for (qsizetype index = 2; index < record.lines.size() - 1; ++index) {
        const QByteArray &line = record.lines[index];
        if (line.startsWith("width="))
            size.setWidth(qBound(0, line.mid(6).toInt(), 100000));
        else if (line.startsWith("height="))
            size.setHeight(qBound(0, line.mid(7).toInt(), 100000));
        extras.append(QString::fromLatin1(line));
    }
    placeItem(header.paraNo, header.options);
    QTextImageFormat format = pictureFormat(m_document, lastLineBytes(record), size);
    format.setProperty(RichTextProperty::PictureClass, QString::fromLatin1(record.lines[1]));
    format.setProperty(RichTextProperty::PictureExtras, extras);
    // The vertical alignment comes from the first tail token.
    format.setProperty(RichTextProperty::PictureVAlign, header.tail.value(0).toInt());
    if (header.type == RvfRecord::HotPicture) {
        format.setAnchor(true);
        format.setAnchorHref(header.tag);
    }
    takeCheckpoint(format);
    m_builder.insertObject(format);
    return true;
}

bool RvfReader::readOpaque(const Record &record)
{
    const RvfHeader &header = record.header;
    placeItem(header.paraNo, header.options);
    // Hotspots and bullets get a 16 by 16 placeholder, everything else 32 by 32.
    const bool small = header.type == RvfRecord::Hotspot || header.type == RvfRecord::Bullet;
    QTextImageFormat format = placeholderFormat(m_document, small ? QSize(16, 16) : QSize(32, 32));
    // The header fields and the raw data lines stay on the placeholder's format.
    format.setProperty(RichTextProperty::OpaqueHeader, headerFields(header));
    format.setProperty(RichTextProperty::OpaqueRecord, record.raw.toByteArray());
    if (header.type == RvfRecord::Hotspot && !header.tag.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(header.tag);
    }
    takeCheckpoint(format);
    m_builder.insertObject(format);
    return true;
}

bool RvfReader::readBreak(const Record &record)
{
    const QList<QByteArray> &tail = record.header.tail;
    QTextBlockFormat format;
    // The ruler spans the full width; missing tail tokens give no colour, style 0 and the default
    // break width.
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    format.setProperty(RichTextProperty::BreakColor, tail.size() > 0 ? tail[0].toLongLong() : TColor::None);
    format.setProperty(RichTextProperty::BreakStyle, tail.value(1).toInt());
    format.setProperty(RichTextProperty::BreakWidth, tail.size() > 2 ? tail[2].toInt() : RvfDefaultBreakWidth);
    // The colour is derived from the stored property, so both agree.
    const QColor color =
        colourFromStored(format.property(RichTextProperty::BreakColor).toLongLong(), ColourOwner::Document);
    if (color.isValid())
        format.setForeground(color);
    m_builder.insertHorizontalLine(format);
    return true;
}

bool RvfReader::readTable(const Record &record)
{
    RvfTable table;
    // Short or unparseable table data makes the record fail, but a table whose size was read is
    // still inserted with what was read.
    const bool complete = record.lines.size() >= 3 && readRvfTableStream(lastLineBytes(record), table);
    // A table without rows or columns inserts nothing.
    if (table.rows <= 0 || table.columns <= 0)
        return complete;
    QTextTable *qtable = m_builder.insertTable(table.rows, table.columns, tableFormat(table));
    const bool cellsRead = readTableCells(table, qtable);
    m_builder.finishTable(qtable);
    return complete && cellsRead;
}

bool RvfReader::readTableCells(const RvfTable &table, QTextTable *qtable)
{
    bool ok = m_depth < MaxTableDepth;
    for (const RvfTableCell &cell : table.cells) {
        // Formatting and merging come first and the cell is then fetched again, as merging can
        // change what the position refers to.
        applyCellFormat(qtable->cellAt(cell.row, cell.column), cell);
        if (cell.rowSpan > 1 || cell.columnSpan > 1)
            qtable->mergeCells(cell.row, cell.column, cell.rowSpan, cell.columnSpan);
        const QTextTableCell qcell = qtable->cellAt(cell.row, cell.column);
        if (!ok || cell.rvf.isEmpty())
            continue;
        RvfReader cellReader(m_document, m_styles, m_depth + 1);
        // After one cell fails, ok stays false and later cells keep their formats but get no
        // content.
        ok = cellReader.read(cell.rvf, qcell.firstCursorPosition()) && ok;
    }
    return ok;
}

bool RvfReader::readBackground(const Record &record)
{
    // A table cell's reader ignores the record; only the top-level reader changes document
    // settings.
    if (m_depth > 0)
        return true;
    QTextFrame *root = m_document.rootFrame();
    QTextFrameFormat format = root->frameFormat();
    // The first tail token is the background style and the second the colour; a missing colour
    // gives none.
    const qint64 colorValue = record.header.tail.size() > 1 ? record.header.tail[1].toLongLong() : TColor::None;
    const QColor color = colourFromStored(colorValue, ColourOwner::Document);
    if (color.isValid())
        format.setBackground(color);
    format.setProperty(RichTextProperty::BackgroundStyle, record.header.tail.value(0).toInt());
    // The first data line is the image class and the last holds the image bytes.
    if (record.lines.size() >= 2) {
        format.setProperty(RichTextProperty::BackgroundClass, QString::fromLatin1(record.lines[0]));
        format.setProperty(RichTextProperty::BackgroundImage, lastLineBytes(record));
    }
    root->setFrameFormat(format);
    return true;
}

bool RvfReader::readDocProperty(const Record &record)
{
    if (m_depth > 0)
        return true;
    // The first tail token selects the kind of property.
    const int id = record.header.tail.value(0).toInt();
    QTextFrame *root = m_document.rootFrame();
    QTextFrameFormat frameFormat = root->frameFormat();
    QStringList lines;
    for (const QByteArray &line : record.lines)
        lines.append(decodeSpecialString(line, m_version));
    if (id == RvfDocProperty::Layout)
        frameFormat.setProperty(RichTextProperty::LayoutBlock, lastLineBytes(record));
    else if (id == RvfDocProperty::PropertyStrings)
        frameFormat.setProperty(RichTextProperty::DocumentStrings, lines);
    else if (id == RvfDocProperty::DocumentParameters)
        frameFormat.setProperty(RichTextProperty::DocumentParameters, lines);
    // The frame format is written back for every kind, even for one that set no property on it.
    root->setFrameFormat(frameFormat);
    if (id != RvfDocProperty::TextStyles && id != RvfDocProperty::ParagraphStyles && id != RvfDocProperty::ListStyles)
        return true;
    const QByteArray bytes = lastLineBytes(record);
    ByteCursor cursor(bytes);
    DelphiReader reader(cursor);
    // Style data must start with a collection marker; anything else fails the record.
    if (cursor.peekU8() != vaCollection)
        return false;
    const DelphiValue collection = reader.readValue();
    if (reader.failed())
        return false;
    // The new vector replaces the shared sheet; StyleFormats remakes a cached format when the
    // style at its number has changed.
    if (id == RvfDocProperty::TextStyles)
        m_styles.text = textStylesFromCollection(collection);
    else if (id == RvfDocProperty::ParagraphStyles)
        m_styles.paragraphs = paraStylesFromCollection(collection);
    else
        m_styles.lists = listStylesFromCollection(collection);
    return true;
}

} // namespace Lesloper
