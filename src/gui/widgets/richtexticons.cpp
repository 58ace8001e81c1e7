#include "widgets/richtexticons.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace Lesloper {

namespace {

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

const QHash<QString, Glyph> &glyphs()
{
    static const QHash<QString, Glyph> table{
        {QStringLiteral("rvActionQuickPrint1"), glyph(u"\u25A4")},
        {QStringLiteral("rvActionFind1"), glyph(u"?")},
        {QStringLiteral("rvActionCut1"), glyph(u"\u2702")},
        {QStringLiteral("rvActionCopy1"), glyph(u"\u2750")},
        {QStringLiteral("rvActionPaste1"), glyph(u"\u21E9")},
        {QStringLiteral("rvActionUndo1"), glyph(u"\u21B6")},
        {QStringLiteral("rvActionRedo1"), glyph(u"\u21B7")},
        {QStringLiteral("rvActionInsertPicture1"), glyph(u"\u25A3")},
        {QStringLiteral("rvActionBackground1"), glyph(u"\u25A9")},
        {QStringLiteral("rvActionTableCellLeftBorder1"), glyph(u"\u258F")},
        {QStringLiteral("rvActionTableCellRightBorder1"), glyph(u"\u2595")},
        {QStringLiteral("rvActionTableCellTopBorder1"), glyph(u"\u2594")},
        {QStringLiteral("rvActionTableCellBottomBorder1"), glyph(u"\u2581")},
        {QStringLiteral("rvActionTableCellAllBorders1"), glyph(u"\u25A1")},
        {QStringLiteral("rvActionTableCellNoBorders1"), glyph(u"\u2B1A")},
        {QStringLiteral("rvActionParaColor1"), glyph(u"\u00B6")},
        {QStringLiteral("rvActionParaBullets1"), glyph(u"\u2022")},
        {QStringLiteral("rvActionParaNumbering1"), glyph(u"1.")},
        {QStringLiteral("rvActionIndentInc1"), glyph(u"\u21E5")},
        {QStringLiteral("rvActionIndentDec1"), glyph(u"\u21E4")},
        {QStringLiteral("rvActionInsertTable1"), glyph(u"\u25A6")},
        {QStringLiteral("rvActionTableInsertColLeft1"), glyph(u"\u21A4")},
        {QStringLiteral("rvActionTableInsertColRight1"), glyph(u"\u21A6")},
        {QStringLiteral("rvActionTableInsertRowsAbove1"), glyph(u"\u21A5")},
        {QStringLiteral("rvActionTableInsertRowsBelow1"), glyph(u"\u21A7")},
        {QStringLiteral("rvActionTableDeleteRows1"), glyph(u"\u2261\u0338")},
        {QStringLiteral("rvActionTableDeleteCols1"), glyph(u"\u2225\u0338")},
        {QStringLiteral("rvActionTableDeleteTable1"), glyph(u"\u2612")},
        {QStringLiteral("rvActionTableMergeCells1"), glyph(u"\u2B0C")},
        {QStringLiteral("rvActionTableSplitCells1"), glyph(u"\u229E")},
        {QStringLiteral("rvActionFontBold1"), {QStringLiteral("B"), QFont::Bold}},
        {QStringLiteral("rvActionFontItalic1"), {QStringLiteral("I"), QFont::Normal, true}},
        {QStringLiteral("rvActionFontUnderline1"), {QStringLiteral("U"), QFont::Normal, false, true}},
        {QStringLiteral("rvActionFontStrikeout1"), {QStringLiteral("S"), QFont::Normal, false, false, true}},
        {QStringLiteral("rvActionFontOverline1"), {QStringLiteral("O"), QFont::Normal, false, false, false, true}},
        {QStringLiteral("rvActionFontGrowOnePoint1"), glyph(u"A\u207A")},
        {QStringLiteral("rvActionFontShrinkOnePoint1"), glyph(u"A\u207B")},
        {QStringLiteral("rvActionFontColor1"), {QStringLiteral("A"), QFont::Bold}},
        {QStringLiteral("rvActionFontBackColor1"), glyph(u"\u2590A")},
        {QStringLiteral("rvActionInsertHyperlink1"), glyph(u"\u221E")},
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
    const int widths[] = {16, 10, 16, 12};
    for (int line = 0; line < 4; ++line) {
        const int width = alignment == Qt::AlignJustify ? 16 : widths[line];
        const int left = alignment == Qt::AlignRight ? 18 - width : alignment == Qt::AlignHCenter ? 10 - width / 2 : 2;
        painter.drawLine(left, 4 + line * 4, left + width, 4 + line * 4);
    }
    return QIcon(pixmap);
}

QIcon standardIcon(const QString &actionName)
{
    const QHash<QString, QStyle::StandardPixmap> pixmaps{
        {QStringLiteral("rvActionNew1"), QStyle::SP_FileIcon},
        {QStringLiteral("rvActionOpen1"), QStyle::SP_DirOpenIcon},
        {QStringLiteral("rvActionSave1"), QStyle::SP_DialogSaveButton},
        {QStringLiteral("rvActionPrintPreview1"), QStyle::SP_FileDialogContentsView},
    };
    const auto it = pixmaps.constFind(actionName);
    return it == pixmaps.constEnd() ? QIcon() : QApplication::style()->standardIcon(*it);
}

} // namespace

QIcon richTextActionIcon(const QString &actionName)
{
    const QHash<QString, Qt::Alignment> alignments{{QStringLiteral("rvActionAlignLeft1"), Qt::AlignLeft},
                                                   {QStringLiteral("rvActionAlignCenter"), Qt::AlignHCenter},
                                                   {QStringLiteral("rvActionAlignRight1"), Qt::AlignRight},
                                                   {QStringLiteral("rvActionAlignJustify1"), Qt::AlignJustify}};
    if (alignments.contains(actionName))
        return alignmentIcon(alignments.value(actionName));
    if (QIcon icon = standardIcon(actionName); !icon.isNull())
        return icon;
    const auto it = glyphs().constFind(actionName);
    if (it == glyphs().constEnd())
        return {};
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(it->text.size() > 1 && !it->text.at(0).isSurrogate() ? 12 : 15);
    font.setWeight(it->weight);
    font.setItalic(it->italic);
    font.setUnderline(it->underline);
    font.setStrikeOut(it->strikeOut);
    font.setOverline(it->overline);
    painter.setFont(font);
    painter.setPen(actionName == QLatin1String("rvActionFontColor1") ? QColor(Qt::red) : QColor(Qt::black));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, it->text);
    return QIcon(pixmap);
}

} // namespace Lesloper
