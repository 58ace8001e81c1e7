#pragma once

#include <QColor>

namespace Lesloper {

// Colours as guides and rich-text documents store them (Delphi's TColor): 0x00BBGGRR, or a system colour
// by its index in the low byte under the high byte 0x80 (Delphi 5 and older) or 0xFF (later versions).
namespace TColor {
constexpr qint64 None = 0x1FFFFFFF;
constexpr qint64 Default = 0x20000000;
constexpr qint64 WindowText = qint64(qint32(0xFF000008));
constexpr qint64 WindowTextDelphi5 = qint64(qint32(0x80000008));
constexpr qint64 Window = qint64(qint32(0xFF000005));
} // namespace TColor

// The two owners of stored colours resolve system colours differently, for a reason each.
enum class ColourOwner {
    // A guide's colours paint the program's own panels, which follow the desktop's palette like the
    // controls around them.
    Guide,
    // A document keeps its look on every desktop: system colours take the classic Windows scheme's fixed
    // values. Its "none" and "default" values stand for no colour at all.
    Document,
};

// An invalid QColor for a document's "none" and "default".
QColor colourFromStored(qint64 value, ColourOwner owner);

} // namespace Lesloper
