/*
 * Builds a font record from a point size. For example, 10 points becomes 13.33 pixels, rounded to
 * a height of -13; the other fields keep their defaults.
 */
#include "document/fontrecord.h"

#include <cmath>

namespace Lesloper {

qint32 heightFromPoints(int points)
{
    return -static_cast<qint32>(std::lround(points * 96.0 / 72.0));
}

FontRecord FontRecord::fromPoints(const QString &name, int points, qint32 style)
{
    FontRecord font;
    font.name = name;
    font.style = style;
    font.height = heightFromPoints(points);
    return font;
}

} // namespace Lesloper
