/*
 * Wires each action of the action set to a command on the editor's text area, its file actions,
 * its search or the table and insert helpers, and keeps the checkable actions in step with the
 * caret. The constructor does all the connecting once, grouped by menu area. After that everything
 * runs from Qt signals: an action's triggered signal runs its handler, and the area's format and
 * cursor signals rerun updateCheckedStates. Colour commands go through pickColour, which hands a
 * chosen colour to a small apply function. The object holds references to the editor, the action
 * set and the desktop, so those must outlive it.
 */
#include "editor/richtextactionhandlers.h"

#include "editor/richtextactionset.h"
#include "editor/richtextarea.h"
#include "editor/richtextcolourpicker.h"
#include "editor/richtextcommands.h"
#include "editor/richtextdesktop.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfileactions.h"
#include "editor/richtextinsertdialogs.h"
#include "editor/richtexttables.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QFontDialog>
#include <QGuiApplication>
#include <QTextList>
#include <QTextTable>

namespace Lesloper {

using namespace RichTextCommands;
using namespace RichTextTables;
using A = RichTextAction;

// m_search is built from m_area. That works only because m_area is declared before m_search and
// members are initialised in declaration order; reordering those fields would hand the search an
// uninitialised pointer.
RichTextActionHandlers::RichTextActionHandlers(RichTextEditor &editor, const RichTextActionSet &actions,
                                               const RichTextDesktop &desktop)
    : m_editor(editor), m_area(editor.editor()), m_actions(actions), m_desktop(desktop), m_search(m_area, desktop)
{
    // Each connect step covers one menu area. The paragraph step also puts the four alignment
    // actions into one group and disables the actions that have no handler.
    connectFileAndEditActions();
    connectParagraphActions();
    connectFontActions();
    connectInsertActions();
    connectTableActions();
    // Rerun on each character-format change and each caret move. Moving into another paragraph,
    // list or cell can change alignment, list or border state without changing the character
    // format, so the format signal alone would leave those toggles stale.
    connect(m_area, &QTextEdit::currentCharFormatChanged, this, &RichTextActionHandlers::updateCheckedStates);
    connect(m_area, &QTextEdit::cursorPositionChanged, this, &RichTextActionHandlers::updateCheckedStates);
    // Neither signal has fired yet, so the toggles are set once for the starting caret.
    updateCheckedStates();
}

// The connection uses this object as context, so Qt drops every handler when it is destroyed. The
// action set must return an action for every value, since the pointer is used as is.
void RichTextActionHandlers::onTrigger(RichTextAction action, const std::function<void()> &handler)
{
    connect(m_actions.action(action), &QAction::triggered, this, handler);
}

void RichTextActionHandlers::connectFileAndEditActions()
{
    // File handlers capture the file-actions pointer fetched once here; edit handlers capture this
    // and reach the text area through m_area.
    RichTextFileActions *files = m_editor.files();
    onTrigger(A::New, [files] { files->newDocument(); });
    onTrigger(A::Open, [files] { files->openDocument(); });
    onTrigger(A::Save, [files] { files->saveDocument(); });
    onTrigger(A::SaveAs, [files] { files->saveDocumentAs(); });
    onTrigger(A::Export, [files] { files->exportDocument(); });
    onTrigger(A::PageSetup, [files] { files->pageSetup(); });
    onTrigger(A::PrintPreview, [files] { files->printPreview(); });
    // Print and QuickPrint share one call and differ only in the flag passed to print.
    onTrigger(A::Print, [files] { files->print(true); });
    onTrigger(A::QuickPrint, [files] { files->print(false); });
    onTrigger(A::Undo, [this] { m_area->undo(); });
    onTrigger(A::Redo, [this] { m_area->redo(); });
    onTrigger(A::Cut, [this] { m_area->cut(); });
    onTrigger(A::Copy, [this] { m_area->copy(); });
    onTrigger(A::Paste, [this] { m_area->paste(); });
    // Inserts only the clipboard's text as plain text, so the formatting of copied rich text is
    // dropped, unlike Paste.
    onTrigger(A::PasteSpecial, [this] { m_area->insertPlainText(QGuiApplication::clipboard()->text()); });
    onTrigger(A::SelectAll, [this] { m_area->selectAll(); });
    onTrigger(A::Find, [this] { m_search.find(); });
    onTrigger(A::FindNext, [this] { m_search.findNext(); });
    onTrigger(A::Replace, [this] { m_search.replace(); });
    onTrigger(A::CharCase, [this] { toggleUpperCase(m_area); });
    onTrigger(A::InsertPageBreak, [this] { insertPageBreak(m_area); });
    onTrigger(A::RemovePageBreak, [this] { removePageBreak(m_area); });
    // Undo and Redo follow the document's undo stack through these signals. They start disabled
    // because the signals only report changes of availability.
    connect(m_area, &QTextEdit::undoAvailable, m_actions.action(A::Undo), &QAction::setEnabled);
    connect(m_area, &QTextEdit::redoAvailable, m_actions.action(A::Redo), &QAction::setEnabled);
    m_actions.action(A::Undo)->setEnabled(false);
    m_actions.action(A::Redo)->setEnabled(false);
}

void RichTextActionHandlers::connectParagraphActions()
{
    // A QActionGroup is exclusive by default, so checking one alignment unchecks the other three;
    // updateCheckedStates still sets all four explicitly.
    auto *alignments = new QActionGroup(this);
    const std::pair<A, Qt::Alignment> aligns[] = {{A::AlignLeft, Qt::AlignLeft},
                                                  {A::AlignCenter, Qt::AlignHCenter},
                                                  {A::AlignRight, Qt::AlignRight},
                                                  {A::AlignJustify, Qt::AlignJustify}};
    // A C++17 lambda cannot capture a structured binding directly, hence the init-capture that
    // copies the alignment into each handler.
    for (const auto &[action, alignment] : aligns) {
        alignments->addAction(m_actions.action(action));
        onTrigger(action, [this, alignment = alignment] { setAlignment(m_area, alignment); });
    }
    // ParaBullets and ParaList both toggle a disc list; only ParaNumbering uses a decimal list.
    onTrigger(A::ParaBullets, [this] { toggleList(m_area, QTextListFormat::ListDisc); });
    onTrigger(A::ParaList, [this] { toggleList(m_area, QTextListFormat::ListDisc); });
    onTrigger(A::ParaNumbering, [this] { toggleList(m_area, QTextListFormat::ListDecimal); });
    onTrigger(A::IndentInc, [this] { changeIndent(m_area, 1); });
    onTrigger(A::IndentDec, [this] { changeIndent(m_area, -1); });
    // Line spacing is given as a percentage of single spacing: 100, 150 and 200.
    onTrigger(A::LineSpacing100, [this] { setLineSpacing(m_area, 100); });
    onTrigger(A::LineSpacing150, [this] { setLineSpacing(m_area, 150); });
    onTrigger(A::LineSpacing200, [this] { setLineSpacing(m_area, 200); });
    // One handler serves both ParaColor and ParaBorder. In both cases the picker is shown for the
    // ParaColor action and the colour becomes the paragraph background.
    const auto paragraphColour = [this] {
        pickColour(A::ParaColor, [this](const QColor &colour) { setParagraphBackground(m_area, colour); });
    };
    onTrigger(A::ParaColor, paragraphColour);
    onTrigger(A::ParaBorder, paragraphColour);
    // Qt's text layout has no paragraph dialog, hyphenation or object and table property sheets to offer.
    for (A unavailable : {A::Paragraph, A::Hyphenation, A::ItemProperties, A::TableProperties})
        m_actions.action(unavailable)->setEnabled(false);
}

void RichTextActionHandlers::connectFontActions()
{
    // charToggle builds one handler per checkable font action. It reads the action's checked
    // state, which Qt has already flipped when triggered fires, and merges a format carrying only
    // that property. Example: the caret is in plain text with Bold unchecked; a click checks it,
    // isChecked gives true, and the merged format sets weight Bold while every other property
    // stays as it was.
    const auto charToggle = [this](A action, const std::function<void(QTextCharFormat &, bool)> &set) {
        onTrigger(action, [this, action, set] {
            QTextCharFormat format;
            set(format, m_actions.action(action)->isChecked());
            m_area->mergeCurrentCharFormat(format);
        });
    };
    charToggle(A::FontBold, [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    charToggle(A::FontItalic, [](QTextCharFormat &f, bool on) { f.setFontItalic(on); });
    charToggle(A::FontUnderline, [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); });
    charToggle(A::FontStrikeout, [](QTextCharFormat &f, bool on) { f.setFontStrikeOut(on); });
    charToggle(A::FontOverline, [](QTextCharFormat &f, bool on) { f.setFontOverline(on); });
    charToggle(A::FontAllCaps, [](QTextCharFormat &f, bool on) {
        f.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase);
    });
    // The one-point steps are opposite calls of growFont. FontGrow and FontShrink scale instead,
    // and their factors are reciprocals (1.25 × 0.8 = 1), so a grow and then a shrink aims back at
    // the start size, e.g. 12 pt to 15 pt and back to 12 pt.
    onTrigger(A::FontGrowOnePoint, [this] { growFont(m_area, 1); });
    onTrigger(A::FontShrinkOnePoint, [this] { growFont(m_area, -1); });
    onTrigger(A::FontGrow, [this] { scaleFont(m_area, 1.25); });
    onTrigger(A::FontShrink, [this] { scaleFont(m_area, 0.8); });
    // Fonts and FontEx open the same dialog, seeded with the font at the caret. On cancel, chosen
    // stays false and nothing changes; otherwise the whole chosen font is merged, replacing
    // family, size and style together.
    const auto fontDialog = [this] {
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, m_area->currentCharFormat().font(), &m_editor);
        if (chosen) {
            QTextCharFormat format;
            format.setFont(font);
            m_area->mergeCurrentCharFormat(format);
        }
    };
    onTrigger(A::Fonts, fontDialog);
    onTrigger(A::FontEx, fontDialog);
    // Text colour and text background each merge only one brush, so other character properties
    // survive.
    onTrigger(A::FontColor, [this] {
        pickColour(A::FontColor, [this](const QColor &colour) {
            QTextCharFormat format;
            format.setForeground(colour);
            m_area->mergeCurrentCharFormat(format);
        });
    });
    onTrigger(A::FontBackColor, [this] {
        pickColour(A::FontBackColor, [this](const QColor &colour) {
            QTextCharFormat format;
            format.setBackground(colour);
            m_area->mergeCurrentCharFormat(format);
        });
    });
}

void RichTextActionHandlers::connectInsertActions()
{
    // Background and Color both set the editor's document background, each showing the picker for
    // its own action.
    for (A documentColour : {A::Background, A::Color}) {
        onTrigger(documentColour, [this, documentColour] {
            pickColour(documentColour, [this](const QColor &colour) { m_editor.setBackgroundColour(colour); });
        });
    }
    // Inside a table the fill goes to a cell; outside one it goes to the paragraph background, as
    // ParaColor does.
    onTrigger(A::FillColor, [this] {
        pickColour(A::FillColor, [this](const QColor &colour) {
            // cellAt takes the cursor's position, so with several cells selected only the cell at
            // that position is coloured.
            if (QTextTable *table = m_area->textCursor().currentTable()) {
                QTextTableCell cell = table->cellAt(m_area->textCursor());
                QTextCharFormat format = cell.format();
                format.setBackground(colour);
                // QTextTableCell::format returns a copy, so the changed format must be written
                // back with setFormat to reach the document.
                cell.setFormat(format);
            } else {
                setParagraphBackground(m_area, colour);
            }
        });
    });
    onTrigger(A::InsertFile, [this] { m_editor.files()->insertFile(); });
    onTrigger(A::InsertPicture,
              [this] { RichTextInsertDialogs::insertPicture(m_area, &m_editor, m_desktop.linkFolder()); });
    onTrigger(A::InsertHLine, [this] { insertHorizontalLine(m_area); });
    onTrigger(A::InsertHyperlink, [this] { RichTextInsertDialogs::insertHyperlink(m_area); });
    onTrigger(A::InsertSymbol, [this] { RichTextInsertDialogs::insertSymbol(m_area); });
}

void RichTextActionHandlers::connectTableActions()
{
    // Each table command takes only the text area. Plain RichTextTables functions fit the
    // std::function as they are, while lambdas bind the side, direction or alignment. An empty
    // alignment ({}) stands for the default vertical cell alignment.
    const std::pair<A, std::function<void(QTextEdit *)>> commands[] = {
        {A::TableInsertColLeft, [](QTextEdit *e) { insertColumn(e, false); }},
        {A::TableInsertColRight, [](QTextEdit *e) { insertColumn(e, true); }},
        {A::TableInsertRowsAbove, [](QTextEdit *e) { insertRow(e, false); }},
        {A::TableInsertRowsBelow, [](QTextEdit *e) { insertRow(e, true); }},
        {A::TableDeleteRows, deleteRows},
        {A::TableDeleteCols, deleteColumns},
        {A::TableDeleteTable, deleteTable},
        {A::TableMergeCells, mergeCells},
        {A::TableSplitCells, splitCell},
        {A::TableSelectTable, selectTable},
        {A::TableSelectCols, selectColumns},
        {A::TableSelectRows, selectRows},
        {A::TableSelectCell, selectCell},
        {A::TableCellVAlignTop, [](QTextEdit *e) { setCellVerticalAlignment(e, Qt::AlignTop); }},
        {A::TableCellVAlignMiddle, [](QTextEdit *e) { setCellVerticalAlignment(e, Qt::AlignVCenter); }},
        {A::TableCellVAlignBottom, [](QTextEdit *e) { setCellVerticalAlignment(e, Qt::AlignBottom); }},
        {A::TableCellVAlignDefault, [](QTextEdit *e) { setCellVerticalAlignment(e, {}); }},
        {A::TableCellLeftBorder, [](QTextEdit *e) { toggleCellBorders(e, LeftSide); }},
        {A::TableCellTopBorder, [](QTextEdit *e) { toggleCellBorders(e, TopSide); }},
        {A::TableCellRightBorder, [](QTextEdit *e) { toggleCellBorders(e, RightSide); }},
        {A::TableCellBottomBorder, [](QTextEdit *e) { toggleCellBorders(e, BottomSide); }},
        {A::TableCellAllBorders, [](QTextEdit *e) { toggleCellBorders(e, AllSides); }},
        {A::TableCellNoBorders, hideCellBorders},
    };
    // After every table command the toggles are refreshed at once. A border or structure change
    // need not move the caret or change the character format, and those are the only two signals
    // that otherwise refresh them.
    for (const auto &[action, command] : commands)
        onTrigger(action, [this, command = command] {
            command(m_area);
            updateCheckedStates();
        });
    onTrigger(A::InsertTable, [this] { RichTextInsertDialogs::insertTable(m_area, &m_editor); });
    // The grid action is checkable, and its new checked state decides whether grid lines are
    // shown.
    onTrigger(A::TableGrid, [this] { setGridShown(m_area, m_actions.action(A::TableGrid)->isChecked()); });
}

void RichTextActionHandlers::updateCheckedStates()
{
    // setChecked emits toggled, not triggered, so setting the toggles here never reruns their
    // handlers.
    const QTextCharFormat format = m_area->currentCharFormat();
    // The test is >= rather than ==, so heavier weights such as Black also show as bold.
    m_actions.action(A::FontBold)->setChecked(format.fontWeight() >= QFont::Bold);
    m_actions.action(A::FontItalic)->setChecked(format.fontItalic());
    m_actions.action(A::FontUnderline)->setChecked(format.fontUnderline());
    m_actions.action(A::FontStrikeout)->setChecked(format.fontStrikeOut());
    m_actions.action(A::FontOverline)->setChecked(format.fontOverline());
    m_actions.action(A::FontAllCaps)->setChecked(format.fontCapitalization() == QFont::AllUppercase);
    const Qt::Alignment alignment = m_area->alignment();
    // Each toggle tests its own bit. Example: AlignHCenter checks only Centre.
    m_actions.action(A::AlignCenter)->setChecked(alignment & Qt::AlignHCenter);
    m_actions.action(A::AlignRight)->setChecked(alignment & Qt::AlignRight);
    m_actions.action(A::AlignJustify)->setChecked(alignment & Qt::AlignJustify);
    // Left is checked whenever none of the centre, right or justify bits is set, so an alignment
    // with none of them also shows as left.
    m_actions.action(A::AlignLeft)->setChecked(!(alignment & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    // currentList is null outside a list, which leaves both list toggles unchecked; a list of any
    // other style checks neither.
    const QTextList *list = m_area->textCursor().currentList();
    m_actions.action(A::ParaBullets)->setChecked(list && list->format().style() == QTextListFormat::ListDisc);
    m_actions.action(A::ParaNumbering)->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
    const std::pair<A, int> borders[] = {{A::TableCellLeftBorder, LeftSide},
                                         {A::TableCellTopBorder, TopSide},
                                         {A::TableCellRightBorder, RightSide},
                                         {A::TableCellBottomBorder, BottomSide},
                                         {A::TableCellAllBorders, AllSides}};
    // Each border toggle is checked exactly when cellShowsBorders reports its sides shown.
    for (const auto &[action, sides] : borders)
        m_actions.action(action)->setChecked(cellShowsBorders(m_area, sides));
}

void RichTextActionHandlers::pickColour(RichTextAction shownBy, const std::function<void(const QColor &)> &apply)
{
    // The editor is the picker's parent, and a valid colour is the only condition for running
    // apply.
    const QColor colour = pickActionColour(m_actions.action(shownBy), &m_editor);
    if (colour.isValid())
        apply(colour);
}

} // namespace Lesloper
