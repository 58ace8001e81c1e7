/*
 * Builds a QTextTable from RTF row and cell words for the reader's content builder.
 * rowDefinitionWord keeps the edges and colours of the current row definition. enterCell creates
 * the table at the first cell, adds a row only when a cell follows \row, and gives each cell its
 * own DocumentBuilder. endCell and endRow move the position, and leave finishes the table.
 */
#include "richtext/rtf/rtftablebuilder.h"

#include "richtext/rtf/rtfcolortable.h"

#include <QTextTable>

namespace Lesloper {

namespace {

// Size caps: enterCell returns false past them.
constexpr int MaxColumns = 64;
constexpr int MaxRows = 20000;

} // namespace

bool RtfTableBuilder::rowDefinitionWord(QByteArrayView word, int parameter, const RtfColorTable &colors)
{
    if (word == "trowd") {
        m_cellEdges.clear();
        m_cellColors.clear();
        m_nextCellColor = QColor();
    } else if (word == "clcbpat") {
        m_nextCellColor = colors.color(parameter);
    } else if (word == "cellx") {
        // Edges beyond 64 are dropped, but the pending cell colour is still reset.
        if (m_cellEdges.size() < MaxColumns) {
            m_cellEdges.append(parameter);
            m_cellColors.append(m_nextCellColor);
        }
        m_nextCellColor = QColor();
    } else {
        return false;
    }
    return true;
}

bool RtfTableBuilder::enterCell(DocumentBuilder &main)
{
    if (!m_table) {
        QTextTableFormat format;
        format.setBorder(1);
        format.setCellPadding(2);
        format.setCellSpacing(0);
        format.setBorderCollapse(true);
        // Columns come from the number of \cellx edges, bounded to 1..64, so a row with no
        // definition gets one column.
        m_table = main.insertTable(1, qBound<int>(1, int(m_cellEdges.size()), MaxColumns), format);
        m_row = 0;
        m_column = 0;
        m_rowPending = false;
    } else if (m_rowPending) {
        if (m_table->rows() >= MaxRows)
            return false;
        m_table->appendRows(1);
        ++m_row;
        m_column = 0;
        m_rowPending = false;
    }
    if (m_column >= m_table->columns()) {
        if (m_column >= MaxColumns)
            return false;
        m_table->appendColumns(1);
    }
    QTextTableCell cell = m_table->cellAt(m_row, m_column);
    // value() gives an invalid colour past the list's end, so a cell beyond the definition gets no
    // background.
    const QColor color = m_cellColors.value(m_column);
    if (color.isValid()) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        format.setBackground(color);
        cell.setFormat(format);
    }
    m_cell = std::make_unique<DocumentBuilder>(cell.firstCursorPosition());
    return true;
}

void RtfTableBuilder::endCell()
{
    m_cell.reset();
    ++m_column;
}

void RtfTableBuilder::endRow()
{
    if (m_table)
        m_rowPending = true;
    m_column = 0;
}

void RtfTableBuilder::leave(DocumentBuilder &main)
{
    m_cell.reset();
    main.finishTable(m_table);
    m_table = nullptr;
}

} // namespace Lesloper
