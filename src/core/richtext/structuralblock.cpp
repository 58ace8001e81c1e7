#include "richtext/structuralblock.h"

#include <QTextTable>

namespace Lesloper {

namespace {

bool isTable(QTextFrame::iterator position)
{
    return !position.atEnd() && qobject_cast<QTextTable *>(position.currentFrame()) != nullptr;
}

} // namespace

bool isStructuralBlock(QTextFrame::iterator position, QTextFrame::iterator begin, QTextFrame::iterator end)
{
    const QTextBlock block = position.currentBlock();
    // A line is drawn by an empty block, so emptiness alone does not make a block Qt's own.
    if (!block.isValid() || block.length() > 1 || block.textList() ||
        block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth))
        return false;
    QTextFrame::iterator next = position;
    ++next;
    const bool tableNext = next != end && isTable(next);
    bool tableBefore = false;
    if (position != begin) {
        QTextFrame::iterator previous = position;
        --previous;
        tableBefore = isTable(previous);
    }
    return (position == begin && tableNext) || (tableBefore && (next == end || tableNext));
}

} // namespace Lesloper
