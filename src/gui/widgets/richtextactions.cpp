/*
 * Holds the one table of rich-text editing actions and the ordered name lists that place them on
 * toolbars. The table is built once, on first call, from five groups joined in a fixed order. Each
 * entry gives the object name, the caption with its & mnemonic, a hint of the form short|long, and
 * whether the action is checkable. The toolbar lists and the narrow-screen list refer to entries
 * only by name, with an empty name marking a toolbar separator, so a name in a list must match a
 * table entry character for character.
 */
#include "widgets/richtextactions.h"

#include <QStringList>

namespace Lesloper {

namespace {

// Builds a one-shot, non-checkable entry; each string is read up to its terminating zero. A
// missing hint leaves the hint empty, so the editor falls back to the caption for the tooltip.
RichTextActionDefinition plain(const char16_t *name, const char16_t *caption, const char16_t *hint = u"")
{
    return {QString::fromUtf16(name), QString::fromUtf16(caption), QString::fromUtf16(hint), false};
}

// Same as plain but marks the entry checkable, for actions that show an on/off state such as
// alignment, bold or a cell border.
RichTextActionDefinition toggle(const char16_t *name, const char16_t *caption, const char16_t *hint = u"")
{
    return {QString::fromUtf16(name), QString::fromUtf16(caption), QString::fromUtf16(hint), true};
}

// File and edit group, first in the table. A hint splits at its bar into tooltip and status tip:
// "Nieuw|Opent een nieuw blanco document" gives tooltip "Nieuw" and status tip "Opent een nieuw
// blanco document". An entry with no hint, such as "Opslaan &Als...", gets the tooltip "Opslaan
// Als...", its caption without the ampersand.
QList<RichTextActionDefinition> fileAndEditActions()
{
    return {
        plain(u"rvActionNew1", u"&Nieuw", u"Nieuw|Opent een nieuw blanco document"),
        plain(u"rvActionOpen1", u"&Open...", u"Open|Opent een document van schijf"),
        plain(u"rvActionSave1", u"&Opslaan", u"Opslaan|Opslaan van document op schijf"),
        plain(u"rvActionSaveAs1", u"Opslaan &Als..."),
        plain(u"rvActionExport1", u"&Exporteer..."),
        plain(u"rvActionPageSetup1", u"Pa&gina Instellingen..."),
        plain(u"rvActionPrintPreview1", u"A&fdrukvoorbeeld",
              u"Afdrukvoorbeeld|Toont document zoals het wordt afgedrukt"),
        plain(u"rvActionPrint1", u"&Afdrukken..."),
        plain(u"rvActionQuickPrint1", u"Afdrukken", u"Afdrukken|Afdrukken van het document"),
        plain(u"rvActionUndo1", u"&Ongedaan maken", u"Ongedaan maken|Maakt de laatste actie ongedaan"),
        plain(u"rvActionRedo1", u"&Opnieuw uitvoeren", u"Opnieuw uitvoeren|Voert de laatste actie opnieuw uit"),
        plain(u"rvActionCut1", u"K&nip", u"Knip|Knippen van selectie en plaatst dit op het klembord"),
        plain(u"rvActionCopy1", u"&Kopieer", u"Kopieer|Kopieeren van selectie en plaatst dit op het klembord"),
        plain(u"rvActionPaste1", u"&Plakken", u"Plakken|Plakt de inhoud van het klembord"),
        plain(u"rvActionPasteSpecial1", u"Plakken &Speciaal..."),
        plain(u"rvActionFind1", u"&Zoek...", u"Zoek|Zoekt opgegeven tekst in het document"),
        plain(u"rvActionFindNext1", u"Zoek &Volgende"),
        plain(u"rvActionReplace1", u"Ver&vang..."),
        plain(u"rvActionCharCase1", u"Character Case"),
        plain(u"rvActionInsertPageBreak1", u"Invoegen &Pagina einde"),
        plain(u"rvActionRemovePageBreak1", u"&Verwijder pagina einde"),
        plain(u"rvActionSelectAll1", u"Selecteer &Alles"),
    };
}

// Paragraph group. The four alignment buttons and the bullet and numbering buttons are toggles so
// they can show the current paragraph's state; the three line-spacing entries are plain commands.
// "rvActionAlignCenter" is the one name here without a trailing 1, and the formatting toolbar list
// uses that same spelling.
QList<RichTextActionDefinition> paragraphActions()
{
    return {
        plain(u"rvActionParagraph1", u"&Paragraaf..."),
        plain(u"rvActionParaBorder1", u"Paragraaf &Randen en achtergrond..."),
        toggle(u"rvActionAlignLeft1", u"&Links uitlijnen", u"Links uitlijnen|Links uitlijnen van tekst"),
        toggle(u"rvActionAlignCenter", u"&Centreren", u"Centreren|Centreert de tekst"),
        toggle(u"rvActionAlignRight1", u"&Rechts uitlijnen", u"Rechts uitlijnen|Rechts uitlijnen van tekst"),
        toggle(u"rvActionAlignJustify1", u"&Uitvullen", u"Uitvullen|Uitvullen van de tekst"),
        plain(u"rvActionParaList1", u"&Opsommingstekens en nummering..."),
        toggle(u"rvActionParaBullets1", u"O&psommingstekens",
               u"Opsommingstekens|Voegt toe of verwijderd opsommingstekens"),
        toggle(u"rvActionParaNumbering1", u"&Nummering", u"Nummering|Voegt toe of verwijderd opsommingstekens"),
        toggle(u"rvActionHyphenation1", u"&Afbreken woorden"),
        plain(u"rvActionIndentDec1", u"Inspringen verkleinen",
              u"Inspringen verkleinen|Verkleint inspringen in paragraaf"),
        plain(u"rvActionIndentInc1", u"Inspringen ver&groten",
              u"Inspringen vergroten|Vergroot inspringen in paragraaf"),
        plain(u"rvActionLineSpacing1001", u"&Enkele regelruimte"),
        plain(u"rvActionLineSpacing1501", u"1.5 Re&gelruimte"),
        plain(u"rvActionLineSpacing2001", u"&Dubbele regelruimte"),
        plain(u"rvActionParaColor1", u"Paragraaf &Achtergrond Kleur...",
              u"Paragraaf Achtergrond Kleur|Instellen van paragraaf achtergrond kleur"),
    };
}

// Font group. The short part of a hint, not the caption, becomes the tooltip, so the underline
// button shows "Onderstrepen" although its caption reads "&Onderstreept". Only the one-point grow
// and shrink entries are placed on the font toolbar; the other grow and shrink entries are in no
// toolbar list.
QList<RichTextActionDefinition> fontActions()
{
    return {
        plain(u"rvActionFonts1", u"&Lettertype..."),
        plain(u"rvActionFontEx1", u"&Font... (Advanced)"),
        toggle(u"rvActionFontBold1", u"&Vet", u"Vet|Verandert de style van geselecteerde tekst naar vet"),
        toggle(u"rvActionFontItalic1", u"&Schuin", u"Schuin|Verandert de style van geselecteerde tekst naar schuin"),
        toggle(u"rvActionFontUnderline1", u"&Onderstreept",
               u"Onderstrepen|Verandert de stijl van geselecteerde tekst naar onderstreept"),
        toggle(u"rvActionFontStrikeout1", u"&Doorhalen",
               u"Doorhalen|Verandert de style van geselecteerde tekst naar doorhalen"),
        toggle(u"rvActionFontAllCaps1", u"Alleen &Hoofdletters"),
        toggle(u"rvActionFontOverline1", u"&Bovenstreep", u"Bovenstreep|Plaatst een lijn boven geselecteerde tekst"),
        plain(u"rvActionFontShrink1", u"Ver&klein lettertype"),
        plain(u"rvActionFontGrow1", u"&Vergroot lettertype"),
        plain(u"rvActionFontShrinkOnePoint1", u"Verk&lein letterype met 1 punt",
              u"Verklein letterype met 1 punt|Verkleint lettertype van tekst met 1 punt"),
        plain(u"rvActionFontGrowOnePoint1", u"Ver&groot letterype met 1 punt",
              u"Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt"),
        plain(u"rvActionFontColor1", u"Tekst &Kleur...", u"Tekst kleur|Past kleur aan van geselecteerde text"),
        plain(u"rvActionFontBackColor1", u"Tekst Ach&tergrond kleur...",
              u"Tekst achtergrond kleur|Past achtergrond kleur aan van geselecteerde text"),
    };
}

// Insert and view group. "rvActionColor1" and "rvActionFontBackColor1" share a caption but have
// distinct names, so each gets its own action. Names must be unique, since the editor keys its
// actions by name and a repeated name would replace the earlier action in that hash.
QList<RichTextActionDefinition> insertAndViewActions()
{
    return {
        plain(u"rvActionBackground1", u"&Achtergrond...", u"Achtergrond|Wijzigt de achtergrond van het document"),
        plain(u"rvActionColor1", u"Tekst Ach&tergrond kleur..."),
        plain(u"rvActionFillColor1", u"&Vul kleur..."),
        plain(u"rvActionItemProperties1", u"Object &Eigenschappen..."),
        plain(u"rvActionInsertFile1", u"&Invoegen Bestand..."),
        plain(u"rvActionInsertPicture1", u"&Illustratie...",
              u"Invoegen illustratie|Invoegen van illustratie van schijf"),
        plain(u"rvActionInsertHLine1", u"&Horizontale Lijn"),
        plain(u"rvActionInsertHyperlink1", u"Hypertekst &Link...",
              u"Invoegen Hyperlink|Invoegen van een hypertekst link"),
        plain(u"rvActionInsertSymbol1", u"&Symbool..."),
    };
}

// Table group, last in the table. The five border entries are checkable, while "Geen randen" next
// to them is a plain command. The narrow-screen list hides the row, column, merge and split
// entries, but not inserting or deleting a whole table.
QList<RichTextActionDefinition> tableActions()
{
    return {
        plain(u"rvActionInsertTable1", u"Invoegen &Tabel...", u"Invoegen tabel|Invoegen nieuwe tabel"),
        plain(u"rvActionTableInsertColLeft1", u"Invoegen kolom &Links",
              u"Invoegen kolom links|Invoegen van kolom links van geselecteerde cel"),
        plain(u"rvActionTableInsertColRight1", u"Invoegen kolom &Rechts",
              u"Invoegen kolom rechts|Invoegen van kolom rechts van geselecteerde cel"),
        plain(u"rvActionTableInsertRowsAbove1", u"Invoegen rij &Boven",
              u"Invoegen rij boven|Invoegen van rij boven geselecteerde cel"),
        plain(u"rvActionTableInsertRowsBelow1", u"Invoegen rij &Onder",
              u"Invoegen rij onder|Invoegen van rij onder geselecteerde cel"),
        plain(u"rvActionTableDeleteRows1", u"Verwijder R&ijen",
              u"Verwijder rijen|Verwijder rij met geselecteerde cellen"),
        plain(u"rvActionTableDeleteCols1", u"Verwijder &Kolommen",
              u"Verwijder kolommen|Verwijder kolommen met geselecteerde cellen"),
        plain(u"rvActionTableDeleteTable1", u"&Verwijder tabel", u"Verwijder tabel|Verwijdert geselecteerde tabel"),
        plain(u"rvActionTableSelectTable1", u"&Selecteer tabel"),
        plain(u"rvActionTableSelectCols1", u"Selecteer k&olommen"),
        plain(u"rvActionTableSelectRows1", u"Selecteer r&ijen"),
        plain(u"rvActionTableSelectCell1", u"Selecteer c&el"),
        plain(u"rvActionTableCellVAlignTop1", u"Celuitlijning &boven"),
        plain(u"rvActionTableCellVAlignMiddle1", u"Celuitlijning &Midden"),
        plain(u"rvActionTableCellVAlignBottom1", u"Celuitlijning  &Onder"),
        plain(u"rvActionTableCellVAlignDefault1", u"Standaard &verticale celuitlijning"),
        toggle(u"rvActionTableCellLeftBorder1", u"Rand &Links", u"Rand links|Toont of verbergt linkerrand van cel"),
        toggle(u"rvActionTableCellTopBorder1", u"Rand &Boven", u"Rand boven|Toont of verbergt bovenrand van cel"),
        toggle(u"rvActionTableCellRightBorder1", u"Rand &Rechts", u"Rand rechts|Toont of verbergt rechterrand van cel"),
        toggle(u"rvActionTableCellBottomBorder1", u"Rand &Onder", u"Rand onder|Toont of verbergt onderrand van cel"),
        toggle(u"rvActionTableCellAllBorders1", u"&Alle randen",
               u"Alle randen|Toont of verbergt alle randen van een cel"),
        plain(u"rvActionTableCellNoBorders1", u"&Geen randen", u"Geen randen|Verbergt alle celranden"),
        plain(u"rvActionTableSplitCells1", u"Cellen S&plitsen...", u"Splitsen van cellen|Splitst de geselecteerde cel"),
        plain(u"rvActionTableMergeCells1", u"Cellen &Samenvoegen",
              u"Samenvoegen van cellen|Voegt geselecteerde cellen samen"),
        toggle(u"rvActionTableGrid1", u"Toon &tabel lijnen"),
        plain(u"rvActionTableProperties1", u"Tabel &Eigenschappen..."),
    };
}

// The order here fixes the order of richTextActionDefinitions and so the order in which the editor
// creates its actions; toolbar order comes from the name lists, not from this.
QList<RichTextActionDefinition> allDefinitions()
{
    return fileAndEditActions() + paragraphActions() + fontActions() + insertAndViewActions() + tableActions();
}

// Converts the names in order and keeps empty names, so they still stand for separators.
QStringList names(std::initializer_list<const char16_t *> list)
{
    QStringList result;
    for (const char16_t *name : list)
        result.append(QString::fromUtf16(name));
    return result;
}

} // namespace

// Built on the first call and kept for the program's life. The static initialisation runs once
// even if several threads reach it first, and callers may hold on to the returned reference.
const QList<RichTextActionDefinition> &richTextActionDefinitions()
{
    static const QList<RichTextActionDefinition> definitions = allDefinitions();
    return definitions;
}

const QStringList &mainToolbarActions()
{
    // Five separators split this bar into six groups: file, print and find, clipboard, undo,
    // picture and background, and the six cell-border buttons, which the narrow-screen list hides
    // again.
    static const QStringList list = names({u"rvActionNew1",
                                           u"rvActionOpen1",
                                           u"rvActionSave1",
                                           u"",
                                           u"rvActionPrintPreview1",
                                           u"rvActionQuickPrint1",
                                           u"rvActionFind1",
                                           u"",
                                           u"rvActionCut1",
                                           u"rvActionCopy1",
                                           u"rvActionPaste1",
                                           u"",
                                           u"rvActionUndo1",
                                           u"rvActionRedo1",
                                           u"",
                                           u"rvActionInsertPicture1",
                                           u"rvActionBackground1",
                                           u"",
                                           u"rvActionTableCellLeftBorder1",
                                           u"rvActionTableCellRightBorder1",
                                           u"rvActionTableCellTopBorder1",
                                           u"rvActionTableCellBottomBorder1",
                                           u"rvActionTableCellAllBorders1",
                                           u"rvActionTableCellNoBorders1"});
    return list;
}

const QStringList &formattingToolbarActions()
{
    // Paragraph buttons, then one separator, then the table editing buttons. Indent-increase comes
    // before indent-decrease here, the reverse of their order in the table.
    static const QStringList list = names({u"rvActionParaColor1",
                                           u"rvActionAlignLeft1",
                                           u"rvActionAlignCenter",
                                           u"rvActionAlignRight1",
                                           u"rvActionAlignJustify1",
                                           u"rvActionParaBullets1",
                                           u"rvActionParaNumbering1",
                                           u"rvActionIndentInc1",
                                           u"rvActionIndentDec1",
                                           u"",
                                           u"rvActionInsertTable1",
                                           u"rvActionTableInsertColLeft1",
                                           u"rvActionTableInsertColRight1",
                                           u"rvActionTableInsertRowsAbove1",
                                           u"rvActionTableInsertRowsBelow1",
                                           u"rvActionTableDeleteRows1",
                                           u"rvActionTableDeleteCols1",
                                           u"rvActionTableDeleteTable1",
                                           u"rvActionTableMergeCells1",
                                           u"rvActionTableSplitCells1"});
    return list;
}

const QStringList &fontToolbarActions()
{
    // The five style toggles, a separator, then the one-point size steps, the two colour commands
    // and the hyperlink command.
    static const QStringList list =
        names({u"rvActionFontBold1", u"rvActionFontItalic1", u"rvActionFontUnderline1", u"rvActionFontStrikeout1",
               u"rvActionFontOverline1", u"", u"rvActionFontGrowOnePoint1", u"rvActionFontShrinkOnePoint1",
               u"rvActionFontColor1", u"rvActionFontBackColor1", u"rvActionInsertHyperlink1"});
    return list;
}

const QStringList &actionsHiddenOnNarrowScreens()
{
    // Every name here also sits on one of the three toolbars: the six border buttons on the main
    // bar, eight table edits on the formatting bar, and strikeout and overline on the font bar.
    // Hiding is done per action, so an entry disappears from menus too. Each name must exist in
    // the table, since the editor calls setVisible on the looked-up action without checking it.
    static const QStringList list =
        names({u"rvActionTableCellLeftBorder1", u"rvActionTableCellRightBorder1", u"rvActionTableCellTopBorder1",
               u"rvActionTableCellBottomBorder1", u"rvActionTableCellAllBorders1", u"rvActionTableCellNoBorders1",
               u"rvActionTableInsertColLeft1", u"rvActionTableInsertColRight1", u"rvActionTableInsertRowsAbove1",
               u"rvActionTableInsertRowsBelow1", u"rvActionTableDeleteRows1", u"rvActionTableDeleteCols1",
               u"rvActionTableMergeCells1", u"rvActionTableSplitCells1", u"rvActionFontStrikeout1",
               u"rvActionFontOverline1"});
    return list;
}

} // namespace Lesloper
