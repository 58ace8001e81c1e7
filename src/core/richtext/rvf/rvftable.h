#pragma once

#include "richtext/rvf/rvfconstants.h"
#include "richtext/rvf/tcolor.h"

#include <QByteArray>

#include <vector>

namespace Lesloper {

struct RvfTableCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    QByteArray rvf; // the cell's own RVF stream; empty for one empty paragraph
    qint64 color = TColor::None;
    int verticalAlignment = RvfCellVAlign::Default;
    int bestWidth = 0;
};

// What a table record's component stream holds that we show: the grid, the merged cells with their nested
// documents, and the table's look. Lengths are pixels; a negative width is a percentage.
struct RvfTable
{
    int rows = 0;
    int columns = 0;
    std::vector<RvfTableCell> cells;
    qint64 color = TColor::Window;
    int borderWidth = 0;
    int cellBorderWidth = 0;
    int cellPadding = 1;
    int cellSpacing = 2;
    int bestWidth = 0;
};

// False when the stream is damaged; cells read before the damage are kept.
bool readRvfTableStream(const QByteArray &stream, RvfTable &table);
QByteArray writeRvfTableStream(const RvfTable &table);

} // namespace Lesloper
