/*
 * Adds link, table and drop handling to QTextEdit. Tab keys try table-cell moves first, and typing
 * right after a link drops the link format. With Ctrl held, the anchor under the pointer turns the
 * cursor into a hand, and a left click emits linkFollowed. Dropped or pasted data is tried as an
 * image, then as URLs, then as whatever QTextEdit accepts.
 */
#include "editor/richtextarea.h"

#include "editor/richtextcommands.h"
#include "editor/richtexttables.h"
#include "richtext/richtextproperties.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace Lesloper {

namespace {

bool isAtEndOfLink(const QTextCursor &cursor)
{
    // QTextCursor::charFormat gives the format of the character before the caret, so this asks
    // whether the caret sits just after linked text.
    if (cursor.hasSelection() || !cursor.charFormat().isAnchor())
        return false;
    if (cursor.atBlockEnd())
        return true;
    QTextCursor next = cursor;
    next.movePosition(QTextCursor::NextCharacter);
    // The link ends here when the next character has another address, or none; inside one link,
    // both addresses match.
    return next.charFormat().anchorHref() != cursor.charFormat().anchorHref();
}

// What is typed after a link is ordinary text: it takes the characters' font but not the link, nor the
// underline, colour and style that mark the link.
QTextCharFormat withoutLink(QTextCharFormat format)
{
    for (const int property : {int(QTextFormat::IsAnchor), int(QTextFormat::AnchorHref), int(QTextFormat::AnchorName),
                               int(QTextFormat::ForegroundBrush), int(QTextFormat::TextUnderlineStyle),
                               int(QTextFormat::FontUnderline), int(RichTextProperty::StyleName)})
        format.clearProperty(property);
    return format;
}

} // namespace

RichTextArea::RichTextArea(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("editor"));
    setFocusPolicy(Qt::ClickFocus); // the comment editor is not a tab stop
    // Without mouse tracking, mouseMoveEvent arrives only while a button is held, and the hand
    // cursor over links would not appear.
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

void RichTextArea::keyPressEvent(QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Tab goes forward, Shift+Tab or Backtab goes backward; when no neighbouring cell is moved to,
    // the key reaches QTextEdit as usual.
    if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
        RichTextTables::moveToNeighbourCell(this,
                                            event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier)))
        return;
    const bool entersText = !event->text().isEmpty() && event->text().at(0).isPrint();
    const bool endsParagraph = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if ((entersText || endsParagraph) && isAtEndOfLink(textCursor()))
        setCurrentCharFormat(withoutLink(textCursor().charFormat()));
    QTextEdit::keyPressEvent(event);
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
    // insertUrls reports false only for an empty URL list, which then falls through to QTextEdit.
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
            // A local file whose image format QImageReader can detect is inserted as a picture;
            // any other local file becomes a link to its absolute path.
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
