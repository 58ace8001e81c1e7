#pragma once

#include <Qt>

class QTextEdit;

namespace Lesloper {

// Table commands on the table under the caret of a rich-text edit. Outside a table they do nothing.
namespace RichTextTables {

enum CellSide { LeftSide = 1, TopSide = 2, RightSide = 4, BottomSide = 8, AllSides = 15 };

void insertTable(QTextEdit *edit, int rows, int columns);
void insertColumn(QTextEdit *edit, bool toTheRight);
void insertRow(QTextEdit *edit, bool below);
void deleteRows(QTextEdit *edit);
void deleteColumns(QTextEdit *edit);
void deleteTable(QTextEdit *edit);
void mergeCells(QTextEdit *edit);
void splitCell(QTextEdit *edit);
// Shows the sides on the selected cells, or hides them when every selected cell already shows them all.
void toggleCellBorders(QTextEdit *edit, int sides);
void hideCellBorders(QTextEdit *edit);
// True when the caret's cell shows all these sides.
bool cellShowsBorders(const QTextEdit *edit, int sides);
void setCellVerticalAlignment(QTextEdit *edit, Qt::Alignment alignment);
void selectTable(QTextEdit *edit);
void selectColumns(QTextEdit *edit);
void selectRows(QTextEdit *edit);
void selectCell(QTextEdit *edit);
void setGridShown(QTextEdit *edit, bool shown);
// Tab and Shift+Tab in a table: selects the next or previous cell's text, as word processors do; Tab in the
// last cell first adds a row. False outside a table, where the key keeps its own meaning.
bool moveToNeighbourCell(QTextEdit *edit, bool forward);

} // namespace RichTextTables

} // namespace Lesloper
