#pragma once

#include <QTextFrame>

namespace Lesloper {

// Qt keeps an empty block before a table that opens a frame or cell, after a table that ends one, and between
// two tables. Those blocks are layout, not paragraphs the author made, so the writers leave them out.
bool isStructuralBlock(QTextFrame::iterator position, QTextFrame::iterator begin, QTextFrame::iterator end);

} // namespace Lesloper
