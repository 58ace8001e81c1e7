#pragma once

#include <QString>
#include <QtGlobal>

namespace Lesloper {

// Platform colour value as stored: 0x00BBGGRR, or a system colour with high byte 0x80.
using Colour = qint32;

constexpr Colour clWindowText = static_cast<Colour>(0x80000008u);
constexpr Colour clWindow = static_cast<Colour>(0x80000005u);

// The five values a guide file stores for a font, kept exactly as read.
struct FontRecord
{
    enum StyleBit { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
    enum Pitch { DefaultPitch = 0, VariablePitch = 1, FixedPitch = 2 };

    QString name;
    qint32 style = 0;
    qint32 height = 0; // negative: character height in pixels; positive: cell height
    qint32 pitch = DefaultPitch;
    Colour colour = clWindowText;

    bool isBold() const { return style & Bold; }
    bool isItalic() const { return style & Italic; }
    bool isUnderline() const { return style & Underline; }
    bool isStrikeOut() const { return style & StrikeOut; }

    // A font the program makes itself: points become a pixel height at 96 pixels per inch.
    static FontRecord fromPoints(const QString &name, int points, qint32 style = 0);

    bool operator==(const FontRecord &) const = default;
};

// Points to the platform's negative pixel height at 96 pixels per inch, rounded to nearest (12 -> -16).
qint32 heightFromPoints(int points);

} // namespace Lesloper
