#pragma once

#include <QList>

#include <optional>

namespace Lesloper {

// The editing actions of the rich-text editor. Each value names one action; its object name (what menus,
// tests and the program's other parts know it by) comes from the table below, in this order.
enum class RichTextAction {
    // File and edit
    New,
    Open,
    Save,
    SaveAs,
    Export,
    PageSetup,
    PrintPreview,
    Print,
    QuickPrint,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    PasteSpecial,
    Find,
    FindNext,
    Replace,
    CharCase,
    InsertPageBreak,
    RemovePageBreak,
    SelectAll,
    // Paragraph
    Paragraph,
    ParaBorder,
    AlignLeft,
    AlignCenter,
    AlignRight,
    AlignJustify,
    ParaList,
    ParaBullets,
    ParaNumbering,
    Hyphenation,
    IndentDec,
    IndentInc,
    LineSpacing100,
    LineSpacing150,
    LineSpacing200,
    ParaColor,
    // Font
    Fonts,
    FontEx,
    FontBold,
    FontItalic,
    FontUnderline,
    FontStrikeout,
    FontAllCaps,
    FontOverline,
    FontShrink,
    FontGrow,
    FontShrinkOnePoint,
    FontGrowOnePoint,
    FontColor,
    FontBackColor,
    // Insert and view
    Background,
    Color,
    FillColor,
    ItemProperties,
    InsertFile,
    InsertPicture,
    InsertHLine,
    InsertHyperlink,
    InsertSymbol,
    // Table
    InsertTable,
    TableInsertColLeft,
    TableInsertColRight,
    TableInsertRowsAbove,
    TableInsertRowsBelow,
    TableDeleteRows,
    TableDeleteCols,
    TableDeleteTable,
    TableSelectTable,
    TableSelectCols,
    TableSelectRows,
    TableSelectCell,
    TableCellVAlignTop,
    TableCellVAlignMiddle,
    TableCellVAlignBottom,
    TableCellVAlignDefault,
    TableCellLeftBorder,
    TableCellTopBorder,
    TableCellRightBorder,
    TableCellBottomBorder,
    TableCellAllBorders,
    TableCellNoBorders,
    TableSplitCells,
    TableMergeCells,
    TableGrid,
    TableProperties,
};

constexpr int richTextActionCount = int(RichTextAction::TableProperties) + 1;

// Object name, menu caption and the Dutch hint (a short text, "|", a long text) of an action. The same
// actions serve the toolbars, the editor's popup menu and the menus of the editor window, so a caption or
// hint is written once.
struct RichTextActionDefinition
{
    RichTextAction action;
    const char16_t *name;
    const char16_t *caption;
    const char16_t *hint;
    bool checkable;
};

const RichTextActionDefinition &richTextActionDefinition(RichTextAction action);

// Toolbar and menu contents in order; an empty entry stands for a separator.
using RichTextActionList = QList<std::optional<RichTextAction>>;

const RichTextActionList &mainToolbarActions();
const RichTextActionList &formattingToolbarActions();
const RichTextActionList &fontToolbarActions(); // after the font-size and font-name boxes

// The buttons hidden on a screen only 800 pixels wide.
const QList<RichTextAction> &actionsHiddenOnNarrowScreens();

} // namespace Lesloper
