/*
 * Implements the editor's formatting and editing commands on a QTextEdit's cursor and document.
 * Paragraph commands go through mergeBlockFormat, which derives the new format from the caret's
 * paragraph. Character commands go through forEachSelectedRun, which formats each selected
 * character apart inside one edit block. Lists are ended through endListAtSelection, which splits
 * the list around the selection.
 */
#include "editor/richtextcommands.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QUrl>
#include <QUuid>

#include <functional>

namespace Lesloper::RichTextCommands {

namespace {

void mergeBlockFormat(QTextEdit *edit, const std::function<void(QTextBlockFormat &)> &change)
{
    // The new format starts from the caret's paragraph and is merged into every paragraph of the
    // selection; with indent 2 there and steps +1, each selected paragraph gets indent 3.
    QTextCursor cursor = edit->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    change(format);
    cursor.mergeBlockFormat(format);
}

// Calls change for each run of characters in the selection, so that runs keep their own sizes.
void forEachSelectedRun(QTextEdit *edit, const std::function<void(QTextCharFormat &)> &change)
{
    QTextCursor cursor = edit->textCursor();
    // Without a selection, the change applies to the format that the next typed text takes.
    if (!cursor.hasSelection()) {
        QTextCharFormat format = cursor.charFormat();
        change(format);
        edit->setCurrentCharFormat(format);
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    cursor.beginEditBlock();
    // Each character gets its own one-character cursor, so a 10-point and a 14-point character
    // grown by 1 become 11 and 15 points, not one size for both.
    for (int position = start; position < end; ++position) {
        QTextCursor one(edit->document());
        one.setPosition(position);
        one.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat format = one.charFormat();
        change(format);
        one.setCharFormat(format);
    }
    cursor.endEditBlock();
}

// Takes a paragraph out of its list. Qt adds the list's indent to the paragraph's own when it does that, which
// would leave it indented without a marker; the paragraph keeps its own indent instead.
void removeFromList(QTextList *list, const QTextBlock &block)
{
    // Read before remove, which changes the block's format.
    const int ownIndent = block.blockFormat().indent();
    list->remove(block);
    QTextBlockFormat format = block.blockFormat();
    format.setIndent(ownIndent);
    QTextCursor(block).setBlockFormat(format);
}

// Ends the list at the selected paragraphs, as a word processor does: they lose their markers, the items
// before them stay one list and the items after them go on as a new list of the same kind.
void endListAtSelection(const QTextCursor &cursor, QTextList *list)
{
    const QTextDocument *document = cursor.document();
    // Positions of the first and last selected paragraphs; items before the first one stay in the
    // original list.
    const int first = document->findBlock(cursor.selectionStart()).position();
    const int last = document->findBlock(cursor.selectionEnd()).position();
    const QTextListFormat format = list->format();
    QList<QTextBlock> selected;
    QList<QTextBlock> after;
    // For items A to E with C and D selected: A and B stay, C and D are taken out, and E goes to a
    // new list.
    for (int i = 0; i < list->count(); ++i) {
        const QTextBlock item = list->item(i);
        if (item.position() > last)
            after << item;
        else if (item.position() >= first)
            selected << item;
    }
    // Qt deletes a list when its last item leaves it, which can only be the last one taken out here.
    for (const QTextBlock &block : std::as_const(selected))
        removeFromList(list, block);
    if (after.isEmpty())
        return;
    // Moving an item into another list keeps its indent, unlike removing it.
    QTextList *rest = QTextCursor(after.first()).createList(format);
    for (qsizetype i = 1; i < after.size(); ++i)
        rest->add(after[i]);
}

qreal sizeOf(const QTextCharFormat &format, const QTextDocument *document)
{
    const qreal size = format.fontPointSize();
    // An unset point size reads as 0, so such a run takes the document's default font size.
    return size > 0 ? size : document->defaultFont().pointSizeF();
}

} // namespace

void setAlignment(QTextEdit *edit, Qt::Alignment alignment)
{
    edit->setAlignment(alignment);
}

void toggleList(QTextEdit *edit, QTextListFormat::Style style)
{
    QTextCursor cursor = edit->textCursor();
    cursor.beginEditBlock();
    // Only a list of the same style is ended; from another list, or from none, the paragraphs go
    // into a new list of this style.
    if (QTextList *list = cursor.currentList(); list && list->format().style() == style) {
        endListAtSelection(cursor, list);
    } else {
        QTextListFormat format;
        format.setStyle(style);
        cursor.createList(format);
    }
    cursor.endEditBlock();
}

void changeIndent(QTextEdit *edit, int steps)
{
    // Clamped at 0: indent 0 with steps -1 stays 0.
    mergeBlockFormat(edit, [steps](QTextBlockFormat &format) { format.setIndent(qMax(0, format.indent() + steps)); });
}

void setLineSpacing(QTextEdit *edit, int percent)
{
    mergeBlockFormat(edit, [percent](QTextBlockFormat &format) {
        // ProportionalHeight takes the value as a percentage of the normal line height, so 150
        // gives one and a half lines.
        format.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    });
}

void setParagraphBackground(QTextEdit *edit, const QColor &colour)
{
    mergeBlockFormat(edit, [colour](QTextBlockFormat &format) { format.setBackground(colour); });
}

void growFont(QTextEdit *edit, int points)
{
    const QTextDocument *document = edit->document();
    forEachSelectedRun(edit, [points, document](QTextCharFormat &format) {
        format.setFontPointSize(qMax<qreal>(1, sizeOf(format, document) + points));
    });
}

void scaleFont(QTextEdit *edit, qreal factor)
{
    const QTextDocument *document = edit->document();
    forEachSelectedRun(edit, [factor, document](QTextCharFormat &format) {
        // Rounded to whole points: with factor 1.2, a 10-point run becomes 12 and an 11-point run
        // becomes 13.
        format.setFontPointSize(qMax<qreal>(1, qRound(sizeOf(format, document) * factor)));
    });
}

void toggleUpperCase(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    if (!cursor.hasSelection())
        return;
    // Each character flips on its own, so in a mixed selection the uppercase characters turn to
    // mixed case and the rest turn uppercase.
    forEachSelectedRun(edit, [](QTextCharFormat &format) {
        const bool upper = format.fontCapitalization() == QFont::AllUppercase;
        format.setFontCapitalization(upper ? QFont::MixedCase : QFont::AllUppercase);
    });
}

void insertHorizontalLine(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    cursor.beginEditBlock();
    // The line gets a paragraph of its own, between the caret's text and a new plain paragraph
    // where the caret is left for typing below it.
    cursor.insertBlock();
    QTextBlockFormat format;
    format.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    cursor.setBlockFormat(format);
    cursor.insertBlock(QTextBlockFormat());
    cursor.endEditBlock();
    edit->setTextCursor(cursor);
}

void insertPageBreak(QTextEdit *edit)
{
    mergeBlockFormat(edit, [](QTextBlockFormat &format) {
        // Or-ing keeps any page-break-after flag the paragraph already has.
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
    });
}

void removePageBreak(QTextEdit *edit)
{
    QTextCursor cursor = edit->textCursor();
    QTextBlockFormat format = cursor.blockFormat();
    // Auto clears every page-break flag, before and after alike.
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    cursor.setBlockFormat(format);
}

void insertImage(QTextEdit *edit, const QImage &image)
{
    if (image.isNull())
        return;
    // A fresh UUID in the name gives each inserted picture its own resource, so a second picture
    // does not replace the first.
    const QUrl name(QStringLiteral("picture:%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    edit->document()->addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    format.setWidth(image.width());
    format.setHeight(image.height());
    edit->textCursor().insertImage(format);
}

void insertHyperlink(QTextEdit *edit, const QString &address)
{
    if (address.isEmpty())
        return;
    QTextCursor cursor = edit->textCursor();
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(address);
    format.setFontUnderline(true);
    format.setForeground(QColor(Qt::blue));
    // Merging keeps the selection's font and adds only the link properties; without a selection,
    // the address itself becomes the link's text.
    if (cursor.hasSelection())
        cursor.mergeCharFormat(format);
    else
        cursor.insertText(address, format);
}

bool findNext(QTextEdit *edit, const QString &text)
{
    if (text.isEmpty())
        return false;
    if (edit->find(text))
        return true;
    // On a miss, the caret moves to the start, so the second find covers the text before the old
    // caret position.
    QTextCursor start = edit->textCursor();
    start.movePosition(QTextCursor::Start);
    edit->setTextCursor(start);
    return edit->find(text);
}

int replaceAll(QTextEdit *edit, const QString &text, const QString &replacement)
{
    if (text.isEmpty())
        return 0;
    QTextDocument *document = edit->document();
    QTextCursor oneStep(document);
    // One edit block on a separate cursor makes the whole replacement a single undo step.
    oneStep.beginEditBlock();
    int count = 0;
    // After insertText, the hit cursor sits after the inserted text, so the next search starts
    // past it: replacing "a" with "aa" in "aa" makes two replacements, giving "aaaa".
    for (QTextCursor hit = document->find(text); !hit.isNull(); hit = document->find(text, hit)) {
        hit.insertText(replacement);
        ++count;
    }
    oneStep.endEditBlock();
    return count;
}

} // namespace Lesloper::RichTextCommands
