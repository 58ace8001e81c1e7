/*
 * Draws a ruler above a QTextEdit and lets the mouse drag the indents of the caret's paragraph.
 * All positions are x values in ruler pixels. textOrigin and textEnd place the root frame's
 * margins, border and padding on the ruler, less the horizontal scroll. indents adds the caret
 * block's own margins and indent levels. Painting, hit testing and dragging all read that one
 * result. A press picks a marker and opens an edit block, each move rewrites the block format, and
 * the release applies the last position and closes the block, so the document groups a whole drag
 * into one undo step.
 */
#include "editor/richtextruler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

namespace Lesloper {

namespace {

// At 96 pixels per inch and 2.54 cm per inch, one centimetre is about 37.8 pixels. The scale does
// not follow the screen's real resolution.
constexpr qreal pixelsPerCentimetre = 96 / 2.54;
// Half the base of a marker triangle, and also the grab tolerance: a press within 5 pixels either
// side of a marker hits it.
constexpr int markerHalfWidth = 5;

// A triangle whose base is centred on x at row baseY and whose tip is at tipY. A base above the
// tip points the marker down.
void drawMarker(QPainter &painter, qreal x, int baseY, int tipY)
{
    const QPointF points[3] = {
        {x - markerHalfWidth, qreal(baseY)}, {x + markerHalfWidth, qreal(baseY)}, {x, qreal(tipY)}};
    painter.drawPolygon(points, 3);
}

} // namespace

// Repaints when the caret moves, since it may enter another paragraph with other indents, and on
// horizontal scrolling, which shifts the origin.
RichTextRuler::RichTextRuler(QTextEdit *edit, QWidget *parent) : QWidget(parent), m_edit(edit)
{
    setObjectName(QStringLiteral("RVRuler1"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed); // kept whole when the editor gets little room
    // Needed so mouseMoveEvent also arrives with no button held, which switches the cursor shape
    // over markers.
    setMouseTracking(true);
    connect(edit, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
    connect(edit->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

QSize RichTextRuler::sizeHint() const
{
    return {200, 22};
}

// Example: viewport left edge at 1, root left margin 4, no border or padding, scroll 0 gives an
// origin of 5.
qreal RichTextRuler::textOrigin() const
{
    const QTextFrameFormat root = m_edit->document()->rootFrame()->frameFormat();
    return m_edit->viewport()->geometry().left() + root.leftMargin() + root.border() + root.padding() -
           m_edit->horizontalScrollBar()->value();
}

qreal RichTextRuler::textEnd() const
{
    const QTextFrameFormat root = m_edit->document()->rootFrame()->frameFormat();
    return m_edit->viewport()->geometry().right() - root.rightMargin() - root.border() - root.padding() -
           m_edit->horizontalScrollBar()->value();
}

// left = origin + block left margin + indent levels × the document's indentWidth. The first line
// adds textIndent, which is negative for a hanging indent. Example: origin 5, margin 10, 2 levels
// of 40 gives left 95, and textIndent −20 gives firstLine 75.
RichTextRuler::Indents RichTextRuler::indents() const
{
    const QTextBlockFormat block = m_edit->textCursor().blockFormat();
    const qreal left = textOrigin() + block.leftMargin() + block.indent() * m_edit->document()->indentWidth();
    return {left + block.textIndent(), left, textEnd() - block.rightMargin()};
}

void RichTextRuler::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const qreal origin = textOrigin();
    const qreal end = textEnd();
    // Only the text width gets the base colour, so the margins at both ends keep the window
    // colour.
    painter.fillRect(QRectF(origin, 2, end - origin, height() - 4), palette().base());
    painter.setPen(palette().text().color());
    // One step is half a centimetre, starting at 1 so the origin carries no label. Odd steps draw
    // a short tick, even steps the centimetre number: step 4 sits about 75.6 pixels right of the
    // origin with the label "2".
    for (int step = 1; origin + step * pixelsPerCentimetre / 2 < end; ++step) {
        const qreal x = origin + step * pixelsPerCentimetre / 2;
        if (step % 2 == 0)
            painter.drawText(QRectF(x - 10, 2, 20, height() - 4), Qt::AlignCenter, QString::number(step / 2));
        else
            painter.drawLine(QPointF(x, height() / 2 - 2), QPointF(x, height() / 2 + 2));
    }
    painter.setBrush(palette().button());
    const Indents marks = indents();
    // The first-line marker hangs from the top edge. Left and right stand on the bottom edge.
    // markerAt splits the height the same way.
    drawMarker(painter, marks.firstLine, 0, height() / 2 - 1);
    drawMarker(painter, marks.left, height() - 1, height() / 2 + 1);
    drawMarker(painter, marks.right, height() - 1, height() / 2 + 1);
}

// The upper half can only hit the first-line marker. In the lower half left is tested before
// right, so where they overlap the left marker wins.
RichTextRuler::Marker RichTextRuler::markerAt(const QPoint &point) const
{
    const Indents marks = indents();
    const bool upper = point.y() < height() / 2;
    if (upper && qAbs(point.x() - marks.firstLine) <= markerHalfWidth)
        return Marker::FirstLine;
    if (!upper && qAbs(point.x() - marks.left) <= markerHalfWidth)
        return Marker::Left;
    if (!upper && qAbs(point.x() - marks.right) <= markerHalfWidth)
        return Marker::Right;
    return Marker::None;
}

void RichTextRuler::mousePressEvent(QMouseEvent *event)
{
    // The edit block is closed in mouseReleaseEvent; a press that misses every marker opens none.
    m_dragged = markerAt(event->position().toPoint());
    if (m_dragged != Marker::None)
        m_edit->textCursor().beginEditBlock();
}

void RichTextRuler::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragged != Marker::None)
        applyDrag(event->position().x());
    else
        setCursor(markerAt(event->position().toPoint()) == Marker::None ? Qt::ArrowCursor : Qt::SizeHorCursor);
}

void RichTextRuler::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_dragged == Marker::None)
        return;
    applyDrag(event->position().x());
    m_edit->textCursor().endEditBlock();
    m_dragged = Marker::None;
}

// Reads the current positions and the format before changing them. The first-line marker's x is
// stored relative to the left indent.
void RichTextRuler::applyDrag(qreal x)
{
    QTextCursor cursor = m_edit->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    const Indents marks = indents();
    const qreal indentPixels = format.indent() * m_edit->document()->indentWidth();
    switch (m_dragged) {
    case Marker::FirstLine:
        format.setTextIndent(x - marks.left);
        break;
    case Marker::Left:
        // The first line keeps its place, as on a paper ruler.
        format.setTextIndent(marks.firstLine - qMax(textOrigin(), x));
        format.setLeftMargin(qMax<qreal>(0, x - textOrigin() - indentPixels));
        break;
    case Marker::Right:
        // Dragging past the text's right edge clamps the margin at 0.
        format.setRightMargin(qMax<qreal>(0, textEnd() - x));
        break;
    case Marker::None:
        return;
    }
    // Merges into every block the cursor's selection touches, though the positions came from the
    // caret's block.
    cursor.mergeBlockFormat(format);
    // A format change does not move the caret, so the cursorPositionChanged connection would not
    // repaint.
    update();
}

} // namespace Lesloper
