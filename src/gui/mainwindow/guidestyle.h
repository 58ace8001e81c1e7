#pragma once

#include "document/fontrecord.h"
#include "document/tstartplanning.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QWidget;

namespace Lesloper {

// Stored colours, fonts and pictures as the widgets need them.
QColor toQColor(Colour colour);
QFont toQFont(const FontRecord &font);
// Sets the widget's font and text colour from a stored font.
void applyFont(QWidget &widget, const FontRecord &font);
void applyBackground(QWidget &widget, Colour colour);

// A picture stored as a bitmap or a JPEG; the bitmap wins when both are there. Null when neither decodes.
QImage decodePicture(const BitmapBytes &bitmap, const JpegBytes &jpeg);

} // namespace Lesloper
