#pragma once

#include "richtext/rvf/rvfstylesheet.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextListFormat>

class QFont;

namespace Lesloper {

// RVF styles as Qt formats and back. The style name travels as a custom property so that styles that look
// alike ("Jump 1", "Jump 2") stay apart.
QTextCharFormat charFormatFromStyle(const RvfTextStyle &style);
RvfTextStyle styleFromCharFormat(const QTextCharFormat &format, const QFont &defaultFont);
QTextBlockFormat blockFormatFromStyle(const RvfParaStyle &style);
RvfParaStyle styleFromBlockFormat(const QTextBlockFormat &format);
// List-level types as Qt list styles and back; picture bullets become discs.
QTextListFormat::Style listStyleFromType(int listType);
int listTypeFromStyle(QTextListFormat::Style style);

} // namespace Lesloper
