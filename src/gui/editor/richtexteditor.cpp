/*
 * Assembles the rich-text editor from the text area, ruler, file actions, action set, font boxes,
 * action handlers and toolbars, stacked in one layout. The font boxes and handlers are made after
 * the area and action set they take, and the toolbars after the font boxes whose combo boxes they
 * hold. Loading reads RTF or RVF into the document with undo off, then resets the palette, the
 * modified flag, the caret and the states of the boxes and actions; saving writes RVF.
 */
#include "editor/richtexteditor.h"

#include "editor/richtextactionhandlers.h"
#include "editor/richtextarea.h"
#include "editor/richtextfileactions.h"
#include "editor/richtextfontboxes.h"
#include "editor/richtextruler.h"
#include "editor/richtexttoolbars.h"
#include "richtext/richtext.h"
#include "richtext/richtextproperties.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

#include <utility>

namespace Lesloper {

namespace {

const auto normalTextStyle = QStringLiteral("Normal text");

bool isPlainFormat(const QTextCharFormat &format)
{
    // A named style decides alone: only "Normal text" counts as plain.
    const QString style = format.property(RichTextProperty::StyleName).toString();
    if (!style.isEmpty())
        return style == normalTextStyle;
    // Without a style, plain means no bold, italic, underline or set text colour.
    return format.fontWeight() <= QFont::Normal && !format.fontItalic() && !format.fontUnderline() &&
           !format.hasProperty(QTextFormat::ForegroundBrush);
}

QFont defaultFont()
{
    QFont normal(QStringLiteral("Arial"));
    normal.setPointSize(10);
    return normal;
}

} // namespace

RichTextEditor::RichTextEditor(QWidget *parent)
    : QWidget(parent), m_area(new RichTextArea(this)), m_ruler(new RichTextRuler(m_area, this)),
      m_files(new RichTextFileActions(this)), m_actions(this)
{
    // Text without a font of its own shows as 10-point Arial.
    m_area->document()->setDefaultFont(defaultFont());
    m_area->document()->setIndentWidth(48); // 1.27 cm, the ruler's default tab width
    m_fontBoxes = std::make_unique<RichTextFontBoxes>(m_area, m_desktop);
    m_handlers = std::make_unique<RichTextActionHandlers>(*this, m_actions, m_desktop);
    m_toolBars = new RichTextToolBars(m_actions, {m_fontBoxes->fontSizeBox(), m_fontBoxes->fontBox()}, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_toolBars);
    layout->addWidget(m_ruler);
    layout->addWidget(m_area, 1);
    m_area->setContextMenuPolicy(Qt::DefaultContextMenu);
    setupFormatKeys();
    // The document's modified flag is passed on as the editor's modificationChanged signal.
    connect(m_area->document(), &QTextDocument::modificationChanged, this, &RichTextEditor::modificationChanged);
    connect(m_area, &RichTextArea::linkFollowed, this, [this](const QString &address) { m_desktop.openLink(address); });
}

RichTextEditor::~RichTextEditor() = default;

// The keys of every word processor. They belong to the text area alone, so that the same keys elsewhere in a
// window that embeds the editor keep their own meaning.
void RichTextEditor::setupFormatKeys()
{
    const std::pair<RichTextAction, QKeySequence::StandardKey> keys[]{
        {RichTextAction::FontBold, QKeySequence::Bold},
        {RichTextAction::FontItalic, QKeySequence::Italic},
        {RichTextAction::FontUnderline, QKeySequence::Underline}};
    for (const auto &[format, key] : keys) {
        QAction *formatAction = action(format);
        formatAction->setShortcut(key);
        // A WidgetShortcut fires only in a widget the action is added to, hence the addAction
        // below.
        formatAction->setShortcutContext(Qt::WidgetShortcut);
        m_area->addAction(formatAction);
    }
}

QTextDocument *RichTextEditor::document() const
{
    return m_area->document();
}

QList<QToolBar *> RichTextEditor::toolBars() const
{
    return m_toolBars->toolBars();
}

// Building a document that was loaded or started must not be undoable: an undo right after loading a
// comment would take its contents away, and the next save would store what was left.
void RichTextEditor::withoutUndo(const std::function<void()> &build)
{
    // Turning undo off on a QTextDocument also clears its undo stack, so edits made before loading
    // cannot be undone either.
    document()->setUndoRedoEnabled(false);
    build();
    document()->setUndoRedoEnabled(true);
}

void RichTextEditor::newDocument()
{
    withoutUndo([this] {
        m_area->clear();
        setBackgroundColour(m_newDocumentColour);
    });
    // Set after building, since clearing and colouring mark the document modified.
    setModified(false);
    m_fontBoxes->editorCurTextStyleChanged();
}

void RichTextEditor::setBackgroundColour(const QColor &colour)
{
    QTextFrameFormat root = document()->rootFrame()->frameFormat();
    root.setBackground(colour);
    // The root frame's background belongs to the document; setting the palette base makes the area
    // show it.
    document()->rootFrame()->setFrameFormat(root);
    setPaletteBase(colour);
}

void RichTextEditor::setViewBackground(const QColor &colour)
{
    m_viewBackground = colour;
    // The view colour applies only while the document has no background of its own; loadBlock uses
    // it again for documents without one.
    if (document()->rootFrame()->frameFormat().background().style() == Qt::NoBrush)
        setPaletteBase(colour);
}

void RichTextEditor::setPaletteBase(const QColor &colour)
{
    QPalette palette = m_area->palette();
    palette.setColor(QPalette::Base, colour);
    m_area->setPalette(palette);
}

void RichTextEditor::loadBlock(const QByteArray &block, bool isRtf)
{
    withoutUndo([&] {
        m_area->clear();
        if (isRtf)
            readRtf(block, *document());
        else
            readRvf(block, *document());
    });
    const QBrush background = document()->rootFrame()->frameFormat().background();
    // A loaded background wins; otherwise the view background set earlier shows.
    setPaletteBase(background.style() != Qt::NoBrush ? background.color() : m_viewBackground);
    setModified(false);
    m_area->moveCursor(QTextCursor::Start);
    m_fontBoxes->editorCurTextStyleChanged();
    m_handlers->updateCheckedStates();
}

QByteArray RichTextEditor::rvfBlock() const
{
    return writeRvf(*document());
}

bool RichTextEditor::isEmptyDocument() const
{
    const QTextDocument *doc = document();
    // A second paragraph, or a child frame such as a table, makes the document non-empty.
    if (doc->blockCount() != 1 || !doc->rootFrame()->childFrames().isEmpty())
        return false;
    const QTextBlock block = doc->firstBlock();
    // A block's length counts its closing separator, so 1 means no text.
    if (block.length() > 1)
        return false;
    // An empty paragraph with bold or a colour set still counts as content.
    return isPlainFormat(block.charFormat());
}

bool RichTextEditor::isModified() const
{
    return document()->isModified();
}

void RichTextEditor::setModified(bool modified)
{
    document()->setModified(modified);
}

} // namespace Lesloper
