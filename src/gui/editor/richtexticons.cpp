/*
 * Chooses a picture for each editing action in a fixed order: first the icon theme by its
 * freedesktop name, then, where the theme has none, a picture made in code. The code-made pictures
 * are alignment lines for the four alignments, the style's standard icons for four file actions,
 * or a text glyph from the glyph table drawn into a 20 by 20 pixmap. An action found in none of
 * these gets a null icon. useFallbackIconTheme widens the theme search paths and fills in an empty
 * theme or fallback, so calling it before icons are asked for lets richTextActionIcon find a theme
 * picture more often.
 */
#include "editor/richtexticons.h"

#include "editor/richtextactions.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QStyle>

namespace Lesloper {

namespace {

using A = RichTextAction;

// Holds a painted icon's text and the font styles it is drawn with; aggregate initialisation fills
// the fields in declaration order, so in the table a third value sets italic and a sixth sets
// overline.
struct Glyph
{
    QString text;
    QFont::Weight weight = QFont::Normal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool overline = false;
};

// Makes a glyph from the text alone, with every style left at its default.
Glyph glyph(const char16_t *text)
{
    return {QString::fromUtf16(text)};
}

const QHash<RichTextAction, Glyph> &glyphs()
{
    // The table is built once on first use; an action missing here that has no alignment or
    // standard icon gets no painted picture.
    static const QHash<RichTextAction, Glyph> table{
        {A::QuickPrint, glyph(u"\u25A4")},
        {A::Find, glyph(u"?")},
        {A::Cut, glyph(u"\u2702")},
        {A::Copy, glyph(u"\u2750")},
        {A::Paste, glyph(u"\u21E9")},
        {A::Undo, glyph(u"\u21B6")},
        {A::Redo, glyph(u"\u21B7")},
        {A::InsertPicture, glyph(u"\u25A3")},
        {A::Background, glyph(u"\u25A9")},
        {A::TableCellLeftBorder, glyph(u"\u258F")},
        {A::TableCellRightBorder, glyph(u"\u2595")},
        {A::TableCellTopBorder, glyph(u"\u2594")},
        {A::TableCellBottomBorder, glyph(u"\u2581")},
        {A::TableCellAllBorders, glyph(u"\u25A1")},
        {A::TableCellNoBorders, glyph(u"\u2B1A")},
        {A::ParaColor, glyph(u"\u00B6")},
        {A::ParaBullets, glyph(u"\u2022")},
        {A::ParaNumbering, glyph(u"1.")},
        {A::IndentInc, glyph(u"\u21E5")},
        {A::IndentDec, glyph(u"\u21E4")},
        {A::InsertTable, glyph(u"\u25A6")},
        {A::TableInsertColLeft, glyph(u"\u21A4")},
        {A::TableInsertColRight, glyph(u"\u21A6")},
        {A::TableInsertRowsAbove, glyph(u"\u21A5")},
        {A::TableInsertRowsBelow, glyph(u"\u21A7")},
        {A::TableDeleteRows, glyph(u"\u2261\u0338")},
        {A::TableDeleteCols, glyph(u"\u2225\u0338")},
        {A::TableDeleteTable, glyph(u"\u2612")},
        {A::TableMergeCells, glyph(u"\u2B0C")},
        {A::TableSplitCells, glyph(u"\u229E")},
        {A::FontBold, {QStringLiteral("B"), QFont::Bold}},
        {A::FontItalic, {QStringLiteral("I"), QFont::Normal, true}},
        {A::FontUnderline, {QStringLiteral("U"), QFont::Normal, false, true}},
        {A::FontStrikeout, {QStringLiteral("S"), QFont::Normal, false, false, true}},
        {A::FontOverline, {QStringLiteral("O"), QFont::Normal, false, false, false, true}},
        {A::FontGrowOnePoint, glyph(u"A\u207A")},
        {A::FontShrinkOnePoint, glyph(u"A\u207B")},
        {A::FontColor, {QStringLiteral("A"), QFont::Bold}},
        {A::FontBackColor, glyph(u"\u2590A")},
        {A::InsertHyperlink, glyph(u"\u221E")},
    };
    return table;
}

// Four lines of text, set as the alignment places them.
QIcon alignmentIcon(Qt::Alignment alignment)
{
    // The pixmap is a 20-pixel square, and the four lines are drawn at y 4, 8, 12 and 16.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1.5));
    const int widths[] = {16, 10, 16, 12};
    for (int line = 0; line < 4; ++line) {
        const int width = alignment == Qt::AlignJustify ? 16 : widths[line];
        const int left = alignment == Qt::AlignRight ? 18 - width : alignment == Qt::AlignHCenter ? 10 - width / 2 : 2;
        painter.drawLine(left, 4 + line * 4, left + width, 4 + line * 4);
    }
    return QIcon(pixmap);
}

QIcon standardIcon(RichTextAction action)
{
    // This table is rebuilt on each call, unlike the static tables; only these four actions use a
    // style icon.
    const QHash<RichTextAction, QStyle::StandardPixmap> pixmaps{
        {A::New, QStyle::SP_FileIcon},
        {A::Open, QStyle::SP_DirOpenIcon},
        {A::Save, QStyle::SP_DialogSaveButton},
        {A::PrintPreview, QStyle::SP_FileDialogContentsView},
    };
    const auto it = pixmaps.constFind(action);
    // An action not in the table gets a null icon, which drawnIcon takes as the cue to try the
    // glyphs.
    return it == pixmaps.constEnd() ? QIcon() : QApplication::style()->standardIcon(*it);
}

// Our own picture of an action, for desktops whose icon theme has none.
QIcon drawnIcon(RichTextAction action)
{
    const QHash<RichTextAction, Qt::Alignment> alignments{{A::AlignLeft, Qt::AlignLeft},
                                                          {A::AlignCenter, Qt::AlignHCenter},
                                                          {A::AlignRight, Qt::AlignRight},
                                                          {A::AlignJustify, Qt::AlignJustify}};
    // Alignments are checked first, so they never reach the glyph table.
    if (alignments.contains(action))
        return alignmentIcon(alignments.value(action));
    if (QIcon icon = standardIcon(action); !icon.isNull())
        return icon;
    const auto it = glyphs().constFind(action);
    if (it == glyphs().constEnd())
        return {};
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    // Text of more than one UTF-16 unit that does not start with a surrogate, such as "1.", is
    // drawn at 12 pixels so it fits; a single character, even one stored as a surrogate pair, is
    // drawn at 15.
    font.setPixelSize(it->text.size() > 1 && !it->text.at(0).isSurrogate() ? 12 : 15);
    font.setWeight(it->weight);
    font.setItalic(it->italic);
    font.setUnderline(it->underline);
    font.setStrikeOut(it->strikeOut);
    font.setOverline(it->overline);
    painter.setFont(font);
    // Only the font-colour action is drawn in red; every other glyph is black.
    painter.setPen(action == A::FontColor ? QColor(Qt::red) : QColor(Qt::black));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, it->text);
    return QIcon(pixmap);
}

// The freedesktop icon names (and the names the common themes add for tables and borders) of the
// actions, so the toolbars look like those of every other program on the desktop.
const QHash<RichTextAction, QString> &themeNames()
{
    // These are the names the theme is asked for; actions absent here, such as FontOverline or
    // Background, go straight to the painted picture.
    static const QHash<RichTextAction, QString> table{
        {A::New, QStringLiteral("document-new")},
        {A::Open, QStringLiteral("document-open")},
        {A::Save, QStringLiteral("document-save")},
        {A::PrintPreview, QStringLiteral("document-print-preview")},
        {A::QuickPrint, QStringLiteral("document-print")},
        {A::Find, QStringLiteral("edit-find")},
        {A::Cut, QStringLiteral("edit-cut")},
        {A::Copy, QStringLiteral("edit-copy")},
        {A::Paste, QStringLiteral("edit-paste")},
        {A::Undo, QStringLiteral("edit-undo")},
        {A::Redo, QStringLiteral("edit-redo")},
        {A::AlignLeft, QStringLiteral("format-justify-left")},
        {A::AlignCenter, QStringLiteral("format-justify-center")},
        {A::AlignRight, QStringLiteral("format-justify-right")},
        {A::AlignJustify, QStringLiteral("format-justify-fill")},
        {A::ParaBullets, QStringLiteral("format-list-unordered")},
        {A::ParaNumbering, QStringLiteral("format-list-ordered")},
        {A::IndentDec, QStringLiteral("format-indent-less")},
        {A::IndentInc, QStringLiteral("format-indent-more")},
        {A::FontBold, QStringLiteral("format-text-bold")},
        {A::FontItalic, QStringLiteral("format-text-italic")},
        {A::FontUnderline, QStringLiteral("format-text-underline")},
        {A::FontStrikeout, QStringLiteral("format-text-strikethrough")},
        {A::FontGrowOnePoint, QStringLiteral("format-font-size-more")},
        {A::FontShrinkOnePoint, QStringLiteral("format-font-size-less")},
        {A::FontColor, QStringLiteral("format-text-color")},
        {A::FontBackColor, QStringLiteral("format-fill-color")},
        {A::InsertPicture, QStringLiteral("insert-image")},
        {A::InsertHyperlink, QStringLiteral("insert-link")},
        {A::InsertTable, QStringLiteral("insert-table")},
        {A::TableInsertColLeft, QStringLiteral("edit-table-insert-column-left")},
        {A::TableInsertColRight, QStringLiteral("edit-table-insert-column-right")},
        {A::TableInsertRowsAbove, QStringLiteral("edit-table-insert-row-above")},
        {A::TableInsertRowsBelow, QStringLiteral("edit-table-insert-row-below")},
        {A::TableDeleteRows, QStringLiteral("edit-table-delete-row")},
        {A::TableDeleteCols, QStringLiteral("edit-table-delete-column")},
        {A::TableMergeCells, QStringLiteral("edit-table-cell-merge")},
        {A::TableSplitCells, QStringLiteral("edit-table-cell-split")},
        {A::TableCellLeftBorder, QStringLiteral("format-border-set-left")},
        {A::TableCellRightBorder, QStringLiteral("format-border-set-right")},
        {A::TableCellTopBorder, QStringLiteral("format-border-set-top")},
        {A::TableCellBottomBorder, QStringLiteral("format-border-set-bottom")},
        {A::TableCellAllBorders, QStringLiteral("format-border-set-all")},
        {A::TableCellNoBorders, QStringLiteral("format-border-set-none")},
    };
    return table;
}

} // namespace

void useFallbackIconTheme()
{
    const QString breeze = QStringLiteral("breeze");
    // Some platform plugins (offscreen, minimal) look for themes only in the program's resources.
    QStringList searchPaths = QIcon::themeSearchPaths();
    // Every icons folder found under the generic data locations is added after the existing paths,
    // and a folder already listed is skipped.
    for (const QString &folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory)) {
        if (!searchPaths.contains(folder))
            searchPaths << folder;
    }
    QIcon::setThemeSearchPaths(searchPaths);
    // Without a desktop theme at all Qt looks nowhere, fallback included.
    if (QIcon::themeName().isEmpty())
        QIcon::setThemeName(breeze);
    // An empty fallback or hicolor is replaced by Breeze; any other fallback the desktop set is
    // kept.
    if (QIcon::fallbackThemeName().isEmpty() || QIcon::fallbackThemeName() == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(breeze);
}

QIcon richTextActionIcon(RichTextAction action)
{
    const auto name = themeNames().constFind(action);
    // hasThemeIcon also looks in the fallback themes, so a name that only Breeze provides still
    // counts.
    if (name != themeNames().constEnd() && QIcon::hasThemeIcon(*name))
        return QIcon::fromTheme(*name);
    return drawnIcon(action);
}

} // namespace Lesloper
