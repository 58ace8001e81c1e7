#pragma once

#include "document/fontrecord.h"

#include <QPushButton>

namespace Lesloper {

// A button showing a colour as a guide stores it (a system colour such as clWindow included); clicking it
// asks for another colour.
class StoredColourButton : public QPushButton
{
    Q_OBJECT

public:
    explicit StoredColourButton(Colour colour, QWidget *parent = nullptr);

    Colour colour() const { return m_colour; }
    void setColour(Colour colour);

private:
    void choose();

    Colour m_colour;
};

} // namespace Lesloper
