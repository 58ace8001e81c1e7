/*
 * Converts style collections between parsed Delphi property values and the text, paragraph and
 * list style structures, and writes them back as collections with DelphiWriter. Reading takes each
 * property by name with a fallback, and writing mostly omits a property equal to that fallback, so
 * a written style reads back with the same value. Identifier properties go through fixed name
 * arrays whose positions are the stored numbers, and the same arrays serve both directions. Two
 * built-in style sheets and a charset to code page lookup complete the set.
 */
#include "richtext/rvf/rvfstylesheet.h"

#include "richtext/bytecursor.h"

#include "richtext/rvf/delphivalue.h"

#include <array>

namespace Lesloper {

namespace {

// A charset identifier as it may appear in a Charset property, with the number it is read as.
struct NamedNumber
{
    const char *name;
    int value;
};

// Compared case-sensitively by charsetProperty; an identifier not listed falls back to reading
// Charset as an integer.
constexpr std::array Charsets{
    NamedNumber{"ANSI_CHARSET", 0},      NamedNumber{"DEFAULT_CHARSET", 1},    NamedNumber{"SYMBOL_CHARSET", 2},
    NamedNumber{"MAC_CHARSET", 77},      NamedNumber{"SHIFTJIS_CHARSET", 128}, NamedNumber{"HANGEUL_CHARSET", 129},
    NamedNumber{"JOHAB_CHARSET", 130},   NamedNumber{"GB2312_CHARSET", 134},   NamedNumber{"CHINESEBIG5_CHARSET", 136},
    NamedNumber{"GREEK_CHARSET", 161},   NamedNumber{"TURKISH_CHARSET", 162},  NamedNumber{"VIETNAMESE_CHARSET", 163},
    NamedNumber{"HEBREW_CHARSET", 177},  NamedNumber{"ARABIC_CHARSET", 178},   NamedNumber{"BALTIC_CHARSET", 186},
    NamedNumber{"RUSSIAN_CHARSET", 204}, NamedNumber{"THAI_CHARSET", 222},     NamedNumber{"EASTEUROPE_CHARSET", 238},
    NamedNumber{"OEM_CHARSET", 255}};

// A charset number and the code page its text is decoded with.
struct CharsetCodePage
{
    int charset;
    int codePage;
};

// Searched in order by codePageForCharset; a charset that is not listed gets 1252.
constexpr std::array CodePages{
    CharsetCodePage{0, 1252},   CharsetCodePage{1, 1252},   CharsetCodePage{77, 10000}, CharsetCodePage{78, 10001},
    CharsetCodePage{79, 10003}, CharsetCodePage{80, 10008}, CharsetCodePage{81, 10002}, CharsetCodePage{83, 10005},
    CharsetCodePage{84, 10004}, CharsetCodePage{85, 10006}, CharsetCodePage{86, 10081}, CharsetCodePage{87, 10021},
    CharsetCodePage{88, 10029}, CharsetCodePage{89, 10007}, CharsetCodePage{128, 932},  CharsetCodePage{129, 949},
    CharsetCodePage{130, 1361}, CharsetCodePage{134, 936},  CharsetCodePage{136, 950},  CharsetCodePage{161, 1253},
    CharsetCodePage{162, 1254}, CharsetCodePage{163, 1258}, CharsetCodePage{177, 1255}, CharsetCodePage{178, 1256},
    CharsetCodePage{186, 1257}, CharsetCodePage{204, 1251}, CharsetCodePage{222, 874},  CharsetCodePage{238, 1250},
    CharsetCodePage{255, 437}};

// A name's index is the number kept in the style, when reading and when writing, so putting a name
// in the middle would renumber every stored value after it.
const std::array<const char *, 4> Alignments{"rvaLeft", "rvaRight", "rvaCenter", "rvaJustify"};
const std::array<const char *, 4> LineSpacingTypes{"rvlsPercent", "rvlsSpaceBetween", "rvlsLineHeightAtLeast",
                                                   "rvlsLineHeightExact"};
// The writer clamps tab alignments to 0..2 and subscript kinds to 0..2 before indexing these.
const std::array<const char *, 3> TabAlignments{"rvtaLeft", "rvtaRight", "rvtaCenter"};
const std::array<const char *, 3> SubSuperScripts{"rvsssNormal", "rvsssSubscript", "rvsssSuperScript"};
// Index 0, rvlstBullet, is the level type used when ListType is absent, and it is left out on
// writing.
const std::array<const char *, 10> ListTypes{
    "rvlstBullet",     "rvlstPicture",    "rvlstImageList",  "rvlstDecimal",          "rvlstLowerAlpha",
    "rvlstUpperAlpha", "rvlstLowerRoman", "rvlstUpperRoman", "rvlstImageListCounter", "rvlstUnicodeBullet"};

// Matches the property's text against the names regardless of case: "RVACENTER" in Alignments
// gives 2. When it matches no name, the property is read as an integer with no range check, so a
// caller that indexes an array with the result must clamp it.
template <size_t N>
int identIndex(const DelphiProperties &properties, const char *name, const std::array<const char *, N> &names,
               int fallback)
{
    const QString ident = textProperty(properties, name);
    for (size_t index = 0; index < N; ++index) {
        if (ident.compare(QLatin1String(names[index]), Qt::CaseInsensitive) == 0)
            return int(index);
    }
    return int(integerProperty(properties, name, fallback));
}

// A missing property gives the fallback; a present one is converted by tcolorFromValue with the
// same fallback.
qint64 colorProperty(const DelphiProperties &properties, const char *name, qint64 fallback)
{
    const DelphiValue *value = findProperty(properties, name);
    return value ? tcolorFromValue(*value, fallback) : fallback;
}

// A missing Charset reads as 1, the value writeTextStyle leaves out.
int charsetProperty(const DelphiProperties &properties)
{
    const QString ident = textProperty(properties, "Charset");
    for (const NamedNumber &charset : Charsets) {
        if (ident == QLatin1String(charset.name))
            return charset.value;
    }
    return int(integerProperty(properties, "Charset", 1));
}

// Keeps indents, spacings and tab positions within plus or minus 1,000,000: 5,000,000 becomes
// 1,000,000 and -2,000,000 becomes -1,000,000.
int clampedInt(qint64 value)
{
    return int(boundedInt(-1000000, value, 1000000));
}

// A property missing from the item keeps the RvfTextStyle default or the fallback given here.
RvfTextStyle textStyleFromProperties(const DelphiProperties &properties)
{
    RvfTextStyle style;
    style.name = textProperty(properties, "StyleName", style.name);
    style.fontName = textProperty(properties, "FontName", style.fontName);
    // The font size is clamped to 1..1638; a missing Size gives 10.
    style.size = int(boundedInt(1, integerProperty(properties, "Size", 10), 1638));
    // Style is a set property; each fs member present sets one flag and other members are ignored.
    const QStringList fontStyle = setProperty(properties, "Style");
    style.bold = fontStyle.contains(QStringLiteral("fsBold"));
    style.italic = fontStyle.contains(QStringLiteral("fsItalic"));
    style.underline = fontStyle.contains(QStringLiteral("fsUnderline"));
    style.strikeOut = fontStyle.contains(QStringLiteral("fsStrikeOut"));
    const QStringList styleEx = setProperty(properties, "StyleEx");
    style.overline = styleEx.contains(QStringLiteral("rvfsOverline"));
    style.allCaps = styleEx.contains(QStringLiteral("rvfsAllCaps"));
    style.color = colorProperty(properties, "Color", TColor::WindowText);
    style.backColor = colorProperty(properties, "BackColor", TColor::None);
    style.jump = booleanProperty(properties, "Jump", false);
    style.unicode = booleanProperty(properties, "Unicode", false);
    style.charset = charsetProperty(properties);
    // Not clamped here; writeTextStyle clamps it when writing.
    style.subSuperScript = identIndex(properties, "SubSuperScriptType", SubSuperScripts, 0);
    return style;
}

// A missing Tabs property, or one that is not a collection, gives no tab stops.
QList<RvfTabStop> tabsFromProperties(const DelphiProperties &properties)
{
    QList<RvfTabStop> tabs;
    const DelphiValue *collection = findProperty(properties, "Tabs");
    if (!collection || collection->kind != DelphiValue::Kind::Collection)
        return tabs;
    for (const DelphiProperties &item : collection->items)
        tabs.append({clampedInt(integerProperty(item, "Position", 0)), identIndex(item, "Align", TabAlignments, 0)});
    return tabs;
}

RvfParaStyle paraStyleFromProperties(const DelphiProperties &properties)
{
    RvfParaStyle style;
    style.name = textProperty(properties, "StyleName", style.name);
    style.firstIndent = clampedInt(integerProperty(properties, "FirstIndent", 0));
    style.leftIndent = clampedInt(integerProperty(properties, "LeftIndent", 0));
    style.rightIndent = clampedInt(integerProperty(properties, "RightIndent", 0));
    style.spaceBefore = clampedInt(integerProperty(properties, "SpaceBefore", 0));
    style.spaceAfter = clampedInt(integerProperty(properties, "SpaceAfter", 0));
    // Clamped because identIndex can return any integer read from the property.
    style.alignment = qBound(0, identIndex(properties, "Alignment", Alignments, 0), 3);
    style.backColor = colorProperty(properties, "Background.Color", TColor::None);
    // A missing LineSpacing gives 100, the value writeParaStyle omits.
    style.lineSpacing = clampedInt(integerProperty(properties, "LineSpacing", 100));
    style.lineSpacingType = qBound(0, identIndex(properties, "LineSpacingType", LineSpacingTypes, 0), 3);
    style.noWrap = setProperty(properties, "Options").contains(QStringLiteral("rvpaoNoWrap"));
    style.tabs = tabsFromProperties(properties);
    return style;
}

RvfListStyle listStyleFromProperties(const DelphiProperties &properties)
{
    RvfListStyle style;
    style.name = textProperty(properties, "StyleName", style.name);
    const DelphiValue *levels = findProperty(properties, "Levels");
    if (!levels || levels->kind != DelphiValue::Kind::Collection)
        return style;
    for (const DelphiProperties &item : levels->items) {
        RvfListLevel level;
        // Not clamped here: readListMarker uses the type as read and writeListStyle clamps it when
        // writing.
        level.type = identIndex(item, "ListType", ListTypes, 0);
        level.startFrom = clampedInt(integerProperty(item, "StartFrom", 1));
        level.leftIndent = clampedInt(integerProperty(item, "LeftIndent", 0));
        // A missing FirstIndent gives 10, not 0, matching what writeListStyle omits.
        level.firstIndent = clampedInt(integerProperty(item, "FirstIndent", 10));
        level.markerIndent = clampedInt(integerProperty(item, "MarkerIndent", 0));
        style.levels.push_back(level);
    }
    return style;
}

// A value that is not a collection gives an empty vector. Items become styles in order, so a
// vector index is the style number that records refer to.
template <typename Style, typename Convert>
std::vector<Style> stylesFromCollection(const DelphiValue &collection, Convert convert)
{
    std::vector<Style> styles;
    if (collection.kind == DelphiValue::Kind::Collection) {
        for (const DelphiProperties &item : collection.items)
            styles.push_back(convert(item));
    }
    return styles;
}

// Colours are written as plain integers.
void writeColor(DelphiWriter &writer, const char *name, qint64 color)
{
    writer.writeInteger(name, color);
}

void writeTextStyle(DelphiWriter &writer, const RvfTextStyle &style)
{
    writer.writeString("StyleName", style.name);
    // Charset 1 is what charsetProperty reads when the property is absent, so it is omitted.
    if (style.charset != 1)
        writer.writeInteger("Charset", style.charset);
    writer.writeString("FontName", style.fontName);
    writer.writeInteger("Size", style.size);
    QList<QByteArray> fontStyle;
    if (style.bold)
        fontStyle.append("fsBold");
    if (style.italic)
        fontStyle.append("fsItalic");
    if (style.underline)
        fontStyle.append("fsUnderline");
    if (style.strikeOut)
        fontStyle.append("fsStrikeOut");
    // Style is written even as an empty set, unlike StyleEx, which is written only when a flag is
    // set.
    writer.writeName("Style");
    writer.writeSet(fontStyle);
    writeColor(writer, "Color", style.color);
    if (style.backColor != TColor::None)
        writeColor(writer, "BackColor", style.backColor);
    QList<QByteArray> styleEx;
    if (style.overline)
        styleEx.append("rvfsOverline");
    if (style.allCaps)
        styleEx.append("rvfsAllCaps");
    if (!styleEx.isEmpty()) {
        writer.writeName("StyleEx");
        writer.writeSet(styleEx);
    }
    if (style.jump)
        writer.writeBoolean("Jump", true);
    if (style.subSuperScript != 0)
        writer.writeIdent("SubSuperScriptType", SubSuperScripts[qBound(0, style.subSuperScript, 2)]);
    // Unicode is written even when false.
    writer.writeBoolean("Unicode", style.unicode);
}

// Omits a value equal to the fallback that the reading side uses for the same property.
void writeIntegerIfNot(DelphiWriter &writer, const char *name, int value, int defaultValue)
{
    if (value != defaultValue)
        writer.writeInteger(name, value);
}

void writeParaStyle(DelphiWriter &writer, const RvfParaStyle &style)
{
    writer.writeString("StyleName", style.name);
    writeIntegerIfNot(writer, "FirstIndent", style.firstIndent, 0);
    writeIntegerIfNot(writer, "LeftIndent", style.leftIndent, 0);
    writeIntegerIfNot(writer, "RightIndent", style.rightIndent, 0);
    writeIntegerIfNot(writer, "SpaceBefore", style.spaceBefore, 0);
    writeIntegerIfNot(writer, "SpaceAfter", style.spaceAfter, 0);
    // Clamped to 0..3 before indexing: a stored 7 is written as rvaJustify.
    if (style.alignment != 0)
        writer.writeIdent("Alignment", Alignments[qBound(0, style.alignment, 3)]);
    if (style.backColor != TColor::None)
        writeColor(writer, "Background.Color", style.backColor);
    writeIntegerIfNot(writer, "LineSpacing", style.lineSpacing, 100);
    if (style.lineSpacingType != 0)
        writer.writeIdent("LineSpacingType", LineSpacingTypes[qBound(0, style.lineSpacingType, 3)]);
    if (style.noWrap) {
        writer.writeName("Options");
        writer.writeSet({"rvpaoNoWrap"});
    }
    // Tabs is always written, as an empty collection when there are none.
    writer.writeName("Tabs");
    writer.beginCollection();
    for (const RvfTabStop &tab : style.tabs) {
        writer.beginItem();
        if (tab.align != 0)
            writer.writeIdent("Align", TabAlignments[qBound(0, tab.align, 2)]);
        writer.writeInteger("Position", tab.position);
        writer.end();
    }
    writer.end();
}

void writeListStyle(DelphiWriter &writer, const RvfListStyle &style)
{
    writer.writeString("StyleName", style.name);
    writer.writeName("Levels");
    writer.beginCollection();
    for (const RvfListLevel &level : style.levels) {
        writer.beginItem();
        if (level.type != 0)
            writer.writeIdent("ListType", ListTypes[qBound(0, level.type, int(ListTypes.size()) - 1)]);
        writeIntegerIfNot(writer, "StartFrom", level.startFrom, 1);
        writeIntegerIfNot(writer, "LeftIndent", level.leftIndent, 0);
        writeIntegerIfNot(writer, "FirstIndent", level.firstIndent, 10);
        writeIntegerIfNot(writer, "MarkerIndent", level.markerIndent, 0);
        writer.end();
    }
    writer.end();
}

// Wraps each style in one item. Every begin call is closed by an end, and the last end closes the
// collection opened first.
template <typename Style, typename Write> QByteArray collectionOf(const std::vector<Style> &styles, Write write)
{
    QByteArray bytes;
    DelphiWriter writer(bytes);
    writer.beginCollection();
    for (const Style &style : styles) {
        writer.beginItem();
        write(writer, style);
        writer.end();
    }
    writer.end();
    return bytes;
}

// Fields not set here keep the RvfTextStyle defaults.
RvfTextStyle namedTextStyle(const char *name, bool bold, bool italic, bool underline, qint64 color, bool jump)
{
    RvfTextStyle style;
    style.name = QLatin1String(name);
    style.bold = bold;
    style.italic = italic;
    style.underline = underline;
    style.color = color;
    style.jump = jump;
    return style;
}

} // namespace

// Style numbers follow positions: text styles 4 and 5 are jump styles, so their tagged runs become
// links, and paragraph style 1 is centred, alignment 2 being rvaCenter in Alignments.
RvfStyleSheet commentEditorStyleSheet()
{
    RvfStyleSheet sheet;
    sheet.text = {namedTextStyle("Normal text", false, false, false, TColor::WindowText, false),
                  namedTextStyle("Heading", true, false, false, 0xFF0000, false),
                  namedTextStyle("Subheading", true, false, false, 0x800000, false),
                  namedTextStyle("Keywords", false, true, false, 0x000080, false),
                  namedTextStyle("Jump 1", false, false, true, 0x008000, true),
                  namedTextStyle("Jump 2", false, false, true, 0x008000, true)};
    RvfParaStyle centered;
    centered.name = QStringLiteral("Centered");
    centered.alignment = 2;
    // A default-constructed style comes first, so paragraph style 0 keeps every default.
    sheet.paragraphs = {RvfParaStyle(), centered};
    return sheet;
}

// Three text styles and a single paragraph style, number 0, with default alignment.
RvfStyleSheet editorWindowStyleSheet()
{
    RvfStyleSheet sheet;
    sheet.text = {namedTextStyle("Normal", false, false, false, TColor::WindowText, false),
                  namedTextStyle("Font Style", false, false, false, 0xFF00FF, false),
                  namedTextStyle("Font Style", false, false, false, 0xFF0000, false)};
    RvfParaStyle left;
    left.name = QStringLiteral("Left");
    sheet.paragraphs = {left};
    return sheet;
}

std::vector<RvfTextStyle> textStylesFromCollection(const DelphiValue &collection)
{
    return stylesFromCollection<RvfTextStyle>(collection, textStyleFromProperties);
}

std::vector<RvfParaStyle> paraStylesFromCollection(const DelphiValue &collection)
{
    return stylesFromCollection<RvfParaStyle>(collection, paraStyleFromProperties);
}

std::vector<RvfListStyle> listStylesFromCollection(const DelphiValue &collection)
{
    return stylesFromCollection<RvfListStyle>(collection, listStyleFromProperties);
}

QByteArray textStylesCollection(const std::vector<RvfTextStyle> &styles)
{
    return collectionOf(styles, writeTextStyle);
}

QByteArray paraStylesCollection(const std::vector<RvfParaStyle> &styles)
{
    return collectionOf(styles, writeParaStyle);
}

QByteArray listStylesCollection(const std::vector<RvfListStyle> &styles)
{
    return collectionOf(styles, writeListStyle);
}

// Charset 204 gives 1251; a charset that is not listed, such as 3, gives 1252.
int codePageForCharset(int charset)
{
    for (const CharsetCodePage &entry : CodePages) {
        if (entry.charset == charset)
            return entry.codePage;
    }
    return 1252;
}

} // namespace Lesloper
