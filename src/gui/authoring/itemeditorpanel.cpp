/*
 * Builds the right part of the build page and moves an item's kind and comment between the panel
 * and the item. showItem fills the pages and the comment editor. commitPendingEdits writes the
 * kind back, remembers the font choice, and copies the comment only when the editor is modified.
 * copyPendingEdits does the same into another item without changing the editor's modified state.
 * putComment decides how a comment is stored.
 */
#include "authoring/itemeditorpanel.h"

#include "authoring/propertypages.h"
#include "document/tstarter.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfontboxes.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace Lesloper {

ItemEditorPanel::ItemEditorPanel(QWidget *parent)
    : QWidget(parent), m_pages(new PropertyPages(this)), m_editor(new RichTextEditor(this))
{
    setObjectName(QStringLiteral("Panel5"));
    m_editor->setObjectName(QStringLiteral("Panel9"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scrollingPages());
    // With stretch 1 the comment editor takes whatever height the capped pages leave.
    layout->addWidget(m_editor, 1);
    // The pages ask for a commit themselves; while no item is shown the request does nothing.
    connect(m_pages, &PropertyPages::commitRequested, this, [this] {
        if (tstarter *item = m_pages->item())
            commitPendingEdits(*item);
    });
}

// On a small screen (1024 by 600) the pages do not fit beside the item list and above a usable comment
// editor: they scroll instead of holding the window larger than the screen.
QScrollArea *ItemEditorPanel::scrollingPages()
{
    constexpr int pagesHeight = 232;
    auto *area = new QScrollArea(this);
    area->setObjectName(QStringLiteral("Panel8Scroller"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(m_pages);
    m_pages->setFixedHeight(pagesHeight);
    // The maximum holds the whole pages plus a horizontal scroll bar, and the minimum is four bar
    // heights. With a 17-pixel bar these are 249 and 68.
    area->setMaximumHeight(pagesHeight + area->horizontalScrollBar()->sizeHint().height());
    area->setMinimumHeight(area->horizontalScrollBar()->sizeHint().height() * 4);
    return area;
}

void ItemEditorPanel::commitPendingEdits(tstarter &item)
{
    item.kind = m_pages->chosenKind();
    // Remembered so that applySavedFont can give the editor the same font and size again after a
    // new item is made.
    m_savedFontIndex = m_editor->fontBoxes()->fontIndex();
    m_savedFontSizeIndex = m_editor->fontBoxes()->fontSizeIndex();
    if (m_editor->isModified())
        takeCommentBack(item);
}

void ItemEditorPanel::showItem(tstarter *item)
{
    m_pages->showItem(item);
    if (item)
        showComment(*item);
}

void ItemEditorPanel::applySavedFont()
{
    m_editor->fontBoxes()->applySavedFont(m_savedFontIndex, m_savedFontSizeIndex);
}

void ItemEditorPanel::showComment(const tstarter &item)
{
    // The RTF flag counts only when a comment exists; an item without a comment loads an empty
    // block.
    m_editor->loadBlock(item.comment.value_or(QByteArray()), item.comment && item.commentIsRtf);
}

void ItemEditorPanel::copyPendingEdits(const tstarter &original, tstarter &copy) const
{
    // Only the item now shown on the pages can have pending edits; for any other item the copy
    // keeps what it already has.
    if (m_pages->item() != &original)
        return;
    copy.kind = m_pages->chosenKind();
    if (m_editor->isModified())
        putComment(copy);
}

void ItemEditorPanel::takeCommentBack(tstarter &item)
{
    putComment(item);
    // Clearing the flag keeps the next commit from writing the same comment again.
    m_editor->setModified(false);
}

void ItemEditorPanel::putComment(tstarter &item) const
{
    // An empty document removes the comment. Any other document is stored in the editor's rvf
    // form, which is why the RTF flag is cleared in both cases.
    item.hasComment = !m_editor->isEmptyDocument();
    if (item.hasComment)
        item.comment = m_editor->rvfBlock();
    else
        item.comment.reset();
    item.commentIsRtf = false;
}

} // namespace Lesloper
