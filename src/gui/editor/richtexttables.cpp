/*
 * Commands on the table at the caret of a QTextEdit. selectedRange turns either a cell selection
 * or the caret's cell into a rectangle of grid positions. forEachSelectedCell walks that rectangle
 * inside one edit block, so a format change is a single undo step. Border sides are CellSide bit
 * flags, read by showsSides and written by setSides. The selection commands set a cursor that runs
 * from one cell's start to another's end, which later commands see as a cell selection. Tab
 * navigation walks the cells in reading order.
 */
#include "editor/richtexttables.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>

#include <algorithm>
#include <functional>

namespace Lesloper::RichTextTables {

namespace {

// Used for new tables, a shown grid and shown cell sides.
constexpr qreal borderWidth = 1;

struct CellRange
{
    // The defaults form a 1×1 range at the table's first cell.
    int firstRow = 0, rows = 1, firstColumn = 0, columns = 1;
};

// Example: with no cell selection and the caret in a cell merged over 2 rows and 3 columns, the
// range has 2 rows and 3 columns starting at that cell.
CellRange selectedRange(const QTextCursor &cursor, const QTextTable *table)
{
    CellRange range;
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&range.firstRow, &range.rows, &range.firstColumn, &range.columns);
    } else {
        const QTextTableCell cell = table->cellAt(cursor);
        range = {cell.row(), cell.rowSpan(), cell.column(), cell.columnSpan()};
    }
    return range;
}

// Visits each grid position in the range. A merged cell is therefore passed once for every
// position it covers. With no table at the caret, nothing is opened or changed.
void forEachSelectedCell(QTextEdit *edit, const std::function<void(QTextTableCell &)> &change)
{
    QTextCursor cursor = edit->textCursor();
    QTextTable *table = cursor.currentTable();
    if (!table)
        return;
    const CellRange range = selectedRange(cursor, table);
    cursor.beginEditBlock();
    for (int row = range.firstRow; row < range.firstRow + range.rows; ++row) {
        for (int column = range.firstColumn; column < range.firstColumn + range.columns; ++column) {
            QTextTableCell cell = table->cellAt(row, column);
            change(cell);
        }
    }
    cursor.endEditBlock();
}

// Sides not in the mask are ignored. Example: sides 3 (left and top) is true only when both widths
// are above zero.
bool showsSides(const QTextTableCellFormat &format, int sides)
{
    return (!(sides & LeftSide) || format.leftBorder() > 0) && (!(sides & TopSide) || format.topBorder() > 0) &&
           (!(sides & RightSide) || format.rightBorder() > 0) && (!(sides & BottomSide) || format.bottomBorder() > 0);
}

// Touches only the sides in the mask. The style is set to solid on every call, also when the width
// is 0.
void setSides(QTextTableCellFormat &format, int sides, qreal width)
{
    if (sides & LeftSide)
        format.setLeftBorder(width);
    if (sides & TopSide)
        format.setTopBorder(width);
    if (sides & RightSide)
        format.setRightBorder(width);
    if (sides & BottomSide)
        format.setBottomBorder(width);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
}

// Assumes the caret is in a table; every caller checks that first. Example: first row 1, 2 rows,
// first column 0, 3 columns ends the selection at the end of cell (2, 2).
void selectCells(QTextEdit *edit, int firstRow, int rows, int firstColumn, int columns)
{
    QTextTable *table = edit->textCursor().currentTable();
    QTextCursor cursor = table->cellAt(firstRow, firstColumn).firstCursorPosition();
    cursor.setPosition(table->cellAt(firstRow + rows - 1, firstColumn + columns - 1).lastCursorPosition().position(),
                       QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

// The table's cells in reading order, each once however many rows and columns it spans.
QList<QTextTableCell> cellsInOrder(const QTextTable &table)
{
    QList<QTextTableCell> cells;
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // Keeps a cell only at its starting position. A cell spanning columns 0 and 1 is met
            // again at column 1, where column() is 0, and skipped.
            if (cell.row() == row && cell.column() == column)
                cells << cell;
        }
    }
    return cells;
}

void selectCellText(QTextEdit *edit, const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

} // namespace

void insertTable(QTextEdit *edit, int rows, int columns)
{
    // A zero or negative size inserts nothing.
    if (rows < 1 || columns < 1)
        return;
    QTextTableFormat format;
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setBorder(borderWidth);
    format.setBorderCollapse(true);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextCursor cursor = edit->textCursor();
    // The table replaces any selection and goes in at the cursor.
    const QTextTable *table = cursor.insertTable(rows, columns, format);
    // The author goes on typing in the table just made, as in a word processor.
    edit->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
}

void insertColumn(QTextEdit *edit, bool toTheRight)
{
    QTextCursor cursor = edit->textCursor();
    if (QTextTable *table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        const int row = cell.row();
        const int column = cell.column();
        // To the right, the new column goes after the cell's whole span: a cell spanning columns 2
        // and 3 gets the new column at 4.
        table->insertColumns(toTheRight ? column + cell.columnSpan() : column, 1);
        // An empty cell shares its position with the new one; keep the caret in the author's cell.
        edit->setTextCursor(table->cellAt(row, toTheRight ? column : column + 1).firstCursorPosition());
    }
}

void insertRow(QTextEdit *edit, bool below)
{
    QTextCursor cursor = edit->textCursor();
    if (QTextTable *table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        const int row = cell.row();
        const int column = cell.column();
        // Below, the new row goes after the cell's whole span. When it goes above, the author's
        // cell moves down to row + 1, and the caret follows it there.
        table->insertRows(below ? row + cell.rowSpan() : row, 1);
        edit->setTextCursor(table->cellAt(below ? row : row + 1, column).firstCursorPosition());
    }
}

void deleteRows(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    if (QTextTable *table = cursor.currentTable()) {
        const CellRange range = selectedRange(cursor, table);
        // Removing every row would leave an empty table, so the whole table goes instead.
        // deleteColumns does the same for columns.
        if (range.rows >= table->rows())
            deleteTable(edit);
        else
            table->removeRows(range.firstRow, range.rows);
    }
}

void deleteColumns(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    if (QTextTable *table = cursor.currentTable()) {
        const CellRange range = selectedRange(cursor, table);
        if (range.columns >= table->columns())
            deleteTable(edit);
        else
            table->removeColumns(range.firstColumn, range.columns);
    }
}

void deleteTable(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    if (QTextTable *table = cursor.currentTable()) {
        // Starting one position before the table and ending one after it also takes the table
        // frame itself, not only the text in its cells.
        cursor.setPosition(table->firstPosition() - 1);
        cursor.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
}

void mergeCells(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    if (QTextTable *table = cursor.currentTable())
        table->mergeCells(cursor);
}

void splitCell(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    if (QTextTable *table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        // Splits the caret's cell back into single cells. A 1×1 cell stays as it is.
        table->splitCell(cell.row(), cell.column(), 1, 1);
    }
}

void toggleCellBorders(QTextEdit *edit, int sides)
{
    // Whether to hide is decided from the caret's cell alone. The same width then goes to every
    // selected cell.
    const bool hide = cellShowsBorders(edit, sides);
    forEachSelectedCell(edit, [sides, hide](QTextTableCell &cell) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        setSides(format, sides, hide ? 0 : borderWidth);
        cell.setFormat(format);
    });
}

void hideCellBorders(QTextEdit *edit)
{
    forEachSelectedCell(edit, [](QTextTableCell &cell) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        setSides(format, AllSides, 0);
        cell.setFormat(format);
    });
}

bool cellShowsBorders(const QTextEdit *edit, int sides)
{
    const QTextCursor cursor = edit->textCursor();
    const QTextTable *table = cursor.currentTable();
    // False outside a table.
    return table && showsSides(table->cellAt(cursor).format().toTableCellFormat(), sides);
}

void setCellVerticalAlignment(QTextEdit *edit, Qt::Alignment alignment)
{
    forEachSelectedCell(edit, [alignment](QTextTableCell &cell) {
        QTextCharFormat format = cell.format();
        // Compared with ==, so a combined flag such as AlignVCenter | AlignLeft, or any other
        // value, falls back to AlignNormal.
        format.setVerticalAlignment(alignment == Qt::AlignVCenter  ? QTextCharFormat::AlignMiddle
                                    : alignment == Qt::AlignBottom ? QTextCharFormat::AlignBottom
                                    : alignment == Qt::AlignTop    ? QTextCharFormat::AlignTop
                                                                   : QTextCharFormat::AlignNormal);
        cell.setFormat(format);
    });
}

void selectTable(QTextEdit *edit)
{
    if (const QTextTable *table = edit->textCursor().currentTable())
        selectCells(edit, 0, table->rows(), 0, table->columns());
}

void selectColumns(QTextEdit *edit)
{
    const QTextCursor cursor = edit->textCursor();
    if (const QTextTable *table = cursor.currentTable()) {
        const CellRange range = selectedRange(cursor, table);
        // Covers the full height of the selected columns. selectRows covers the full width of the
        // selected rows.
        selectCells(edit, 0, table->rows(), range.firstColumn, range.columns);
    }
}

void selectRows(QTextEdit *edit)
{
    const QTextCursor cursor = edit->textCursor();
    if (const QTextTable *table = cursor.currentTable()) {
        const CellRange range = selectedRange(cursor, table);
        selectCells(edit, range.firstRow, range.rows, 0, table->columns());
    }
}

void selectCell(QTextEdit *edit)
{
    const QTextCursor cursor = edit->textCursor();
    if (const QTextTable *table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        // For a merged cell, cellAt at its starting position returns the same cell, so the whole
        // merged cell is selected.
        selectCells(edit, cell.row(), 1, cell.column(), 1);
    }
}

void setGridShown(QTextEdit *edit, bool shown)
{
    QTextCursor cursor = edit->textCursor();
    if (QTextTable *table = cursor.currentTable()) {
        QTextTableFormat format = table->format();
        // Changes only the table frame's border. The cells' own side borders keep their widths.
        format.setBorder(shown ? borderWidth : 0);
        table->setFormat(format);
    }
}

bool moveToNeighbourCell(QTextEdit *edit, bool forward)
{
    QTextTable *table = edit->textCursor().currentTable();
    if (!table)
        return false;
    const QList<QTextTableCell> cells = cellsInOrder(*table);
    const QTextTableCell current = table->cellAt(edit->textCursor());
    // The caret's cell is always found, because cellAt gives a cell's starting row and column and
    // cellsInOrder keeps each cell at exactly that position.
    const auto here = std::find_if(cells.begin(), cells.end(), [&current](const QTextTableCell &cell) {
        return cell.row() == current.row() && cell.column() == current.column();
    });
    const qsizetype index = here - cells.begin();
    // Example: in a 2×2 table, Tab in cell (1, 1) is at index 3 of 4, so a row is appended and
    // cell (2, 0) is selected.
    if (forward && index + 1 >= cells.size()) {
        table->appendRows(1);
        selectCellText(edit, table->cellAt(table->rows() - 1, 0));
    } else if (forward || index > 0) {
        selectCellText(edit, cells.at(index + (forward ? 1 : -1)));
    }
    return true;
}

} // namespace Lesloper::RichTextTables
