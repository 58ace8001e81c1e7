/*
 * Converts RVF text and paragraph styles to Qt character and block formats, and back again, and
 * maps RVF list-level types to Qt list styles. The style name is stored in a custom format
 * property, so going to a format and back keeps it. Colours go through colourFromStored when read
 * and tcolorFromColor when written. In the direction from format to style, anything the format
 * leaves unset is taken from the given default font or left at the RvfTextStyle and RvfParaStyle
 * defaults.
 */
#include "richtext/rvf/rvfformats.h"

#include "richtext/richtextproperties.h"
#include "richtext/rvf/rvfconstants.h"

#include <QFont>

#include <cmath>

namespace Lesloper {

// Every font attribute is set explicitly, so the resulting format overrides anything it is merged
// onto.
QTextCharFormat charFormatFromStyle(const RvfTextStyle &style)
{
    QTextCharFormat format;
    format.setProperty(RichTextProperty::StyleName, style.name);
    format.setFontFamilies(QStringList{style.fontName});
    format.setFontPointSize(style.size);
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    format.setFontStrikeOut(style.strikeOut);
    format.setFontOverline(style.overline);
    if (style.allCaps)
        format.setFontCapitalization(QFont::AllUppercase);
    // The system text colour stays "no colour", so the text follows the theme and writes back the same.
    const QColor color = colourFromStored(style.color, ColourOwner::Document);
    // Both the current and the older window-text codes are left without a foreground.
    if (color.isValid() && style.color != TColor::WindowText && style.color != TColor::WindowTextDelphi5)
        format.setForeground(color);
    const QColor background = colourFromStored(style.backColor, ColourOwner::Document);
    if (background.isValid())
        format.setBackground(background);
    if (style.jump)
        format.setAnchor(true);
    // 1 means subscript, and any other non-zero value means superscript.
    if (style.subSuperScript != 0)
        format.setVerticalAlignment(style.subSuperScript == 1 ? QTextCharFormat::AlignSubScript
                                                              : QTextCharFormat::AlignSuperScript);
    return format;
}

namespace {

// The first non-empty family of the format, else the default font's family, else "Arial".
QString familyOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        return families.first();
    return defaultFont.family().isEmpty() ? QStringLiteral("Arial") : defaultFont.family();
}

// Uses the format's point size, then the default font's, then its pixel size taken at 96 dpi (16
// px gives 12 pt). The result is rounded and bounded to 1..1638, and is 10 when nothing is known.
int pointSizeOf(const QTextCharFormat &format, const QFont &defaultFont)
{
    qreal points = format.fontPointSize();
    if (points <= 0)
        points = defaultFont.pointSizeF();
    if (points <= 0 && defaultFont.pixelSize() > 0)
        points = defaultFont.pixelSize() * 72.0 / 96.0;
    return points > 0 ? qBound(1, int(std::lround(points)), 1638) : 10;
}

} // namespace

RvfTextStyle styleFromCharFormat(const QTextCharFormat &format, const QFont &defaultFont)
{
    RvfTextStyle style;
    style.jump = format.isAnchor();
    const QString name = format.stringProperty(RichTextProperty::StyleName);
    // With no stored name, anchors are called "Jump" and other text "Font Style".
    style.name = !name.isEmpty() ? name : style.jump ? QStringLiteral("Jump") : QStringLiteral("Font Style");
    style.fontName = familyOf(format, defaultFont);
    style.size = pointSizeOf(format, defaultFont);
    // Weights from DemiBold up count as bold, so Medium does not; without a weight, the default
    // font decides.
    style.bold =
        format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() >= QFont::DemiBold : defaultFont.bold();
    style.italic = format.hasProperty(QTextFormat::FontItalic) ? format.fontItalic() : defaultFont.italic();
    style.underline = format.fontUnderline();
    style.strikeOut = format.fontStrikeOut();
    style.overline = format.fontOverline();
    style.allCaps = format.fontCapitalization() == QFont::AllUppercase;
    // Without a brush, the colour keeps the RvfTextStyle default.
    if (format.foreground().style() != Qt::NoBrush)
        style.color = tcolorFromColor(format.foreground().color());
    if (format.background().style() != Qt::NoBrush)
        style.backColor = tcolorFromColor(format.background().color());
    // Codes match charFormatFromStyle: 1 for subscript and 2 for superscript.
    if (format.verticalAlignment() == QTextCharFormat::AlignSubScript)
        style.subSuperScript = 1;
    else if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        style.subSuperScript = 2;
    return style;
}

QTextBlockFormat blockFormatFromStyle(const RvfParaStyle &style)
{
    QTextBlockFormat format;
    format.setProperty(RichTextProperty::StyleName, style.name);
    // Index order is RVF's alignment codes 0 to 3, and out-of-range codes are clamped into it.
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    format.setAlignment(alignments[qBound(0, style.alignment, 3)]);
    format.setLeftMargin(style.leftIndent);
    format.setRightMargin(style.rightIndent);
    format.setTextIndent(style.firstIndent);
    format.setTopMargin(style.spaceBefore);
    format.setBottomMargin(style.spaceAfter);
    const QColor background = colourFromStored(style.backColor, ColourOwner::Document);
    if (background.isValid())
        format.setBackground(background);
    static const QTextBlockFormat::LineHeightTypes heights[] = {
        QTextBlockFormat::ProportionalHeight, QTextBlockFormat::LineDistanceHeight, QTextBlockFormat::MinimumHeight,
        QTextBlockFormat::FixedHeight};
    // Type 0 with 100 is plain single spacing, so no line height is set for it; type 0 with 150
    // gives ProportionalHeight 150.
    if (style.lineSpacingType != 0 || style.lineSpacing != 100)
        format.setLineHeight(style.lineSpacing, heights[qBound(0, style.lineSpacingType, 3)]);
    if (style.noWrap)
        format.setNonBreakableLines(true);
    QList<QTextOption::Tab> tabs;
    for (const RvfTabStop &tab : style.tabs) {
        // RVF tab alignments 0, 1 and 2 are left, right and centre, and out-of-range values are
        // clamped.
        static const QTextOption::TabType types[] = {QTextOption::LeftTab, QTextOption::RightTab,
                                                     QTextOption::CenterTab};
        tabs.append(QTextOption::Tab(tab.position, types[qBound(0, tab.align, 2)]));
    }
    if (!tabs.isEmpty())
        format.setTabPositions(tabs);
    return format;
}

namespace {

// The first matching flag wins, checked in the order right, centre, justify; anything else,
// including left, gives 0.
int alignmentCode(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return 1;
    if (alignment & Qt::AlignHCenter)
        return 2;
    if (alignment & Qt::AlignJustify)
        return 3;
    return 0;
}

// The reverse of the heights table in blockFormatFromStyle; ProportionalHeight and unknown types
// give 0.
int lineSpacingTypeCode(int heightType)
{
    switch (heightType) {
    case QTextBlockFormat::LineDistanceHeight:
        return 1;
    case QTextBlockFormat::MinimumHeight:
        return 2;
    case QTextBlockFormat::FixedHeight:
        return 3;
    default:
        return 0;
    }
}

} // namespace

RvfParaStyle styleFromBlockFormat(const QTextBlockFormat &format)
{
    RvfParaStyle style;
    const QString name = format.stringProperty(RichTextProperty::StyleName);
    // An empty name keeps the default name of RvfParaStyle.
    if (!name.isEmpty())
        style.name = name;
    style.alignment = alignmentCode(format.alignment());
    // Qt's fractional margins are rounded to the nearest integer.
    style.leftIndent = int(std::lround(format.leftMargin()));
    style.rightIndent = int(std::lround(format.rightMargin()));
    style.firstIndent = int(std::lround(format.textIndent()));
    style.spaceBefore = int(std::lround(format.topMargin()));
    style.spaceAfter = int(std::lround(format.bottomMargin()));
    if (format.background().style() != Qt::NoBrush)
        style.backColor = tcolorFromColor(format.background().color());
    // An unset or single line height keeps the default spacing; for example, ProportionalHeight
    // 150 becomes type 0 with spacing 150.
    if (format.hasProperty(QTextFormat::LineHeightType) && format.lineHeightType() != QTextBlockFormat::SingleHeight) {
        style.lineSpacingType = lineSpacingTypeCode(format.lineHeightType());
        style.lineSpacing = int(std::lround(format.lineHeight()));
    }
    style.noWrap = format.nonBreakableLines();
    for (const QTextOption::Tab &tab : format.tabPositions()) {
        // Tab types other than right and centre are written as left (0).
        const int align = tab.type == QTextOption::RightTab ? 1 : tab.type == QTextOption::CenterTab ? 2 : 0;
        style.tabs.append({int(std::lround(tab.position)), align});
    }
    return style;
}

// The ImageListCounter type numbers its items, so it maps to decimal; the bullet, picture,
// image-list and Unicode bullet types become discs.
QTextListFormat::Style listStyleFromType(int listType)
{
    switch (listType) {
    case RvfListType::Decimal:
    case RvfListType::ImageListCounter:
        return QTextListFormat::ListDecimal;
    case RvfListType::LowerAlpha:
        return QTextListFormat::ListLowerAlpha;
    case RvfListType::UpperAlpha:
        return QTextListFormat::ListUpperAlpha;
    case RvfListType::LowerRoman:
        return QTextListFormat::ListLowerRoman;
    case RvfListType::UpperRoman:
        return QTextListFormat::ListUpperRoman;
    default:
        return QTextListFormat::ListDisc;
    }
}

// Qt styles without an RVF number style, such as circle or square, become Bullet.
int listTypeFromStyle(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
        return RvfListType::Decimal;
    case QTextListFormat::ListLowerAlpha:
        return RvfListType::LowerAlpha;
    case QTextListFormat::ListUpperAlpha:
        return RvfListType::UpperAlpha;
    case QTextListFormat::ListLowerRoman:
        return RvfListType::LowerRoman;
    case QTextListFormat::ListUpperRoman:
        return RvfListType::UpperRoman;
    default:
        return RvfListType::Bullet;
    }
}

} // namespace Lesloper
