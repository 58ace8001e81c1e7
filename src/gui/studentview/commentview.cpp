#include "studentview/commentview.h"

#include <QImage>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace Lesloper {

namespace {

// The size a picture was read at, kept on the shown copy so that a wider panel can give it back.
constexpr int NaturalPictureSize = QTextFormat::UserProperty + 0x6C00;

QSizeF naturalSize(const QTextImageFormat &format, const QTextDocument &document)
{
    const QVariant kept = format.property(NaturalPictureSize);
    if (kept.isValid())
        return kept.toSizeF();
    if (format.width() > 0 && format.height() > 0)
        return QSizeF(format.width(), format.height());
    return document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>().size();
}

// Pictures wider than the panel are shown scaled down to its width, keeping their proportions; the comment
// itself is not changed, only the copy the panel shows.
void fitPictures(QTextDocument &document, qreal width)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextFragment fragment = run.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QSizeF natural = naturalSize(format, document);
            if (natural.isEmpty())
                continue;
            const QSizeF shown = natural.width() > width ? natural * (width / natural.width()) : natural;
            if (QSizeF(format.width(), format.height()) == shown)
                continue;
            format.setProperty(NaturalPictureSize, natural);
            format.setWidth(shown.width());
            format.setHeight(shown.height());
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
}

} // namespace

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
    document.setTextWidth(qMax(1, viewWidth - 2 * frameWidth()));
    fitPictures(document, qMax<qreal>(1, document.textWidth() - 2 * document.documentMargin()));
    m_measuredHeight = static_cast<int>(std::ceil(document.size().height()));
    m_measuredWidth = viewWidth;
    return m_measuredHeight;
}

void CommentView::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    fitPictures(*document(), qMax<qreal>(1, document()->textWidth() - 2 * document()->documentMargin()));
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
