/*
 * Defines, at compile time, one row per rich-text action: its enum value, object name, menu
 * caption with its & mnemonic, optional hint and a checkable flag. A row is found by indexing the
 * table with the enum value. Static checks stop the build unless the rows follow the enum
 * one-to-one and every object name is distinct, and that is what makes the lookup by index
 * correct. The toolbar lists and the narrow-screen list are separate, hand-ordered selections of
 * actions, each built once on first use and returned by reference.
 */
#include "editor/richtextactions.h"

#include <array>
#include <string_view>

namespace Lesloper {

namespace {

using A = RichTextAction;

// plain makes a non-checkable row, and the hint defaults to an empty string. Where a hint is given
// it is written as a short text, a bar and a longer text. Being constexpr, these helpers let the
// whole table be built during compilation.
constexpr RichTextActionDefinition plain(A action, const char16_t *name, const char16_t *caption,
                                         const char16_t *hint = u"")
{
    return {action, name, caption, hint, false};
}

// toggle makes a checkable row. Every action whose checked state RichTextActionHandlers reads or
// sets is made with toggle: the font styles, the alignments, bullets and numbering, the cell
// borders and the grid. Hyphenation is also a toggle, but the handlers disable it.
constexpr RichTextActionDefinition toggle(A action, const char16_t *name, const char16_t *caption,
                                          const char16_t *hint = u"")
{
    return {action, name, caption, hint, true};
}

// Rows must appear in exactly the enum's order, since richTextActionDefinition indexes this array
// by the enum value; the grouping comments are for readers only. A std::array given fewer
// initialisers than richTextActionCount still compiles with the missing rows zeroed, which
// rowsFollowTheEnum's null-name test catches. Too many rows fail to compile.
constexpr std::array<RichTextActionDefinition, richTextActionCount> definitions{{
    // File and edit
    plain(A::New, u"rvActionNew1", u"&Nieuw", u"Nieuw|Opent een nieuw blanco document"),
    plain(A::Open, u"rvActionOpen1", u"&Open...", u"Open|Opent een document van schijf"),
    plain(A::Save, u"rvActionSave1", u"&Opslaan", u"Opslaan|Opslaan van document op schijf"),
    plain(A::SaveAs, u"rvActionSaveAs1", u"Opslaan &Als..."),
    plain(A::Export, u"rvActionExport1", u"&Exporteer..."),
    plain(A::PageSetup, u"rvActionPageSetup1", u"Pa&gina Instellingen..."),
    plain(A::PrintPreview, u"rvActionPrintPreview1", u"A&fdrukvoorbeeld",
          u"Afdrukvoorbeeld|Toont document zoals het wordt afgedrukt"),
    plain(A::Print, u"rvActionPrint1", u"&Afdrukken..."),
    plain(A::QuickPrint, u"rvActionQuickPrint1", u"Afdrukken", u"Afdrukken|Afdrukken van het document"),
    plain(A::Undo, u"rvActionUndo1", u"&Ongedaan maken", u"Ongedaan maken|Maakt de laatste actie ongedaan"),
    plain(A::Redo, u"rvActionRedo1", u"&Opnieuw uitvoeren", u"Opnieuw uitvoeren|Voert de laatste actie opnieuw uit"),
    plain(A::Cut, u"rvActionCut1", u"K&nip", u"Knip|Knippen van selectie en plaatst dit op het klembord"),
    plain(A::Copy, u"rvActionCopy1", u"&Kopieer", u"Kopieer|Kopieeren van selectie en plaatst dit op het klembord"),
    plain(A::Paste, u"rvActionPaste1", u"&Plakken", u"Plakken|Plakt de inhoud van het klembord"),
    plain(A::PasteSpecial, u"rvActionPasteSpecial1", u"Plakken &Speciaal..."),
    plain(A::Find, u"rvActionFind1", u"&Zoek...", u"Zoek|Zoekt opgegeven tekst in het document"),
    plain(A::FindNext, u"rvActionFindNext1", u"Zoek &Volgende"),
    plain(A::Replace, u"rvActionReplace1", u"Ver&vang..."),
    plain(A::CharCase, u"rvActionCharCase1", u"Character Case"),
    plain(A::InsertPageBreak, u"rvActionInsertPageBreak1", u"Invoegen &Pagina einde"),
    plain(A::RemovePageBreak, u"rvActionRemovePageBreak1", u"&Verwijder pagina einde"),
    plain(A::SelectAll, u"rvActionSelectAll1", u"Selecteer &Alles"),
    // Paragraph
    plain(A::Paragraph, u"rvActionParagraph1", u"&Paragraaf..."),
    plain(A::ParaBorder, u"rvActionParaBorder1", u"Paragraaf &Randen en achtergrond..."),
    toggle(A::AlignLeft, u"rvActionAlignLeft1", u"&Links uitlijnen", u"Links uitlijnen|Links uitlijnen van tekst"),
    toggle(A::AlignCenter, u"rvActionAlignCenter", u"&Centreren", u"Centreren|Centreert de tekst"),
    toggle(A::AlignRight, u"rvActionAlignRight1", u"&Rechts uitlijnen", u"Rechts uitlijnen|Rechts uitlijnen van tekst"),
    toggle(A::AlignJustify, u"rvActionAlignJustify1", u"&Uitvullen", u"Uitvullen|Uitvullen van de tekst"),
    plain(A::ParaList, u"rvActionParaList1", u"&Opsommingstekens en nummering..."),
    toggle(A::ParaBullets, u"rvActionParaBullets1", u"O&psommingstekens",
           u"Opsommingstekens|Voegt toe of verwijderd opsommingstekens"),
    toggle(A::ParaNumbering, u"rvActionParaNumbering1", u"&Nummering",
           u"Nummering|Voegt toe of verwijderd opsommingstekens"),
    toggle(A::Hyphenation, u"rvActionHyphenation1", u"&Afbreken woorden"),
    plain(A::IndentDec, u"rvActionIndentDec1", u"Inspringen verkleinen",
          u"Inspringen verkleinen|Verkleint inspringen in paragraaf"),
    plain(A::IndentInc, u"rvActionIndentInc1", u"Inspringen ver&groten",
          u"Inspringen vergroten|Vergroot inspringen in paragraaf"),
    plain(A::LineSpacing100, u"rvActionLineSpacing1001", u"&Enkele regelruimte"),
    plain(A::LineSpacing150, u"rvActionLineSpacing1501", u"1.5 Re&gelruimte"),
    plain(A::LineSpacing200, u"rvActionLineSpacing2001", u"&Dubbele regelruimte"),
    plain(A::ParaColor, u"rvActionParaColor1", u"Paragraaf &Achtergrond Kleur...",
          u"Paragraaf Achtergrond Kleur|Instellen van paragraaf achtergrond kleur"),
    // Font
    plain(A::Fonts, u"rvActionFonts1", u"&Lettertype..."),
    plain(A::FontEx, u"rvActionFontEx1", u"&Font... (Advanced)"),
    toggle(A::FontBold, u"rvActionFontBold1", u"&Vet", u"Vet|Verandert de style van geselecteerde tekst naar vet"),
    toggle(A::FontItalic, u"rvActionFontItalic1", u"&Schuin",
           u"Schuin|Verandert de style van geselecteerde tekst naar schuin"),
    toggle(A::FontUnderline, u"rvActionFontUnderline1", u"&Onderstreept",
           u"Onderstrepen|Verandert de stijl van geselecteerde tekst naar onderstreept"),
    toggle(A::FontStrikeout, u"rvActionFontStrikeout1", u"&Doorhalen",
           u"Doorhalen|Verandert de style van geselecteerde tekst naar doorhalen"),
    toggle(A::FontAllCaps, u"rvActionFontAllCaps1", u"Alleen &Hoofdletters"),
    toggle(A::FontOverline, u"rvActionFontOverline1", u"&Bovenstreep",
           u"Bovenstreep|Plaatst een lijn boven geselecteerde tekst"),
    plain(A::FontShrink, u"rvActionFontShrink1", u"Ver&klein lettertype"),
    plain(A::FontGrow, u"rvActionFontGrow1", u"&Vergroot lettertype"),
    plain(A::FontShrinkOnePoint, u"rvActionFontShrinkOnePoint1", u"Verk&lein letterype met 1 punt",
          u"Verklein letterype met 1 punt|Verkleint lettertype van tekst met 1 punt"),
    plain(A::FontGrowOnePoint, u"rvActionFontGrowOnePoint1", u"Ver&groot letterype met 1 punt",
          u"Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"),
    plain(A::FontColor, u"rvActionFontColor1", u"Tekst &Kleur...",
          u"Tekst kleur|Past kleur aan van geselecteerde text"),
    plain(A::FontBackColor, u"rvActionFontBackColor1", u"Tekst Ach&tergrond kleur...",
          u"Tekst achtergrond kleur|Past achtergrond kleur aan van geselecteerde text"),
    // Insert and view
    plain(A::Background, u"rvActionBackground1", u"&Achtergrond...",
          u"Achtergrond|Wijzigt de achtergrond van het document"),
    plain(A::Color, u"rvActionColor1", u"Tekst Ach&tergrond kleur..."),
    plain(A::FillColor, u"rvActionFillColor1", u"&Vul kleur..."),
    plain(A::ItemProperties, u"rvActionItemProperties1", u"Object &Eigenschappen..."),
    plain(A::InsertFile, u"rvActionInsertFile1", u"&Invoegen Bestand..."),
    plain(A::InsertPicture, u"rvActionInsertPicture1", u"&Illustratie...",
          u"Invoegen illustratie|Invoegen van illustratie van schijf"),
    plain(A::InsertHLine, u"rvActionInsertHLine1", u"&Horizontale Lijn"),
    plain(A::InsertHyperlink, u"rvActionInsertHyperlink1", u"Hypertekst &Link...",
          u"Invoegen Hyperlink|Invoegen van een hypertekst link"),
    plain(A::InsertSymbol, u"rvActionInsertSymbol1", u"&Symbool..."),
    // Table
    plain(A::InsertTable, u"rvActionInsertTable1", u"Invoegen &Tabel...", u"Invoegen tabel|Invoegen nieuwe tabel"),
    plain(A::TableInsertColLeft, u"rvActionTableInsertColLeft1", u"Invoegen kolom &Links",
          u"Invoegen kolom links|Invoegen van kolom links van geselecteerde cel"),
    plain(A::TableInsertColRight, u"rvActionTableInsertColRight1", u"Invoegen kolom &Rechts",
          u"Invoegen kolom rechts|Invoegen van kolom rechts van geselecteerde cel"),
    plain(A::TableInsertRowsAbove, u"rvActionTableInsertRowsAbove1", u"Invoegen rij &Boven",
          u"Invoegen rij boven|Invoegen van rij boven geselecteerde cel"),
    plain(A::TableInsertRowsBelow, u"rvActionTableInsertRowsBelow1", u"Invoegen rij &Onder",
          u"Invoegen rij onder|Invoegen van rij onder geselecteerde cel"),
    plain(A::TableDeleteRows, u"rvActionTableDeleteRows1", u"Verwijder R&ijen",
          u"Verwijder rijen|Verwijder rij met geselecteerde cellen"),
    plain(A::TableDeleteCols, u"rvActionTableDeleteCols1", u"Verwijder &Kolommen",
          u"Verwijder kolommen|Verwijder kolommen met geselecteerde cellen"),
    plain(A::TableDeleteTable, u"rvActionTableDeleteTable1", u"&Verwijder tabel",
          u"Verwijder tabel|Verwijdert geselecteerde tabel"),
    plain(A::TableSelectTable, u"rvActionTableSelectTable1", u"&Selecteer tabel"),
    plain(A::TableSelectCols, u"rvActionTableSelectCols1", u"Selecteer k&olommen"),
    plain(A::TableSelectRows, u"rvActionTableSelectRows1", u"Selecteer r&ijen"),
    plain(A::TableSelectCell, u"rvActionTableSelectCell1", u"Selecteer c&el"),
    plain(A::TableCellVAlignTop, u"rvActionTableCellVAlignTop1", u"Celuitlijning &boven"),
    plain(A::TableCellVAlignMiddle, u"rvActionTableCellVAlignMiddle1", u"Celuitlijning &Midden"),
    plain(A::TableCellVAlignBottom, u"rvActionTableCellVAlignBottom1", u"Celuitlijning  &Onder"),
    plain(A::TableCellVAlignDefault, u"rvActionTableCellVAlignDefault1", u"Standaard &verticale celuitlijning"),
    toggle(A::TableCellLeftBorder, u"rvActionTableCellLeftBorder1", u"Rand &Links",
           u"Rand links|Toont of verbergt linkerrand van cel"),
    toggle(A::TableCellTopBorder, u"rvActionTableCellTopBorder1", u"Rand &Boven",
           u"Rand boven|Toont of verbergt bovenrand van cel"),
    toggle(A::TableCellRightBorder, u"rvActionTableCellRightBorder1", u"Rand &Rechts",
           u"Rand rechts|Toont of verbergt rechterrand van cel"),
    toggle(A::TableCellBottomBorder, u"rvActionTableCellBottomBorder1", u"Rand &Onder",
           u"Rand onder|Toont of verbergt onderrand van cel"),
    toggle(A::TableCellAllBorders, u"rvActionTableCellAllBorders1", u"&Alle randen",
           u"Alle randen|Toont of verbergt alle randen van een cel"),
    plain(A::TableCellNoBorders, u"rvActionTableCellNoBorders1", u"&Geen randen",
          u"Geen randen|Verbergt alle celranden"),
    plain(A::TableSplitCells, u"rvActionTableSplitCells1", u"Cellen S&plitsen...",
          u"Splitsen van cellen|Splitst de geselecteerde cel"),
    plain(A::TableMergeCells, u"rvActionTableMergeCells1", u"Cellen &Samenvoegen",
          u"Samenvoegen van cellen|Voegt geselecteerde cellen samen"),
    toggle(A::TableGrid, u"rvActionTableGrid1", u"Toon &tabel lijnen"),
    plain(A::TableProperties, u"rvActionTableProperties1", u"Tabel &Eigenschappen..."),
}};

// A row left out or out of order would give an action another's name; a name used twice would make the
// lookups by object name ambiguous.
constexpr bool rowsFollowTheEnum()
{
    // Row i must hold action i and a name. Example: dropping the last row leaves a zeroed final
    // row whose name is null and whose action reads as value 0, so the check fails; swapping two
    // rows fails at the first swapped index.
    for (int index = 0; index < richTextActionCount; ++index) {
        // The explicit size_t casts keep the constexpr indexing free of sign-conversion trouble,
        // and A(index) turns the counter back into the enum for the comparison.
        if (definitions[size_t(index)].action != A(index) || !definitions[size_t(index)].name)
            return false;
    }
    return true;
}

// Compares every pair once, n(n−1)/2 comparisons during compilation.
constexpr bool namesAreUnique()
{
    for (size_t first = 0; first < definitions.size(); ++first) {
        for (size_t second = first + 1; second < definitions.size(); ++second) {
            // u16string_view compares the characters, not the pointers, so two equal literals
            // stored at different addresses still count as duplicates.
            if (std::u16string_view(definitions[first].name) == std::u16string_view(definitions[second].name))
                return false;
        }
    }
    return true;
}

// Both checks are evaluated while compiling, so a broken table stops the build instead of
// misnaming an action at run time.
static_assert(rowsFollowTheEnum(), "one row per action, in the order of the enum");
static_assert(namesAreUnique(), "every action has its own object name");

} // namespace

// The lookup is valid for every enumerator below richTextActionCount because the asserts tie row
// index to enum value. A value outside that range would index past the array, since nothing checks
// it here.
const RichTextActionDefinition &richTextActionDefinition(RichTextAction action)
{
    return definitions[size_t(action)];
}

const RichTextActionList &mainToolbarActions()
{
    // std::nullopt entries hold no action and split the list into groups. The borders come left,
    // right, top, bottom here; a list's order is free of the table's order and of the other lists.
    static const RichTextActionList list{A::New,
                                         A::Open,
                                         A::Save,
                                         std::nullopt,
                                         A::PrintPreview,
                                         A::QuickPrint,
                                         A::Find,
                                         std::nullopt,
                                         A::Cut,
                                         A::Copy,
                                         A::Paste,
                                         std::nullopt,
                                         A::Undo,
                                         A::Redo,
                                         std::nullopt,
                                         A::InsertPicture,
                                         A::Background,
                                         std::nullopt,
                                         A::TableCellLeftBorder,
                                         A::TableCellRightBorder,
                                         A::TableCellTopBorder,
                                         A::TableCellBottomBorder,
                                         A::TableCellAllBorders,
                                         A::TableCellNoBorders};
    // The list is a function-local static: C++ builds it once, in a thread-safe way, on the first
    // call and keeps it until program exit, so callers may hold the returned reference.
    return list;
}

const RichTextActionList &formattingToolbarActions()
{
    // Paragraph colour, alignment, list and indent actions form the first group. The table
    // commands follow after the one break, with InsertTable first and the structure commands after
    // it.
    static const RichTextActionList list{A::ParaColor,
                                         A::AlignLeft,
                                         A::AlignCenter,
                                         A::AlignRight,
                                         A::AlignJustify,
                                         A::ParaBullets,
                                         A::ParaNumbering,
                                         A::IndentInc,
                                         A::IndentDec,
                                         std::nullopt,
                                         A::InsertTable,
                                         A::TableInsertColLeft,
                                         A::TableInsertColRight,
                                         A::TableInsertRowsAbove,
                                         A::TableInsertRowsBelow,
                                         A::TableDeleteRows,
                                         A::TableDeleteCols,
                                         A::TableDeleteTable,
                                         A::TableMergeCells,
                                         A::TableSplitCells};
    // Same lifetime rule as the main toolbar list: one instance, built on first call and kept
    // until exit.
    return list;
}

const RichTextActionList &fontToolbarActions()
{
    // Eleven entries: the five line-style toggles, one break, then size steps, both colours and
    // the hyperlink command.
    static const RichTextActionList list{A::FontBold,     A::FontItalic,    A::FontUnderline,    A::FontStrikeout,
                                         A::FontOverline, std::nullopt,     A::FontGrowOnePoint, A::FontShrinkOnePoint,
                                         A::FontColor,    A::FontBackColor, A::InsertHyperlink};
    return list;
}

// Typed as plain actions, so this list cannot hold breaks. Each entry also sits on one of the
// three toolbars above: the six border actions on the main toolbar, eight table commands on the
// formatting toolbar, and strikeout and overline on the font toolbar. InsertTable and
// TableDeleteTable are not in it.
const QList<RichTextAction> &actionsHiddenOnNarrowScreens()
{
    static const QList<RichTextAction> list{
        A::TableCellLeftBorder,  A::TableCellRightBorder, A::TableCellTopBorder, A::TableCellBottomBorder,
        A::TableCellAllBorders,  A::TableCellNoBorders,   A::TableInsertColLeft, A::TableInsertColRight,
        A::TableInsertRowsAbove, A::TableInsertRowsBelow, A::TableDeleteRows,    A::TableDeleteCols,
        A::TableMergeCells,      A::TableSplitCells,      A::FontStrikeout,      A::FontOverline};
    // Like the toolbar lists, this is built once and returned by reference for the rest of the
    // run.
    return list;
}

} // namespace Lesloper
