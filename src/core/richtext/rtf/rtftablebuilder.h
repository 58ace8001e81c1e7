#pragma once

#include "richtext/documentbuilder.h"

#include <QByteArrayView>
#include <QColor>
#include <QList>

#include <memory>

class QTextTable;

namespace Lesloper {

class RtfColorTable;

// The table an RTF reader writes into. The row definition (\trowd, \cellx, \clcbpat) gives the number of
// columns and the cells' colours; the table starts at the first cell, takes a row for each \row and a column
// for each cell past the definition, and ends where the reader leaves it.
class RtfTableBuilder
{
public:
    // A row definition word; false for any other word.
    bool rowDefinitionWord(QByteArrayView word, int parameter, const RtfColorTable &colors);

    bool isOpen() const { return m_table; }
    // The builder of the cell being written; null between cells.
    DocumentBuilder *cell() const { return m_cell.get(); }
    // Enters the next cell, starting the table at main's position or a new row first where needed. False,
    // with no cell entered, when the table would outgrow its limits: no real document comes near them.
    bool enterCell(DocumentBuilder &main);
    void endCell();
    void endRow();
    // Ends the table; main continues after it.
    void leave(DocumentBuilder &main);

private:
    QList<int> m_cellEdges;
    QList<QColor> m_cellColors;
    QColor m_nextCellColor;

    QTextTable *m_table = nullptr;
    std::unique_ptr<DocumentBuilder> m_cell;
    int m_row = 0;
    int m_column = 0;
    bool m_rowPending = false;
};

} // namespace Lesloper
