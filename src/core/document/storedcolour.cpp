/*
 * Turns a stored colour number into a QColor. Plain values are read as blue-green-red bytes.
 * System colours (high byte 0x80 or 0xFF) come from the running palette for a guide, or from a
 * fixed table for a document.
 */
#include "document/storedcolour.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace Lesloper {

namespace {

// By GetSysColor index.
constexpr std::array<quint32, 31> ClassicSchemeColours{
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000, 0x000000, 0x000000, 0xB4B4B4,
    0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969,
    0xE3E3E3, 0x000000, 0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xD77800, 0xF0F0F0};

QColor fromBgr(quint32 bgr)
{
    // The low byte is red and the third is blue: 0x00123456 gives red 0x56, green 0x34, blue 0x12.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

// The system colours guides use; any other takes the window colour.
QColor paletteColour(quint32 index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5:
        return palette.color(QPalette::Base); // window background
    case 8:
        return palette.color(QPalette::Text); // window text
    case 13:
        return palette.color(QPalette::Highlight); // selection
    case 14:
        return palette.color(QPalette::HighlightedText);
    case 15:
        return palette.color(QPalette::Button); // button face
    case 18:
        return palette.color(QPalette::ButtonText);
    default:
        return palette.color(QPalette::Window);
    }
}

} // namespace

QColor colourFromStored(qint64 value, ColourOwner owner)
{
    // Only the low 32 bits count, so a sign-extended value such as TColor::WindowText keeps its
    // high byte 0xFF.
    const quint32 raw = quint32(value);
    if (owner == ColourOwner::Document && (raw == TColor::None || raw == TColor::Default))
        return {};
    const quint32 high = raw >> 24;
    if (high == 0x80 || high == 0xFF) {
        const quint32 index = raw & 0xFF;
        if (owner == ColourOwner::Guide)
            return paletteColour(index);
        // An index past the table's 31 entries gives black instead of reading outside the array.
        return fromBgr(index < ClassicSchemeColours.size() ? ClassicSchemeColours[index] : 0);
    }
    return fromBgr(raw & 0xFFFFFF);
}

} // namespace Lesloper
