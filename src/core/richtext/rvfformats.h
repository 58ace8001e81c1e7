#pragma once

#include "richtext/rvfstylesheet.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

class QFont;

namespace Lesloper {

// RVF styles as Qt formats and back. The style name travels as a custom property so that styles that look
// alike ("Jump 1", "Jump 2") stay apart.
QTextCharFormat charFormatFromStyle(const RvfTextStyle &style);
RvfTextStyle styleFromCharFormat(const QTextCharFormat &format, const QFont &defaultFont);
QTextBlockFormat blockFormatFromStyle(const RvfParaStyle &style);
RvfParaStyle styleFromBlockFormat(const QTextBlockFormat &format);

} // namespace Lesloper
