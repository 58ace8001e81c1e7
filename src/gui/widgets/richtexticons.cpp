/*
 * Draws toolbar icons at run time instead of loading image files. richTextActionIcon tries three
 * sources in turn. The four alignment actions get lines drawn by alignmentIcon, and the four file
 * actions take the widget style's standard icons. The rest look up a Glyph in a static table and
 * draw its text in DejaVu Sans on a 20 by 20 transparent pixmap. An action found in none of these
 * gets a null icon.
 */
#include "widgets/richtexticons.h"

#include "widgets/richtextactions.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace Lesloper {

namespace {

using A = RichTextAction;

// The fields are listed in the order the table's brace initialisers fill them, so reordering them
// would change which flag each entry sets.
struct Glyph
{
    QString text;
    QFont::Weight weight = QFont::Normal;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool overline = false;
};

Glyph glyph(const char16_t *text)
{
    return {QString::fromUtf16(text)};
}

const QHash<RichTextAction, Glyph> &glyphs()
{
    // Built once, on first use, and kept for the program's life. Plain entries use glyph(), and
    // those with font flags use brace initialisers.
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
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 1.5));
    // Line widths are in pixels, and lines are 4 pixels apart, at y 4, 8, 12 and 16. Centred, the
    // 10-pixel line starts at 10 - 5 = 5 and ends at 15. Right-aligned, the 12-pixel line runs
    // from 6 to 18. Justified, every line runs from 2 to 18.
    const int widths[] = {16, 10, 16, 12};
    for (int line = 0; line < 4; ++line) {
        const int width = alignment == Qt::AlignJustify ? 16 : widths[line];
        // The alignment is compared for equality, so a combined flag value falls through to the
        // left-aligned start of 2.
        const int left = alignment == Qt::AlignRight ? 18 - width : alignment == Qt::AlignHCenter ? 10 - width / 2 : 2;
        painter.drawLine(left, 4 + line * 4, left + width, 4 + line * 4);
    }
    return QIcon(pixmap);
}

QIcon standardIcon(RichTextAction action)
{
    const QHash<RichTextAction, QStyle::StandardPixmap> pixmaps{
        {A::New, QStyle::SP_FileIcon},
        {A::Open, QStyle::SP_DirOpenIcon},
        {A::Save, QStyle::SP_DialogSaveButton},
        {A::PrintPreview, QStyle::SP_FileDialogContentsView},
    };
    const auto it = pixmaps.constFind(action);
    // Actions without a mapped pixmap get a null icon, which tells richTextActionIcon to try the
    // glyph table next.
    return it == pixmaps.constEnd() ? QIcon() : QApplication::style()->standardIcon(*it);
}

} // namespace

QIcon richTextActionIcon(RichTextAction action)
{
    const QHash<RichTextAction, Qt::Alignment> alignments{{A::AlignLeft, Qt::AlignLeft},
                                                          {A::AlignCenter, Qt::AlignHCenter},
                                                          {A::AlignRight, Qt::AlignRight},
                                                          {A::AlignJustify, Qt::AlignJustify}};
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
    // Text of two or more UTF-16 units whose first unit is not a surrogate, such as 1., is drawn
    // at 12 pixels. A single character, or text starting with a surrogate pair, is drawn at 15.
    font.setPixelSize(it->text.size() > 1 && !it->text.at(0).isSurrogate() ? 12 : 15);
    font.setWeight(it->weight);
    font.setItalic(it->italic);
    font.setUnderline(it->underline);
    font.setStrikeOut(it->strikeOut);
    font.setOverline(it->overline);
    painter.setFont(font);
    // Only the font-colour icon is drawn in red.
    painter.setPen(action == A::FontColor ? QColor(Qt::red) : QColor(Qt::black));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, it->text);
    return QIcon(pixmap);
}

} // namespace Lesloper
