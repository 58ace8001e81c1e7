/*
 * Reads and writes the component stream kept in an RVF table record: a "TPF0" signature, a class
 * and component name, then named table properties. Among those properties, "C" holds the cell grid
 * as a row count, a column count and a list of cells. Reading goes property by property: known
 * table properties are applied and unknown ones dropped, while "C" goes to readCells. readCells
 * gives each cell its spans, reads the cell's own nested component through readCell, and places
 * the cell in a row-major coverage grid. Writing emits the same layout, writing only the table and
 * cell properties that differ from their defaults. Reads alternate between a DelphiReader over the
 * cursor and direct byte reads, so each step must consume exactly its own bytes.
 */
#include "richtext/rvf/rvftable.h"

#include "richtext/bytecursor.h"
#include "richtext/rvf/delphivalue.h"

#include <array>

namespace Lesloper {

namespace {

// Limit on rows, columns and their product, so a damaged count cannot allocate a huge coverage
// grid.
constexpr qint64 MaxCells = 20000;
// A cell's verticalAlignment number is its index here, both when an identifier is read and when
// one is written.
const std::array<const char *, 4> CellVAligns{"rvcTop", "rvcMiddle", "rvcBottom", "rvcVDefault"};

// Any non-integral value reads as 0, so a wrongly typed count or span acts like zero.
qint64 readInteger(DelphiReader &reader)
{
    const DelphiValue value = reader.readValue();
    return value.isIntegral() ? value.integer : 0;
}

void skipFilerFlags(ByteCursor &cursor)
{
    // Inherited and inline components carry a flags byte 0xF0..0xFF, with a child position after flag 2.
    if ((cursor.peekU8() & 0xF0) == 0xF0) {
        // Consumed only when the top four bits are all set: 0xF2 is taken as flags with a child
        // position after it, while 0x03 is left for the class-name read.
        const quint8 flags = cursor.readU8();
        if (flags & 0x02) {
            DelphiReader reader(cursor);
            // Read only to move past it.
            reader.readValue();
        }
    }
}

// Numbers are clamped to ±100000, and a non-integral value becomes 0, so a string given for
// T.BorderWidth sets the width to 0. T.CellPadding and T.CellHPadding both set cellPadding, and
// whichever comes later wins. Only T.CellHSpacing feeds cellSpacing.
void applyTableProperty(const QByteArray &name, const DelphiValue &value, RvfTable &table)
{
    // For example, 250000 becomes 100000.
    const int number = value.isIntegral() ? int(boundedInt(-100000, value.integer, 100000)) : 0;
    if (name == "T.Color")
        table.color = tcolorFromValue(value, table.color);
    else if (name == "T.BorderWidth")
        table.borderWidth = number;
    else if (name == "T.CellBorderWidth")
        table.cellBorderWidth = number;
    else if (name == "T.CellPadding" || name == "T.CellHPadding")
        table.cellPadding = number;
    else if (name == "T.CellHSpacing")
        table.cellSpacing = number;
    else if (name == "T.BestWidth")
        table.bestWidth = number;
}

// Unlike the table reader, this ignores a non-integral C.BestWidth and keeps the old width.
void applyCellProperty(const QByteArray &name, const DelphiValue &value, RvfTableCell &cell)
{
    if (name == "C.Color") {
        cell.color = tcolorFromValue(value, cell.color);
    } else if (name == "C.BestWidth" && value.isIntegral()) {
        cell.bestWidth = int(boundedInt(-100000, value.integer, 100000));
    } else if (name == "C.VAlign") {
        // An identifier that is not in the table leaves the alignment unchanged.
        for (size_t index = 0; index < CellVAligns.size(); ++index) {
            if (value.text == QLatin1String(CellVAligns[index]))
                cell.verticalAlignment = int(index);
        }
    } else if (name == "C.Data" && value.kind == DelphiValue::Kind::Binary) {
        // The binary starts with a 32-bit length, followed by the cell's nested RVF bytes.
        ByteCursor data(value.binary);
        const qint64 size = data.readI32();
        cell.rvf = data.readBytes(size);
    }
}

// Reads the cell component's header and properties, then requires the null byte that ends its
// child list.
bool readCell(ByteCursor &cursor, RvfTableCell &cell)
{
    DelphiReader reader(cursor);
    skipFilerFlags(cursor);
    reader.readShortString(); // class name, TD
    reader.readShortString(); // component name
    for (const auto &[name, value] : reader.readProperties())
        applyCellProperty(name, value, cell);
    return cursor.readU8() == vaNull && !cursor.failed(); // no child components
}

// Stored cells fill the grid row by row, each taking the next position no earlier merge covers.
bool placeCell(std::vector<bool> &covered, const RvfTable &table, RvfTableCell &cell)
{
    // Finds the first slot that no earlier cell covers. In a 2×2 grid where cell 0 spans two rows,
    // slots 0 and 2 are covered, so the next cell gets slot 1.
    qint64 index = 0;
    while (index < qint64(covered.size()) && covered[size_t(index)])
        ++index;
    // There are more stored cells than free slots.
    if (index >= qint64(covered.size()))
        return false;
    cell.row = int(index / table.columns);
    cell.column = int(index % table.columns);
    // Spans are clamped so a merge stays inside the grid: in a 3-row table, a cell on row 2 with
    // rowSpan 4 gets rowSpan 1.
    cell.rowSpan = qBound(1, cell.rowSpan, table.rows - cell.row);
    cell.columnSpan = qBound(1, cell.columnSpan, table.columns - cell.column);
    // Marks every slot under the merge, so later cells skip those slots.
    for (int row = cell.row; row < cell.row + cell.rowSpan; ++row) {
        for (int column = cell.column; column < cell.column + cell.columnSpan; ++column)
            covered[size_t(row * table.columns + column)] = true;
    }
    return true;
}

// A row count of zero or less means the grid is absent and nothing else follows. The columns, the
// list byte and the cells come only after a positive count.
bool readCells(ByteCursor &cursor, RvfTable &table)
{
    DelphiReader reader(cursor);
    const qint64 rows = readInteger(reader);
    if (rows <= 0)
        return !cursor.failed();
    // Example: 100×300 is 30000 cells, over MaxCells, so it is refused. A 10×10 grid needs at
    // least 12 bytes left after this count (12·8+8 = 104 ≥ 100), followed by the list byte.
    const qint64 columns = readInteger(reader);
    // Every stored cell takes some bytes, so a grid far larger than the stream is a damaged count.
    if (columns <= 0 || rows > MaxCells || columns > MaxCells || rows * columns > MaxCells ||
        rows * columns > cursor.remaining() * 8 + 8 || cursor.readU8() != vaList)
        return false;
    table.rows = int(rows);
    table.columns = int(columns);
    // Holds one flag per grid slot, indexed as row·columns+column.
    std::vector<bool> covered(size_t(rows * columns), false);
    // A null byte ends the cell list.
    while (!cursor.failed() && cursor.peekU8() != vaNull) {
        RvfTableCell cell;
        // Each cell is preceded by its column span and then its row span. They are first limited
        // to the grid size, and placeCell then limits them to the space left.
        cell.columnSpan = int(boundedInt(1, readInteger(reader), columns));
        cell.rowSpan = int(boundedInt(1, readInteger(reader), rows));
        if (!readCell(cursor, cell) || !placeCell(covered, table, cell))
            return false;
        table.cells.push_back(std::move(cell));
    }
    // Consumes the null byte that ends the list.
    return cursor.readU8() == vaNull && !cursor.failed();
}

// Writes in the order readCells and readCell expect: the two spans, class "TD", an empty name, the
// non-default properties, and then C.Data, which is always written.
void writeCell(DelphiWriter &writer, const RvfTableCell &cell)
{
    writer.writeInteger(cell.columnSpan);
    writer.writeInteger(cell.rowSpan);
    writer.writeShortString("TD");
    writer.writeShortString("");
    const RvfTableCell defaults;
    if (cell.color != defaults.color)
        writer.writeInteger("C.Color", cell.color);
    if (cell.bestWidth != defaults.bestWidth)
        writer.writeInteger("C.BestWidth", cell.bestWidth);
    // The value is clamped into the array's range before it is used as an index.
    if (cell.verticalAlignment != defaults.verticalAlignment)
        writer.writeIdent("C.VAlign",
                          CellVAligns[size_t(qBound(0, cell.verticalAlignment, int(RvfCellVAlign::Default)))]);
    QByteArray data;
    // Little-endian length prefix: a 300-byte stream gives 2C 01 00 00.
    const qint32 size = qint32(cell.rvf.size());
    for (int shift = 0; shift < 32; shift += 8)
        data.append(char((size >> shift) & 0xFF));
    data.append(cell.rvf);
    writer.writeName("C.Data");
    writer.writeBinary(data);
    // The two end markers close the property list and the empty child list that readCell checks
    // for.
    writer.end();
    writer.end();
}

} // namespace

// Checks the signature, skips the flags, class and component name, then reads properties until an
// empty name.
bool readRvfTableStream(const QByteArray &stream, RvfTable &table)
{
    ByteCursor cursor(stream);
    if (cursor.readBytes(4) != "TPF0")
        return false;
    DelphiReader reader(cursor);
    skipFilerFlags(cursor);
    reader.readShortString();
    reader.readShortString();
    while (!cursor.failed()) {
        const QByteArray name = reader.readShortString();
        if (name.isEmpty())
            break;
        // "C" is not a single value: its counts and cells are read in place by readCells.
        if (name == "C") {
            if (!readCells(cursor, table))
                return false;
            continue;
        }
        // Properties that applyTableProperty does not know are read and dropped.
        applyTableProperty(name, reader.readValue(), table);
    }
    // A loop ended by a failed read gives false.
    return !cursor.failed();
}

QByteArray writeRvfTableStream(const RvfTable &table)
{
    QByteArray stream("TPF0");
    DelphiWriter writer(stream);
    writer.writeShortString("TRVTableSW");
    writer.writeShortString("");
    // Both separators are always written.
    writer.writeString("T.TextRowSeparator", QStringLiteral("\r\n"));
    writer.writeString("T.TextColSeparator", QStringLiteral("\r\n"));
    // What a reader takes for a missing property need not be written.
    const RvfTable defaults;
    if (table.color != defaults.color)
        writer.writeInteger("T.Color", table.color);
    if (table.bestWidth != defaults.bestWidth)
        writer.writeInteger("T.BestWidth", table.bestWidth);
    if (table.borderWidth != defaults.borderWidth)
        writer.writeInteger("T.BorderWidth", table.borderWidth);
    if (table.cellBorderWidth != defaults.cellBorderWidth)
        writer.writeInteger("T.CellBorderWidth", table.cellBorderWidth);
    if (table.cellPadding != defaults.cellPadding)
        writer.writeInteger("T.CellPadding", table.cellPadding);
    // The single spacing value is written as both horizontal and vertical spacing.
    if (table.cellSpacing != defaults.cellSpacing) {
        writer.writeInteger("T.CellHSpacing", table.cellSpacing);
        writer.writeInteger("T.CellVSpacing", table.cellSpacing);
    }
    // The grid is always written. With zero rows only the count follows, which matches the
    // reader's early return.
    writer.writeName("C");
    writer.writeInteger(table.rows);
    if (table.rows > 0) {
        writer.writeInteger(table.columns);
        // The list byte goes straight into the stream, between the column count and the cells.
        stream.append(char(vaList));
        for (const RvfTableCell &cell : table.cells)
            writeCell(writer, cell);
        // Closes the cell list.
        writer.end();
    }
    // These two close the table's property list and its child list.
    writer.end();
    writer.end();
    return stream;
}

} // namespace Lesloper
