#pragma once

#include <QColor>
#include <QHash>
#include <QWidget>

#include <functional>

class QAction;
class QComboBox;
class QTextDocument;
class QToolBar;
class QToolButton;

namespace Lesloper {

class Platform;
class RichTextArea;
class RichTextFileActions;
class RichTextRuler;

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
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QList<QAction *> actions() const { return m_actions.values(); }
    QList<QToolBar *> toolBars() const { return m_toolBars; }
    QComboBox *fontBox() const { return m_fontBox; }
    QComboBox *fontSizeBox() const { return m_fontSizeBox; }
    RichTextRuler *ruler() const { return m_ruler; }
    RichTextFileActions *files() const { return m_files; }

    // Beeps and opening followed links go through the platform; links resolve against the folder.
    void setPlatform(Platform *platform) { m_platform = platform; }
    void setLinkFolderSource(std::function<QString()> folder) { m_linkFolder = std::move(folder); }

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

    // Font boxes.
    void editorCurTextStyleChanged();
    void cmbFontClick();
    void cmbFontSizeClick();
    int fontIndex() const;
    int fontSizeIndex() const;
    // Starts the caret's text in the font and size last chosen (list positions).
    void applySavedFont(int fontIndex, int sizeIndex);

    void hideNarrowScreenButtons();

Q_SIGNALS:
    void modificationChanged(bool modified);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setupToolBars();
    QToolBar *addToolBar(const QString &title, const QStringList &actionNames);
    void addNamedActions(QToolBar *toolBar, const QStringList &actionNames);
    void setPaletteBase(const QColor &colour);
    void setupFontBoxes(QToolBar *toolBar);
    void setupFileAndEditActions();
    void setupParagraphActions();
    void setupFontActions();
    void setupInsertActions();
    void setupTableActions();
    void connectTrigger(const QString &name, const std::function<void()> &handler);
    void updateActionStates();
    void fillFontSizes(const QString &family);
    void applyFontSize(qreal size);
    void applyFontFamily(const QString &family);
    void pickColour(const QString &actionName, const std::function<void(const QColor &)> &apply);
    void insertTable();
    void insertPicture();
    void insertHyperlink();
    void findText();
    void replaceText();
    void followLink(const QString &address);
    void beep();

    RichTextArea *m_area;
    RichTextRuler *m_ruler;
    RichTextFileActions *m_files;
    QComboBox *m_fontBox = nullptr;
    QComboBox *m_fontSizeBox = nullptr;
    QHash<QString, QAction *> m_actions;
    QList<QToolBar *> m_toolBars;
    Platform *m_platform = nullptr;
    std::function<QString()> m_linkFolder;
    QColor m_newDocumentColour = Qt::white;
    QColor m_viewBackground = Qt::white;
    QString m_lastSearch;
    bool m_fontBoxesUpdating = false;
};

} // namespace Lesloper
