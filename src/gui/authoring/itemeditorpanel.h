#pragma once

#include "authoring/buildpage.h"

#include <QWidget>

class QScrollArea;

namespace Lesloper {

class PropertyPages;
class RichTextEditor;

// The right part of the build page: the property pages (Panel8, scrolling when the window is small) above the
// comment editor (Panel9). The
// pages write each change into the item at once; the comment and the chosen kind reach the item only
// when it is committed, and the comment only when the author edited it, so that a comment that was
// merely looked at keeps its stored form.
class ItemEditorPanel : public QWidget, public ItemEditor
{
    Q_OBJECT

public:
    explicit ItemEditorPanel(QWidget *parent = nullptr);

    PropertyPages *pages() const { return m_pages; }
    RichTextEditor *commentEditor() const { return m_editor; }

    void commitPendingEdits(tstarter &item) override;
    void showItem(tstarter *item) override;
    // What a commit would put into original, put into copy instead, leaving the editor as it is: for a
    // copy of the guide taken while the author edits.
    void copyPendingEdits(const tstarter &original, tstarter &copy) const;

    void applySavedFont();

private:
    QScrollArea *scrollingPages();
    void showComment(const tstarter &item);
    void takeCommentBack(tstarter &item);
    void putComment(tstarter &item) const;

    PropertyPages *m_pages;
    RichTextEditor *m_editor;
    int m_savedFontIndex = -1;
    int m_savedFontSizeIndex = -1;
};

} // namespace Lesloper
