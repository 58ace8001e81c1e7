/*
 * Converts between Qt colours and packed Delphi colour integers in both directions.
 * colorFromTColor maps None and Default to an invalid QColor. It resolves a system colour,
 * recognised by its top byte, through SystemColors indexed by the low byte, and otherwise unpacks
 * the low three bytes through fromBgr. tcolorFromColor packs the other way. tcolorFromValue turns
 * parsed property values into packed integers and gives system colour names the 0xFF form that
 * colorFromTColor reads back. Only constant tables are shared.
 */
#include "richtext/tcolor.h"

#include "richtext/delphivalue.h"

#include <array>

namespace Lesloper {

namespace {

// Pairs an identifier with its packed value; lookups ignore case.
struct NamedColor
{
    const char *name;
    quint32 value;
};

// Values have red in the low byte, so clRed is 0x0000FF. clNone and clDefault carry the same
// numbers as TColor::None and TColor::Default.
constexpr std::array NamedColors{
    NamedColor{"clBlack", 0x000000},      NamedColor{"clMaroon", 0x000080},  NamedColor{"clGreen", 0x008000},
    NamedColor{"clOlive", 0x008080},      NamedColor{"clNavy", 0x800000},    NamedColor{"clPurple", 0x800080},
    NamedColor{"clTeal", 0x808000},       NamedColor{"clGray", 0x808080},    NamedColor{"clDkGray", 0x808080},
    NamedColor{"clSilver", 0xC0C0C0},     NamedColor{"clLtGray", 0xC0C0C0},  NamedColor{"clRed", 0x0000FF},
    NamedColor{"clLime", 0x00FF00},       NamedColor{"clYellow", 0x00FFFF},  NamedColor{"clBlue", 0xFF0000},
    NamedColor{"clFuchsia", 0xFF00FF},    NamedColor{"clAqua", 0xFFFF00},    NamedColor{"clWhite", 0xFFFFFF},
    NamedColor{"clMoneyGreen", 0xC0DCC0}, NamedColor{"clSkyBlue", 0xF0CAA6}, NamedColor{"clCream", 0xF0FBFF},
    NamedColor{"clMedGray", 0xA4A0A0},    NamedColor{"clNone", 0x1FFFFFFF},  NamedColor{"clDefault", 0x20000000},
};

// Fixed stand-ins for the Windows system colours, by GetSysColor index; the classic Windows scheme.
constexpr std::array<quint32, 31> SystemColors{
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0};

// The low byte is red, the next byte green and the third blue. Higher bits are dropped, so
// 0xFF0000 gives QColor(0, 0, 255).
QColor fromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

} // namespace

QColor colorFromTColor(qint64 value)
{
    // Truncating to 32 bits turns the sign-extended values from tcolorFromValue back into their
    // unsigned form; for example, -16777208 becomes 0xFF000008.
    const quint32 raw = quint32(value);
    // None and Default both come back as the same invalid QColor, so callers cannot tell them
    // apart from the result.
    if (raw == TColor::None || raw == TColor::Default)
        return {};
    // With a top byte of 0xFF or 0x80 the low byte is the system index, so 0x80000008 and
    // 0xFF000008 resolve to the same entry. An index of 31 or more gives black.
    const quint32 high = raw >> 24;
    // Delphi 5 and older marked system colours with 0x80, later versions with 0xFF.
    if (high == 0xFF || high == 0x80)
        return fromBgr((raw & 0xFF) < SystemColors.size() ? SystemColors[raw & 0xFF] : 0);
    // Any other top byte is ignored and only the low 24 bits are read as the colour.
    return fromBgr(raw & 0xFFFFFF);
}

qint64 tcolorFromColor(const QColor &color)
{
    // An invalid colour is written as TColor::None, which colorFromTColor turns back into an
    // invalid QColor.
    if (!color.isValid())
        return TColor::None;
    // Alpha is dropped. For example, QColor(255, 128, 0) gives 255 | 128 << 8 = 33023.
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

qint64 tcolorFromValue(const DelphiValue &value, qint64 fallback)
{
    // Numbers are kept whole here; colorFromTColor later reads only their low 32 bits.
    if (value.isIntegral())
        return value.integer;
    // A value that is neither a number nor an identifier gets the fallback.
    if (value.kind != DelphiValue::Kind::Ident)
        return fallback;
    for (const NamedColor &named : NamedColors) {
        if (value.text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    // Positions here match the SystemColors indices, so a name and the colour it resolves to share
    // one slot.
    static const std::array<const char *, 31> systemNames{"clScrollBar",
                                                          "clBackground",
                                                          "clActiveCaption",
                                                          "clInactiveCaption",
                                                          "clMenu",
                                                          "clWindow",
                                                          "clWindowFrame",
                                                          "clMenuText",
                                                          "clWindowText",
                                                          "clCaptionText",
                                                          "clActiveBorder",
                                                          "clInactiveBorder",
                                                          "clAppWorkSpace",
                                                          "clHighlight",
                                                          "clHighlightText",
                                                          "clBtnFace",
                                                          "clBtnShadow",
                                                          "clGrayText",
                                                          "clBtnText",
                                                          "clInactiveCaptionText",
                                                          "clBtnHighlight",
                                                          "cl3DDkShadow",
                                                          "cl3DLight",
                                                          "clInfoText",
                                                          "clInfoBk",
                                                          "",
                                                          "clHotLight",
                                                          "clGradientActiveCaption",
                                                          "clGradientInactiveCaption",
                                                          "clMenuHighlight",
                                                          "clMenuBar"};
    for (size_t index = 0; index < systemNames.size(); ++index) {
        // For example, clWindowText at position 8 gives 0xFF000008, equal to TColor::WindowText.
        if (value.text.compare(QLatin1String(systemNames[index]), Qt::CaseInsensitive) == 0)
            return qint64(qint32(0xFF000000u + quint32(index)));
    }
    // An identifier found in neither list gets the fallback.
    return fallback;
}

} // namespace Lesloper
