#pragma once

#include <QtGlobal>

namespace Lesloper {

// RTF measures in twips; our documents in 96-dpi pixels.
inline qreal pixelsFromTwips(int twips)
{
    return twips / 15.0;
}

} // namespace Lesloper
