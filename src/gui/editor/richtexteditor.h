#pragma once

#include "editor/richtextactionset.h"
#include "editor/richtextdesktop.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QTextDocument;
class QToolBar;

namespace Lesloper {

class Platform;
class RichTextActionHandlers;
class RichTextArea;
class RichTextFileActions;
class RichTextFontBoxes;
class RichTextRuler;
class RichTextToolBars;

// The one rich-text editor of the program: three toolbars with the editing actions, the font-size and
// font-name boxes, a ruler and the editing surface. The build page embeds it for the items' comments; the
// editor window hosts it for on-top texts and overviews. It owns its document; whoever loads a block
// into it decides when to take the text back.
class RichTextEditor : public QWidget
{
    Q_OBJECT

public:
    explicit RichTextEditor(QWidget *parent = nullptr);
    ~RichTextEditor() override;

    RichTextArea *editor() const { return m_area; }
    QTextDocument *document() const;
    QAction *action(RichTextAction action) const { return m_actions.action(action); }
    QList<QToolBar *> toolBars() const;
    RichTextFontBoxes *fontBoxes() const { return m_fontBoxes.get(); }
    RichTextRuler *ruler() const { return m_ruler; }
    RichTextFileActions *files() const { return m_files; }

    // Beeps and opening followed links go through the platform; links resolve against the folder.
    void setPlatform(Platform *platform) { m_desktop.setPlatform(platform); }
    void setLinkFolderSource(std::function<QString()> folder) { m_desktop.setLinkFolderSource(std::move(folder)); }

    // The background of documents started by "Nieuw".
    void setNewDocumentColour(const QColor &colour) { m_newDocumentColour = colour; }
    QColor newDocumentColour() const { return m_newDocumentColour; }
    void newDocument();
    // The document's own background, stored with it.
    void setBackgroundColour(const QColor &colour);
    // What shows behind a document that has no background of its own.
    void setViewBackground(const QColor &colour);

    // Replaces the content with a block read as RTF or RVF; the editor is then unmodified.
    void loadBlock(const QByteArray &block, bool isRtf);
    QByteArray rvfBlock() const;
    // No content, or one empty paragraph in the plain text style.
    bool isEmptyDocument() const;
    bool isModified() const;
    void setModified(bool modified);

    void hideNarrowScreenButtons() { m_actions.hideNarrowScreenButtons(); }

Q_SIGNALS:
    void modificationChanged(bool modified);

private:
    void setupFormatKeys();
    void setPaletteBase(const QColor &colour);
    void withoutUndo(const std::function<void()> &build);

    RichTextArea *m_area;
    RichTextRuler *m_ruler;
    RichTextFileActions *m_files;
    RichTextActionSet m_actions;
    RichTextDesktop m_desktop;
    // Not children of the editor but its members: they go before the widgets they listen to, so that a
    // font box that loses the focus while the window is taken down reaches nothing half-destroyed.
    std::unique_ptr<RichTextFontBoxes> m_fontBoxes;
    std::unique_ptr<RichTextActionHandlers> m_handlers;
    RichTextToolBars *m_toolBars;
    QColor m_newDocumentColour = Qt::white;
    QColor m_viewBackground = Qt::white;
};

} // namespace Lesloper
