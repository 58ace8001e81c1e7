#pragma once

#include "document/storedcolour.h"

#include <QColor>

namespace Lesloper {

struct DelphiValue;

// A colour as a document stores it; colourFromStored(value, ColourOwner::Document) reads it back.
qint64 tcolorFromColor(const QColor &color);
// A colour property written as a number or a named constant (clBlue, clWindowText, ...).
qint64 tcolorFromValue(const DelphiValue &value, qint64 fallback);

} // namespace Lesloper
