/*
 * Shows the item comments read-only, reports a left click on a link through jump and turns the
 * cursor into a hand over links. showDocument parents the document to the view and measures it at
 * a given width. It caches that height and width, so documentHeight lays out a clone only when it
 * is asked about another width.
 */
#include "mainwindow/commentview.h"

#include <QMouseEvent>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace Lesloper {

CommentView::CommentView(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("Richedit5"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
}

void CommentView::showDocument(QTextDocument *document, int viewWidth)
{
    measure(*document, viewWidth);
    document->setParent(this);
    setDocument(document); // deletes the previous comment, a child of the view as well
}

int CommentView::documentHeight(int viewWidth)
{
    if (viewWidth != m_measuredWidth) {
        // Measured on a copy: the view keeps laying out its own document lazily, at its own width.
        std::unique_ptr<QTextDocument> copy(document()->clone());
        measure(*copy, viewWidth);
    }
    return m_measuredHeight;
}

int CommentView::measure(QTextDocument &document, int viewWidth)
{
    // Both frame edges are subtracted; qMax keeps the text width positive, so a view 0 wide with a
    // 1-pixel frame measures at 1 rather than -2.
    document.setTextWidth(qMax(1, viewWidth - 2 * frameWidth()));
    m_measuredHeight = static_cast<int>(std::ceil(document.size().height()));
    m_measuredWidth = viewWidth;
    return m_measuredHeight;
}

void CommentView::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    const bool overLink = !anchorAt(event->position().toPoint()).isEmpty();
    viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void CommentView::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // The target is emitted as stored, without resolving it.
    const QString target = anchorAt(event->position().toPoint());
    if (!target.isEmpty())
        Q_EMIT jump(target);
}

} // namespace Lesloper
