/*
 * Handles the RTF control words that build tables, turning them into a QTextTable in the main
 * document. tableWord collects the row's cell edges and background colours from trowd, clcbpat and
 * cellx, and reacts to cell and row. enterTableCell creates the table or appends a row when one is
 * pending, and then opens a DocumentBuilder on the cell, so text goes to m_cell until endCell
 * resets it. endRow only marks a row as pending, and leaveTable hands the table back to m_main.
 */
#include "richtext/rtfreader.h"

#include <QTextTable>

namespace Lesloper {

namespace {

// Limits on table size; going past either limit while entering a cell sets m_ok to false, and
// cellx edges beyond MaxColumns are ignored.
constexpr int MaxColumns = 64;
constexpr int MaxRows = 20000;

} // namespace

// Returns true when the word was a table word handled here, and false so the caller deals with any
// other word.
bool RtfReader::tableWord(const QByteArray &word, int parameter)
{
    if (word == "trowd") {
        m_cellEdges.clear();
        m_cellColors.clear();
        m_nextCellColor = QColor();
    } else if (word == "clcbpat") {
        m_nextCellColor = m_colors.value(parameter);
    } else if (word == "cellx") {
        // Edges and colours are appended together, so m_cellColors[i] is the background of column
        // i; for example \clcbpat2\cellx1000 gives the first column the colour m_colors.value(2).
        if (m_cellEdges.size() < MaxColumns) {
            m_cellEdges.append(parameter);
            m_cellColors.append(m_nextCellColor);
        }
        // A clcbpat colour applies only to the next cellx, so a later cell without its own clcbpat
        // has no background.
        m_nextCellColor = QColor();
    } else if (word == "cell") {
        endCell();
    } else if (word == "row") {
        endRow();
    } else if (word == "nestcell" || word == "nestrow") {
        endParagraph(); // nested tables are flattened into the outer cell
    } else {
        return false;
    }
    return true;
}

void RtfReader::enterTableCell()
{
    // The first cell creates a one-row table with one column per cellx edge, and at least one
    // column, so three cellx words give a 1x3 table.
    if (!m_table) {
        QTextTableFormat format;
        format.setBorder(1);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        m_table = m_main.insertTable(1, qBound<int>(1, int(m_cellEdges.size()), MaxColumns), format);
        m_row = 0;
        m_column = 0;
        m_rowPending = false;
    } else if (m_rowPending) {
        if (m_table->rows() >= MaxRows) {
            m_ok = false;
            return;
        }
        m_table->appendRows(1);
        ++m_row;
        m_column = 0;
        m_rowPending = false;
    }
    // A row with more cells than edges widens the table one column at a time, up to MaxColumns.
    if (m_column >= m_table->columns()) {
        if (m_column >= MaxColumns) {
            m_ok = false;
            return;
        }
        m_table->appendColumns(1);
    }
    QTextTableCell cell = m_table->cellAt(m_row, m_column);
    const QColor color = m_cellColors.value(m_column);
    if (color.isValid()) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBackground(color);
        cell.setFormat(format);
    }
    // From here on, text goes to this cell's builder; paragraph and list state start fresh for the
    // cell.
    m_cell = std::make_unique<DocumentBuilder>(cell.firstCursorPosition());
    m_paragraphOpen = false;
    m_list = nullptr;
}

void RtfReader::endCell()
{
    flushText();
    // A cell word with no open cell, as in an empty cell, opens one first so that the column still
    // advances; if a size limit stopped enterTableCell, m_cell stays null.
    if (!m_cell) {
        m_stack.back().para.inTable = true;
        enterTableCell();
        if (!m_cell)
            return;
    }
    // The cell's last paragraph takes the current block format, minus any page break policy.
    if (m_paragraphOpen) {
        QTextBlockFormat format = blockFormat();
        format.clearProperty(QTextFormat::PageBreakPolicy);
        m_cell->cursor().mergeBlockFormat(format);
    }
    m_cell.reset();
    m_paragraphOpen = false;
    // The next cell goes into the next column of the same row.
    ++m_column;
}

void RtfReader::endRow()
{
    flushText();
    if (m_cell)
        endCell();
    // The row is only marked here; enterTableCell appends it when the next cell starts, so a final
    // row word leaves no empty row behind.
    if (m_table)
        m_rowPending = true;
    m_column = 0;
}

void RtfReader::leaveTable()
{
    // After this, text goes to m_main again, outside the table.
    m_cell.reset();
    m_main.finishTable(m_table);
    m_table = nullptr;
    m_paragraphOpen = false;
    m_list = nullptr;
}

} // namespace Lesloper
