/*
 * Assembles the editor: one QAction per table entry, kept by name in m_actions, three toolbars
 * filled from the name lists, the font boxes, and below them the ruler and the editing surface.
 * The constructor order matters, because actions must exist before the toolbars and setup methods
 * look them up by name. setupToolBars also creates the layout the constructor then fetches. Format
 * and cursor changes refresh the font boxes and action states. Loading or starting a document
 * resets the background, the modified flag and the boxes.
 */
#include "widgets/richtexteditor.h"

#include "platform/platform.h"
#include "richtext/richtext.h"
#include "richtext/richtextproperties.h"
#include "widgets/richtextactions.h"
#include "widgets/richtextarea.h"
#include "widgets/richtextfileactions.h"
#include "widgets/richtexticons.h"
#include "widgets/richtextruler.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace Lesloper {

namespace {

const auto normalTextStyle = QStringLiteral("Normal text");

// Keeps the full hint in the "hint" property. The text before the first bar becomes the tooltip
// and the rest the status tip; with no bar both get the whole hint. With an empty hint, the
// tooltip is the caption without its ampersands.
QAction *makeAction(const RichTextActionDefinition &definition, QObject *parent)
{
    auto *action = new QAction(definition.caption, parent);
    action->setObjectName(definition.name);
    action->setCheckable(definition.checkable);
    action->setIcon(richTextActionIcon(definition.name));
    action->setProperty("hint", definition.hint);
    const qsizetype bar = definition.hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? definition.hint : definition.hint.left(bar));
    action->setStatusTip(bar < 0 ? definition.hint : definition.hint.mid(bar + 1));
    if (definition.hint.isEmpty())
        action->setToolTip(QString(definition.caption).remove(QLatin1Char('&')));
    return action;
}

// A named style decides alone: only "Normal text" counts as plain. Without a style name, a format
// is plain when it is no heavier than normal weight, not italic, not underlined and sets no text
// colour. A bold weight of 700 exceeds QFont::Normal, 400, so bold is not plain.
bool isPlainFormat(const QTextCharFormat &format)
{
    const QString style = format.property(RichTextProperty::StyleName).toString();
    if (!style.isEmpty())
        return style == normalTextStyle;
    return format.fontWeight() <= QFont::Normal && !format.fontItalic() && !format.fontUnderline() &&
           !format.hasProperty(QTextFormat::ForegroundBrush);
}

} // namespace

RichTextEditor::RichTextEditor(QWidget *parent)
    : QWidget(parent), m_area(new RichTextArea(this)), m_ruler(new RichTextRuler(m_area, this)),
      m_files(new RichTextFileActions(this))
{
    QFont normal(QStringLiteral("Arial"));
    normal.setPointSize(10);
    m_area->document()->setDefaultFont(normal);
    m_area->document()->setIndentWidth(48); // 1.27 cm, the ruler's default tab width
    for (const RichTextActionDefinition &definition : richTextActionDefinitions())
        m_actions.insert(definition.name, makeAction(definition, this));
    setupToolBars();
    setupFileAndEditActions();
    setupParagraphActions();
    setupFontActions();
    setupInsertActions();
    setupTableActions();
    // The layout made in setupToolBars already holds the toolbar strip, so the ruler and then the
    // surface go below it; the stretch of 1 gives the surface all spare height.
    auto *layout = qobject_cast<QVBoxLayout *>(this->layout());
    layout->addWidget(m_ruler);
    layout->addWidget(m_area, 1);
    m_area->setContextMenuPolicy(Qt::DefaultContextMenu);
    // A format change can come without a cursor move, so both the font boxes and the action states
    // are refreshed here.
    connect(m_area, &QTextEdit::currentCharFormatChanged, this, [this] {
        editorCurTextStyleChanged();
        updateActionStates();
    });
    connect(m_area, &QTextEdit::cursorPositionChanged, this, &RichTextEditor::updateActionStates);
    connect(m_area->document(), &QTextDocument::modificationChanged, this, &RichTextEditor::modificationChanged);
    connect(m_area, &RichTextArea::linkFollowed, this, &RichTextEditor::followLink);
    editorCurTextStyleChanged();
    updateActionStates();
}

RichTextEditor::~RichTextEditor()
{
    // The boxes outlive this part of the editor: an editable box that loses the focus while the window
    // is taken down reports a choice, which must not reach the half-destroyed editor.
    for (QComboBox *box : {m_fontBox, m_fontSizeBox}) {
        box->disconnect(this);
        // The filter is removed as well, so an Enter key in a box no longer reaches eventFilter.
        box->lineEdit()->removeEventFilter(this);
    }
}

QTextDocument *RichTextEditor::document() const
{
    return m_area->document();
}

void RichTextEditor::setupToolBars()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *coolBar = new QWidget(this);
    coolBar->setObjectName(QStringLiteral("CoolBar1"));
    auto *rows = new QVBoxLayout(coolBar);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    rows->addWidget(addToolBar(QStringLiteral("Main"), mainToolbarActions()));
    rows->addWidget(addToolBar(QStringLiteral("Formatting"), formattingToolbarActions()));
    QToolBar *fontBar = addToolBar(QStringLiteral("Formatting"), {});
    setupFontBoxes(fontBar);
    addNamedActions(fontBar, fontToolbarActions());
    rows->addWidget(fontBar);
    layout->addWidget(coolBar);
}

void RichTextEditor::addNamedActions(QToolBar *toolBar, const QStringList &actionNames)
{
    for (const QString &name : actionNames) {
        // A non-empty name must exist in m_actions; an unknown one looks up as null.
        if (name.isEmpty())
            toolBar->addSeparator();
        else
            toolBar->addAction(m_actions.value(name));
    }
}

QToolBar *RichTextEditor::addToolBar(const QString &title, const QStringList &actionNames)
{
    auto *toolBar = new QToolBar(title, this);
    toolBar->setIconSize(QSize(20, 20));
    addNamedActions(toolBar, actionNames);
    m_toolBars.append(toolBar);
    return toolBar;
}

void RichTextEditor::setupFontBoxes(QToolBar *toolBar)
{
    m_fontSizeBox = new QComboBox(toolBar);
    m_fontSizeBox->setObjectName(QStringLiteral("cmbFontSize"));
    m_fontBox = new QComboBox(toolBar);
    m_fontBox->setObjectName(QStringLiteral("cmbFont"));
    m_fontBox->addItems(QFontDatabase::families());
    for (QComboBox *box : {m_fontSizeBox, m_fontBox}) {
        box->setEditable(true);
        // NoInsert keeps typed text out of the list, and the completer is off, so typing is not
        // completed from the family names.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
        box->setMaxVisibleItems(20);
        toolBar->addWidget(box);
    }
    m_fontSizeBox->setFixedWidth(62);
    m_fontBox->setFixedWidth(145);
    connect(m_fontBox, &QComboBox::activated, this, &RichTextEditor::cmbFontClick);
    connect(m_fontSizeBox, &QComboBox::activated, this, &RichTextEditor::cmbFontSizeClick);
    // Enter chooses the typed text; the box must not see the key, or it would report a second choice.
    m_fontBox->lineEdit()->installEventFilter(this);
    m_fontSizeBox->lineEdit()->installEventFilter(this);
}

bool RichTextEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Only Return or Enter in one of the two boxes' line edits is taken: the matching click
    // handler runs, and returning true stops the key. Every other event passes on.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    if (watched == m_fontBox->lineEdit())
        cmbFontClick();
    else if (watched == m_fontSizeBox->lineEdit())
        cmbFontSizeClick();
    else
        return QWidget::eventFilter(watched, event);
    return true;
}

void RichTextEditor::connectTrigger(const QString &name, const std::function<void()> &handler)
{
    connect(m_actions.value(name), &QAction::triggered, this, handler);
}

void RichTextEditor::newDocument()
{
    // Clearing first, then setting the new-document background, stores that colour in the fresh
    // document's root frame and shows it behind the text.
    m_area->clear();
    setBackgroundColour(m_newDocumentColour);
    setModified(false);
    editorCurTextStyleChanged();
}

void RichTextEditor::setBackgroundColour(const QColor &colour)
{
    QTextFrameFormat root = document()->rootFrame()->frameFormat();
    root.setBackground(colour);
    document()->rootFrame()->setFrameFormat(root);
    setPaletteBase(colour);
}

void RichTextEditor::setViewBackground(const QColor &colour)
{
    m_viewBackground = colour;
    // A document with its own background keeps showing it. The colour is stored for later loads
    // and applied at once only when the root frame has no brush.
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
    m_area->clear();
    if (isRtf)
        readRtf(block, *document());
    else
        readRvf(block, *document());
    // The palette shows the loaded document's own background, or the view background when it has
    // none.
    const QBrush background = document()->rootFrame()->frameFormat().background();
    setPaletteBase(background.style() != Qt::NoBrush ? background.color() : m_viewBackground);
    setModified(false);
    m_area->moveCursor(QTextCursor::Start);
    editorCurTextStyleChanged();
    updateActionStates();
}

QByteArray RichTextEditor::rvfBlock() const
{
    return writeRvf(*document());
}

bool RichTextEditor::isEmptyDocument() const
{
    const QTextDocument *doc = document();
    // More than one paragraph, or any child frame such as a table, means content.
    if (doc->blockCount() != 1 || !doc->rootFrame()->childFrames().isEmpty())
        return false;
    const QTextBlock block = doc->firstBlock();
    // A block's length counts its closing separator, so 1 means no characters. An empty paragraph
    // in bold still has length 1 and is then rejected by the format check.
    if (block.length() > 1)
        return false;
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

void RichTextEditor::hideNarrowScreenButtons()
{
    // setVisible on the action hides it everywhere it was added, toolbars and menus alike.
    for (const QString &name : actionsHiddenOnNarrowScreens())
        m_actions.value(name)->setVisible(false);
}

void RichTextEditor::followLink(const QString &address)
{
    // Without a platform a followed link does nothing; without a folder source the platform gets
    // an empty folder.
    if (m_platform)
        m_platform->openWithDesktop(address, m_linkFolder ? m_linkFolder() : QString());
}

void RichTextEditor::beep()
{
    if (m_platform)
        m_platform->beep();
    else
        QApplication::beep();
}

} // namespace Lesloper
