/*
 * A push button whose icon is a swatch of a stored colour. Clicking it opens the colour dialog,
 * and a valid choice is packed back into the stored form.
 */
#include "dialogs/storedcolourbutton.h"

#include "document/storedcolour.h"

#include <QColorDialog>
#include <QPixmap>

namespace Lesloper {

StoredColourButton::StoredColourButton(Colour colour, QWidget *parent) : QPushButton(parent), m_colour(colour)
{
    setColour(colour);
    connect(this, &QPushButton::clicked, this, &StoredColourButton::choose);
}

void StoredColourButton::setColour(Colour colour)
{
    m_colour = colour;
    QPixmap swatch(40, 14);
    swatch.fill(colourFromStored(colour, ColourOwner::Guide));
    setIcon(swatch);
    setIconSize(swatch.size());
}

void StoredColourButton::choose()
{
    const QColor chosen = QColorDialog::getColor(colourFromStored(m_colour, ColourOwner::Guide), this);
    // Red goes in the low byte: red 255, green 128 and blue 0 give 0x0080FF. A cancelled dialog
    // gives an invalid colour, and nothing changes.
    if (chosen.isValid())
        setColour(Colour((chosen.blue() << 16) | (chosen.green() << 8) | chosen.red()));
}

} // namespace Lesloper
