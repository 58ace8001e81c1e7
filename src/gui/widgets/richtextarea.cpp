/*
 * Extends the text editing surface with link handling and richer pasting. A left release with Ctrl
 * over an anchor emits linkFollowed instead of the normal release handling. While Ctrl is held
 * over a link, the cursor turns to a pointing hand. Pasted or dropped images go in as images, and
 * URLs go in as images or hyperlinks, through RichTextCommands.
 */
#include "widgets/richtextarea.h"

#include "widgets/richtextcommands.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMimeData>
#include <QMouseEvent>

namespace Lesloper {

RichTextArea::RichTextArea(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("editor"));
    setFocusPolicy(Qt::ClickFocus); // the comment editor is not a tab stop
    // Needed so mouseMoveEvent arrives without a button held, which the link cursor relies on.
    setMouseTracking(true);
}

void RichTextArea::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
        const QString address = anchorAt(event->position().toPoint());
        if (!address.isEmpty()) {
            Q_EMIT linkFollowed(address);
            return;
        }
    }
    QTextEdit::mouseReleaseEvent(event);
}

void RichTextArea::mouseMoveEvent(QMouseEvent *event)
{
    const bool overLink = !anchorAt(event->position().toPoint()).isEmpty();
    viewport()->setCursor(overLink && (event->modifiers() & Qt::ControlModifier) ? Qt::PointingHandCursor
                                                                                 : Qt::IBeamCursor);
    QTextEdit::mouseMoveEvent(event);
}

bool RichTextArea::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasImage() || source->hasUrls() || QTextEdit::canInsertFromMimeData(source);
}

void RichTextArea::insertFromMimeData(const QMimeData *source)
{
    if (source->hasImage()) {
        RichTextCommands::insertImage(this, qvariant_cast<QImage>(source->imageData()));
        return;
    }
    // An empty URL list makes insertUrls return false, so the default insertion still runs.
    if (source->hasUrls() && insertUrls(source->urls()))
        return;
    QTextEdit::insertFromMimeData(source);
}

bool RichTextArea::insertUrls(const QList<QUrl> &urls)
{
    bool inserted = false;
    for (const QUrl &url : urls) {
        if (url.isLocalFile()) {
            const QString file = url.toLocalFile();
            // Detects the format from the file itself. An unreadable or non-image file gets an
            // empty format and is linked by its absolute path instead.
            if (!QImageReader::imageFormat(file).isEmpty())
                RichTextCommands::insertImage(this, QImage(file));
            else
                RichTextCommands::insertHyperlink(this, QFileInfo(file).absoluteFilePath());
        } else {
            RichTextCommands::insertHyperlink(this, url.toString());
        }
        inserted = true;
    }
    return inserted;
}

} // namespace Lesloper
