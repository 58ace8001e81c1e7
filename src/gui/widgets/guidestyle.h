#pragma once

#include "document/fontrecord.h"
#include "document/storedcolour.h"
#include "document/tstartplanning.h"

#include <QColor>
#include <QFont>
#include <QImage>

class QLabel;
class QWidget;

namespace Lesloper {

// Stored fonts and pictures as the widgets need them; a guide's colours come from
// colourFromStored(colour, ColourOwner::Guide).
QFont toQFont(const FontRecord &font);
// Sets the widget's font and text colour from a stored font.
void applyFont(QWidget &widget, const FontRecord &font);
void applyBackground(QWidget &widget, Colour colour);
// A list title or subtitle label, as both pages show them above their item list.
QLabel *makeListTitle(const QString &objectName, QWidget *parent);

// A picture stored as a bitmap or a JPEG; the bitmap wins when both are there. Null when neither decodes.
QImage decodePicture(const BitmapBytes &bitmap, const JpegBytes &jpeg);

// One picture place of the window. The window is refreshed far more often than a picture changes, so it
// decodes again only when the bytes did.
class DecodedPicture
{
public:
    const QImage &update(const BitmapBytes &bitmap, const JpegBytes &jpeg);

private:
    BitmapBytes m_bitmap;
    JpegBytes m_jpeg;
    QImage m_image;
    bool m_decoded = false;
};

} // namespace Lesloper
