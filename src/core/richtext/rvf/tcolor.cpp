/*
 * Converts colours between Qt and the packed integer that RVF stores, with red in the low byte,
 * green in the next byte and blue in the third. tcolorFromColor packs a QColor this way.
 * tcolorFromValue turns a parsed property value into that integer: a number is kept as it stands,
 * and an identifier is looked up first among the fixed named colours and then among the system
 * colour names. Neither function keeps state, so they can be called in any order.
 */
#include "richtext/rvf/tcolor.h"

#include "richtext/rvf/delphivalue.h"

#include <array>

namespace Lesloper {

namespace {

// Pairs one identifier with its packed value; the lookup below compares names without regard to
// case.
struct NamedColor
{
    const char *name;
    quint32 value;
};

// Values are packed blue-green-red, so clRed is 0x0000FF and clBlue is 0xFF0000. clGray and
// clDkGray share one value, and so do clSilver and clLtGray.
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

} // namespace

qint64 tcolorFromColor(const QColor &color)
{
    // An invalid colour is written as TColor::None rather than as black.
    if (!color.isValid())
        return TColor::None;
    // Alpha is dropped. For example, QColor(255, 128, 0) gives 255 | 128 << 8 = 33023, that is
    // 0x0080FF.
    return qint64(color.red()) | (qint64(color.green()) << 8) | (qint64(color.blue()) << 16);
}

qint64 tcolorFromValue(const DelphiValue &value, qint64 fallback)
{
    // A number is returned unchanged, with no range or sign check, so negative system colour
    // values pass straight through.
    if (value.isIntegral())
        return value.integer;
    // A value that is neither a number nor an identifier, such as quoted text, gets the fallback.
    if (value.kind != DelphiValue::Kind::Ident)
        return fallback;
    for (const NamedColor &named : NamedColors) {
        if (value.text.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    // A name's position in this list is the system colour index that the result encodes.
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
        // A match at position i gives 0xFF000000 + i read as a signed 32-bit value. For example,
        // clWindowText at position 8 yields 0xFF000008, which is -16777208 as the returned qint64.
        if (value.text.compare(QLatin1String(systemNames[index]), Qt::CaseInsensitive) == 0)
            return qint64(qint32(0xFF000000u + quint32(index)));
    }
    // An identifier that matches neither list gets the fallback.
    return fallback;
}

} // namespace Lesloper
