// What the rich-text editor's actions do.
#include "widgets/richtexteditor.h"

#include "widgets/asktext.h"
#include "widgets/richtextarea.h"
#include "widgets/richtextcommands.h"
#include "widgets/richtextfileactions.h"
#include "widgets/richtexttables.h"
#include "widgets/tablesizedialog.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGuiApplication>
#include <QImage>
#include <QTextList>
#include <QTextTable>
#include <QToolBar>
#include <QToolButton>

namespace Lesloper {

using namespace RichTextCommands;
using namespace RichTextTables;

// Routes each named action through connectTrigger. File commands are forwarded to m_files and
// editing commands to m_area. The last lines tie undo and redo enablement to the text area.
void RichTextEditor::setupFileAndEditActions()
{
    connectTrigger(QStringLiteral("rvActionNew1"), [this] { m_files->newDocument(); });
    connectTrigger(QStringLiteral("rvActionOpen1"), [this] { m_files->openDocument(); });
    connectTrigger(QStringLiteral("rvActionSave1"), [this] { m_files->saveDocument(); });
    connectTrigger(QStringLiteral("rvActionSaveAs1"), [this] { m_files->saveDocumentAs(); });
    connectTrigger(QStringLiteral("rvActionExport1"), [this] { m_files->exportDocument(); });
    connectTrigger(QStringLiteral("rvActionPageSetup1"), [this] { m_files->pageSetup(); });
    connectTrigger(QStringLiteral("rvActionPrintPreview1"), [this] { m_files->printPreview(); });
    // The print and quick-print actions call the same method and differ only in the flag they
    // pass.
    connectTrigger(QStringLiteral("rvActionPrint1"), [this] { m_files->print(true); });
    connectTrigger(QStringLiteral("rvActionQuickPrint1"), [this] { m_files->print(false); });
    connectTrigger(QStringLiteral("rvActionUndo1"), [this] { m_area->undo(); });
    connectTrigger(QStringLiteral("rvActionRedo1"), [this] { m_area->redo(); });
    connectTrigger(QStringLiteral("rvActionCut1"), [this] { m_area->cut(); });
    connectTrigger(QStringLiteral("rvActionCopy1"), [this] { m_area->copy(); });
    connectTrigger(QStringLiteral("rvActionPaste1"), [this] { m_area->paste(); });
    // Inserting the clipboard's text as plain text drops any formatting on the clipboard, which is
    // what separates this action from the ordinary paste above.
    connectTrigger(QStringLiteral("rvActionPasteSpecial1"),
                   [this] { m_area->insertPlainText(QGuiApplication::clipboard()->text()); });
    connectTrigger(QStringLiteral("rvActionSelectAll1"), [this] { m_area->selectAll(); });
    connectTrigger(QStringLiteral("rvActionFind1"), [this] { findText(); });
    // Searches again for m_lastSearch, the text that findText or replaceText last kept. When
    // nothing further is found, the editor beeps.
    connectTrigger(QStringLiteral("rvActionFindNext1"), [this] {
        if (!findNext(m_area, m_lastSearch))
            beep();
    });
    connectTrigger(QStringLiteral("rvActionReplace1"), [this] { replaceText(); });
    connectTrigger(QStringLiteral("rvActionCharCase1"), [this] { toggleUpperCase(m_area); });
    connectTrigger(QStringLiteral("rvActionInsertPageBreak1"), [this] { insertPageBreak(m_area); });
    connectTrigger(QStringLiteral("rvActionRemovePageBreak1"), [this] { removePageBreak(m_area); });
    // Undo and redo enablement follows the area's own availability signals.
    connect(m_area, &QTextEdit::undoAvailable, action(QStringLiteral("rvActionUndo1")), &QAction::setEnabled);
    connect(m_area, &QTextEdit::redoAvailable, action(QStringLiteral("rvActionRedo1")), &QAction::setEnabled);
    // Those signals report only changes, so the starting state is set by hand. Without these two
    // lines, both actions would stay enabled until the first edit.
    action(QStringLiteral("rvActionUndo1"))->setEnabled(false);
    action(QStringLiteral("rvActionRedo1"))->setEnabled(false);
}

// Wires the alignment, list, indent, line-spacing and paragraph-colour actions. The handlers work
// on the paragraphs under m_area's cursor through the shared command helpers.
void RichTextEditor::setupParagraphActions()
{
    // A QActionGroup is exclusive by default, so checking one alignment unchecks the other three.
    auto *alignments = new QActionGroup(this);
    const QList<std::pair<QString, Qt::Alignment>> aligns{{QStringLiteral("rvActionAlignLeft1"), Qt::AlignLeft},
                                                          {QStringLiteral("rvActionAlignCenter"), Qt::AlignHCenter},
                                                          {QStringLiteral("rvActionAlignRight1"), Qt::AlignRight},
                                                          {QStringLiteral("rvActionAlignJustify1"), Qt::AlignJustify}};
    for (const auto &[name, alignment] : aligns) {
        alignments->addAction(action(name));
        // The binding is copied into its own capture because a lambda cannot capture a structured
        // binding before C++20.
        connectTrigger(name, [this, alignment = alignment] { setAlignment(m_area, alignment); });
    }
    connectTrigger(QStringLiteral("rvActionParaBullets1"), [this] { toggleList(m_area, QTextListFormat::ListDisc); });
    connectTrigger(QStringLiteral("rvActionParaList1"), [this] { toggleList(m_area, QTextListFormat::ListDisc); });
    // Numbering uses the decimal style, which is the style updateActionStates looks for when it
    // checks this action.
    connectTrigger(QStringLiteral("rvActionParaNumbering1"),
                   [this] { toggleList(m_area, QTextListFormat::ListDecimal); });
    // Each trigger passes one step up or down to changeIndent.
    connectTrigger(QStringLiteral("rvActionIndentInc1"), [this] { changeIndent(m_area, 1); });
    connectTrigger(QStringLiteral("rvActionIndentDec1"), [this] { changeIndent(m_area, -1); });
    // The three spacing actions pass 100, 150 and 200 to setLineSpacing, matching the numbers in
    // their names.
    connectTrigger(QStringLiteral("rvActionLineSpacing1001"), [this] { setLineSpacing(m_area, 100); });
    connectTrigger(QStringLiteral("rvActionLineSpacing1501"), [this] { setLineSpacing(m_area, 150); });
    connectTrigger(QStringLiteral("rvActionLineSpacing2001"), [this] { setLineSpacing(m_area, 200); });
    // One handler serves both paragraph actions. It always names the paragraph-colour action, so
    // that button is the one held down while the picker is open, whichever action fired.
    const auto paragraphColour = [this] {
        pickColour(QStringLiteral("rvActionParaColor1"),
                   [this](const QColor &c) { setParagraphBackground(m_area, c); });
    };
    connectTrigger(QStringLiteral("rvActionParaColor1"), paragraphColour);
    connectTrigger(QStringLiteral("rvActionParaBorder1"), paragraphColour);
    // Qt's text layout has no paragraph dialog, hyphenation or object and table property sheets to offer.
    for (const char16_t *name :
         {u"rvActionParagraph1", u"rvActionHyphenation1", u"rvActionItemProperties1", u"rvActionTableProperties1"})
        action(QString::fromUtf16(name))->setEnabled(false);
}

// Wires the character-format actions. Each one merges a format that sets only the property it
// changes, so the rest of the text's formatting is kept.
void RichTextEditor::setupFontActions()
{
    // charToggle connects a checkable action whose handler reads the action's checked state at
    // trigger time, after Qt has toggled it, and turns that state into the matching format
    // property. The name is captured as a pointer to a string literal, which lives for the whole
    // program.
    const auto charToggle = [this](const char *name, const std::function<void(QTextCharFormat &, bool)> &set) {
        connectTrigger(QString::fromLatin1(name), [this, set, name] {
            QTextCharFormat format;
            set(format, action(QString::fromLatin1(name))->isChecked());
            m_area->mergeCurrentCharFormat(format);
        });
    };
    // Bold writes either Bold or Normal weight, while updateActionStates checks the action for any
    // weight from Bold up.
    charToggle("rvActionFontBold1",
               [](QTextCharFormat &f, bool on) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); });
    charToggle("rvActionFontItalic1", [](QTextCharFormat &f, bool on) { f.setFontItalic(on); });
    charToggle("rvActionFontUnderline1", [](QTextCharFormat &f, bool on) { f.setFontUnderline(on); });
    charToggle("rvActionFontStrikeout1", [](QTextCharFormat &f, bool on) { f.setFontStrikeOut(on); });
    charToggle("rvActionFontOverline1", [](QTextCharFormat &f, bool on) { f.setFontOverline(on); });
    charToggle("rvActionFontAllCaps1", [](QTextCharFormat &f, bool on) {
        f.setFontCapitalization(on ? QFont::AllUppercase : QFont::MixedCase);
    });
    connectTrigger(QStringLiteral("rvActionFontGrowOnePoint1"), [this] { growFont(m_area, 1); });
    connectTrigger(QStringLiteral("rvActionFontShrinkOnePoint1"), [this] { growFont(m_area, -1); });
    // Scaling by 1.25 and then by 0.8 gives back the starting size, because their product is 1: 12
    // pt becomes 15 and then 12 again, before any rounding scaleFont may do.
    connectTrigger(QStringLiteral("rvActionFontGrow1"), [this] { scaleFont(m_area, 1.25); });
    connectTrigger(QStringLiteral("rvActionFontShrink1"), [this] { scaleFont(m_area, 0.8); });
    // The dialog opens on the font at the cursor, and the result is merged only when the user
    // accepts, so cancelling leaves the text unchanged. The two font actions share this handler.
    const auto fontDialog = [this] {
        bool chosen = false;
        const QFont font = QFontDialog::getFont(&chosen, m_area->currentCharFormat().font(), this);
        if (chosen) {
            QTextCharFormat format;
            format.setFont(font);
            m_area->mergeCurrentCharFormat(format);
        }
    };
    connectTrigger(QStringLiteral("rvActionFonts1"), fontDialog);
    connectTrigger(QStringLiteral("rvActionFontEx1"), fontDialog);
    // Text colour sets the foreground and the next action sets the background of the characters.
    // Each goes through its own picker button.
    connectTrigger(QStringLiteral("rvActionFontColor1"), [this] {
        pickColour(QStringLiteral("rvActionFontColor1"), [this](const QColor &colour) {
            QTextCharFormat format;
            format.setForeground(colour);
            m_area->mergeCurrentCharFormat(format);
        });
    });
    connectTrigger(QStringLiteral("rvActionFontBackColor1"), [this] {
        pickColour(QStringLiteral("rvActionFontBackColor1"), [this](const QColor &colour) {
            QTextCharFormat format;
            format.setBackground(colour);
            m_area->mergeCurrentCharFormat(format);
        });
    });
}

// Wires the colour, insertion and symbol actions.
void RichTextEditor::setupInsertActions()
{
    // documentColour builds one handler per action name, so the picker holds down the button of
    // whichever of the two actions opened it. Both handlers pass the colour to
    // setBackgroundColour.
    const auto documentColour = [this](const QString &name) {
        return [this, name] { pickColour(name, [this](const QColor &colour) { setBackgroundColour(colour); }); };
    };
    connectTrigger(QStringLiteral("rvActionBackground1"), documentColour(QStringLiteral("rvActionBackground1")));
    connectTrigger(QStringLiteral("rvActionColor1"), documentColour(QStringLiteral("rvActionColor1")));
    connectTrigger(QStringLiteral("rvActionFillColor1"), [this] {
        pickColour(QStringLiteral("rvActionFillColor1"), [this](const QColor &colour) {
            // Inside a table, the colour fills the cell at the cursor by rewriting the cell's
            // format. Outside a table, it falls back to the paragraph background.
            if (QTextTable *table = m_area->textCursor().currentTable()) {
                QTextTableCell cell = table->cellAt(m_area->textCursor());
                QTextCharFormat format = cell.format();
                format.setBackground(colour);
                cell.setFormat(format);
            } else {
                setParagraphBackground(m_area, colour);
            }
        });
    });
    connectTrigger(QStringLiteral("rvActionInsertFile1"), [this] { m_files->insertFile(); });
    connectTrigger(QStringLiteral("rvActionInsertPicture1"), [this] { insertPicture(); });
    connectTrigger(QStringLiteral("rvActionInsertHLine1"), [this] { insertHorizontalLine(m_area); });
    connectTrigger(QStringLiteral("rvActionInsertHyperlink1"), [this] { insertHyperlink(); });
    // The symbol prompt inserts whatever was typed as plain text, and inserts nothing when askText
    // reports the prompt was not confirmed.
    connectTrigger(QStringLiteral("rvActionInsertSymbol1"), [this] {
        QString symbol;
        if (askText(QStringLiteral("Symbool"), QStringLiteral("Teken"), symbol))
            m_area->insertPlainText(symbol);
    });
}

// Each table command is a function taking the editor. They are collected in one list so that they
// all share the wrapper below.
void RichTextEditor::setupTableActions()
{
    const QList<std::pair<QString, std::function<void(QTextEdit *)>>> commands{
        {QStringLiteral("rvActionTableInsertColLeft1"), [](QTextEdit *e) { insertColumn(e, false); }},
        {QStringLiteral("rvActionTableInsertColRight1"), [](QTextEdit *e) { insertColumn(e, true); }},
        {QStringLiteral("rvActionTableInsertRowsAbove1"), [](QTextEdit *e) { insertRow(e, false); }},
        {QStringLiteral("rvActionTableInsertRowsBelow1"), [](QTextEdit *e) { insertRow(e, true); }},
        {QStringLiteral("rvActionTableDeleteRows1"), deleteRows},
        {QStringLiteral("rvActionTableDeleteCols1"), deleteColumns},
        {QStringLiteral("rvActionTableDeleteTable1"), deleteTable},
        {QStringLiteral("rvActionTableMergeCells1"), mergeCells},
        {QStringLiteral("rvActionTableSplitCells1"), splitCell},
        {QStringLiteral("rvActionTableSelectTable1"), selectTable},
        {QStringLiteral("rvActionTableSelectCols1"), selectColumns},
        {QStringLiteral("rvActionTableSelectRows1"), selectRows},
        {QStringLiteral("rvActionTableSelectCell1"), selectCell},
        {QStringLiteral("rvActionTableCellVAlignTop1"),
         [](QTextEdit *e) { setCellVerticalAlignment(e, Qt::AlignTop); }},
        {QStringLiteral("rvActionTableCellVAlignMiddle1"),
         [](QTextEdit *e) { setCellVerticalAlignment(e, Qt::AlignVCenter); }},
        {QStringLiteral("rvActionTableCellVAlignBottom1"),
         [](QTextEdit *e) { setCellVerticalAlignment(e, Qt::AlignBottom); }},
        {QStringLiteral("rvActionTableCellVAlignDefault1"), [](QTextEdit *e) { setCellVerticalAlignment(e, {}); }},
        {QStringLiteral("rvActionTableCellLeftBorder1"), [](QTextEdit *e) { toggleCellBorders(e, LeftSide); }},
        {QStringLiteral("rvActionTableCellTopBorder1"), [](QTextEdit *e) { toggleCellBorders(e, TopSide); }},
        {QStringLiteral("rvActionTableCellRightBorder1"), [](QTextEdit *e) { toggleCellBorders(e, RightSide); }},
        {QStringLiteral("rvActionTableCellBottomBorder1"), [](QTextEdit *e) { toggleCellBorders(e, BottomSide); }},
        {QStringLiteral("rvActionTableCellAllBorders1"), [](QTextEdit *e) { toggleCellBorders(e, AllSides); }},
        {QStringLiteral("rvActionTableCellNoBorders1"), hideCellBorders},
    };
    // After every table command the checked states are refreshed, because commands such as the
    // border toggles change what updateActionStates reads from the cell at the cursor.
    for (const auto &[name, command] : commands)
        connectTrigger(name, [this, command = command] {
            command(m_area);
            updateActionStates();
        });
    connectTrigger(QStringLiteral("rvActionInsertTable1"), [this] { insertTable(); });
    // The grid action is checkable, and its checked state after the toggle decides whether grid
    // lines are shown.
    connectTrigger(QStringLiteral("rvActionTableGrid1"),
                   [this] { setGridShown(m_area, action(QStringLiteral("rvActionTableGrid1"))->isChecked()); });
}

// Sets the checkable actions from the formatting at m_area's cursor, so the toolbar shows the
// state of the text where the cursor stands.
void RichTextEditor::updateActionStates()
{
    const QTextCharFormat format = m_area->currentCharFormat();
    // Any weight from Bold up counts, so ExtraBold and Black text also show the bold action
    // checked.
    action(QStringLiteral("rvActionFontBold1"))->setChecked(format.fontWeight() >= QFont::Bold);
    action(QStringLiteral("rvActionFontItalic1"))->setChecked(format.fontItalic());
    action(QStringLiteral("rvActionFontUnderline1"))->setChecked(format.fontUnderline());
    action(QStringLiteral("rvActionFontStrikeout1"))->setChecked(format.fontStrikeOut());
    action(QStringLiteral("rvActionFontOverline1"))->setChecked(format.fontOverline());
    action(QStringLiteral("rvActionFontAllCaps1"))->setChecked(format.fontCapitalization() == QFont::AllUppercase);
    const Qt::Alignment alignment = m_area->alignment();
    action(QStringLiteral("rvActionAlignCenter"))->setChecked(alignment & Qt::AlignHCenter);
    action(QStringLiteral("rvActionAlignRight1"))->setChecked(alignment & Qt::AlignRight);
    action(QStringLiteral("rvActionAlignJustify1"))->setChecked(alignment & Qt::AlignJustify);
    // Left is checked when none of the other three flags is set, so any alignment without them,
    // such as AlignLeft or AlignLeading, checks Left.
    action(QStringLiteral("rvActionAlignLeft1"))
        ->setChecked(!(alignment & (Qt::AlignHCenter | Qt::AlignRight | Qt::AlignJustify)));
    // currentList is null outside a list, which leaves both list actions unchecked. A list of any
    // style other than disc or decimal also leaves both unchecked.
    const QTextList *list = m_area->textCursor().currentList();
    action(QStringLiteral("rvActionParaBullets1"))
        ->setChecked(list && list->format().style() == QTextListFormat::ListDisc);
    action(QStringLiteral("rvActionParaNumbering1"))
        ->setChecked(list && list->format().style() == QTextListFormat::ListDecimal);
    const QList<std::pair<const char *, int>> borders{{"rvActionTableCellLeftBorder1", LeftSide},
                                                      {"rvActionTableCellTopBorder1", TopSide},
                                                      {"rvActionTableCellRightBorder1", RightSide},
                                                      {"rvActionTableCellBottomBorder1", BottomSide},
                                                      {"rvActionTableCellAllBorders1", AllSides}};
    // Each border action is checked when cellShowsBorders reports those sides shown for the cell
    // at the cursor.
    for (const auto &[name, sides] : borders)
        action(QString::fromLatin1(name))->setChecked(cellShowsBorders(m_area, sides));
}

// Opens a modal colour dialog that starts on white and passes the chosen colour to apply. A
// cancelled dialog returns an invalid colour, so nothing is applied.
void RichTextEditor::pickColour(const QString &actionName, const std::function<void(const QColor &)> &apply)
{
    // The button that called the picker stays pressed while the picker is open.
    QToolButton *button = nullptr;
    // Searches every toolbar for a button of the action. If the action sits on more than one
    // toolbar, the button from the last one is pressed.
    for (QToolBar *toolBar : std::as_const(m_toolBars)) {
        if (auto *found = qobject_cast<QToolButton *>(toolBar->widgetForAction(action(actionName))))
            button = found;
    }
    if (button)
        button->setDown(true);
    const QColor colour = QColorDialog::getColor(Qt::white, this);
    // The button is released before apply runs, whether or not a colour was chosen.
    if (button)
        button->setDown(false);
    if (colour.isValid())
        apply(colour);
}

// The table is inserted only when the size dialog is accepted, using the dialog's row and column
// counts.
void RichTextEditor::insertTable()
{
    TableSizeDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        RichTextTables::insertTable(m_area, dialog.rows(), dialog.columns());
}

void RichTextEditor::insertPicture()
{
    // The start folder comes from m_linkFolder when it is set, and is an empty string otherwise.
    // Extensions are listed in both cases for file systems that match names case-sensitively.
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Invoegen illustratie"), m_linkFolder ? m_linkFolder() : QString(),
        QStringLiteral("Illustraties (*.bmp *.jpg *.jpeg *.png *.gif *.BMP *.JPG *.JPEG *.PNG *.GIF)"));
    // An empty name means the dialog was cancelled. The image is loaded here, so a file that fails
    // to load reaches insertImage as a null QImage.
    if (!file.isEmpty())
        insertImage(m_area, QImage(file));
}

void RichTextEditor::insertHyperlink()
{
    // The prompt starts from the link under the cursor, so an existing link can be edited. For
    // text without a link, the prompt starts empty.
    QString address = m_area->currentCharFormat().anchorHref();
    if (askText(QStringLiteral("Invoegen Hyperlink"), QStringLiteral("Adres"), address))
        RichTextCommands::insertHyperlink(m_area, address);
}

void RichTextEditor::findText()
{
    // m_lastSearch is edited in place, so the text stays for the next prompt and for find-next.
    // The editor beeps when the prompt is confirmed but nothing is found.
    if (askText(QStringLiteral("Zoek"), QStringLiteral("Zoek naar"), m_lastSearch) && !findNext(m_area, m_lastSearch))
        beep();
}

void RichTextEditor::replaceText()
{
    // Both prompts must be confirmed before anything is replaced, and the beep marks a search that
    // replaced nothing. As in findText, the search text is kept in m_lastSearch.
    QString replacement;
    if (askText(QStringLiteral("Vervang"), QStringLiteral("Zoek naar"), m_lastSearch) &&
        askText(QStringLiteral("Vervang"), QStringLiteral("Vervangen door"), replacement) &&
        replaceAll(m_area, m_lastSearch, replacement) == 0)
        beep();
}

} // namespace Lesloper
