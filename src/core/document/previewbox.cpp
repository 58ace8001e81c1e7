#include "document/previewbox.h"

namespace Lesloper {

namespace {

// numerator / denominator to the nearest whole number, a half to the even neighbour; exact, where a
// floating-point quotient could land a hair off the half.
qint64 roundHalfToEven(qint64 numerator, qint64 denominator)
{
    const qint64 quotient = numerator / denominator;
    const qint64 twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        return quotient + 1;
    return quotient;
}

} // namespace

QRect previewBox(QSize picture, QSize panel)
{
    const qint64 w = picture.width(), h = picture.height();
    const qint64 pw = panel.width(), ph = panel.height();
    if (w < pw && h < ph)
        return QRect(int((pw - w) / 2), int((ph - h) / 2), int(w), int(h));
    // w / pw > h / ph, compared without division
    if (w * ph > h * pw) {
        const qint64 height = roundHalfToEven(h * pw, w);
        return QRect(0, int((ph - height) / 2), int(pw), int(height));
    }
    if (h == 0)
        return QRect(0, 0, 0, 0); // an empty picture in an empty panel
    const qint64 width = roundHalfToEven(w * ph, h);
    return QRect(int((pw - width) / 2), 0, int(width), int(ph));
}

} // namespace Lesloper
