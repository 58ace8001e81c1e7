#include "mainwindow/commentview.h"

#include <QMouseEvent>
#include <QTextDocument>

#include <cmath>

namespace Lesloper {

CommentView::CommentView(QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(QStringLiteral("Richedit5"));
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
}

int CommentView::documentHeight()
{
    document()->setTextWidth(viewport()->width());
    return static_cast<int>(std::ceil(document()->size().height()));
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
    const QString target = anchorAt(event->position().toPoint());
    if (!target.isEmpty())
        Q_EMIT jump(target);
}

} // namespace Lesloper
