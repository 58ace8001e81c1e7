#pragma once

#include "document/tstartplanning.h"

namespace Lesloper {

// The four places of a guide that hold a picture.
enum class PicturePlace { Left, Middle, Right, Background };

// The picture of one place, as the guide stores it: a bitmap or a JPEG picture, at most one of them.
struct PlacePicture
{
    BitmapBytes bitmap;
    JpegBytes jpeg;

    bool isEmpty() const { return !bitmap && !jpeg; }
    bool operator==(const PlacePicture &) const = default;
};

// Everything of a guide that "Titels en Vormgeving" and the layout popups change: the header and list
// titles with their fonts, the colours, the pictures, the clock, the update address and the validity date.
// Dialogs edit a copy and the undo history keeps two, so a change of any of these is one swap.
struct GuideLook
{
    QString line1Text, line2Text, line3Text, listSubtitle, listTitle;
    FontRecord line1Font, line2Font, line3Font;
    FontRecord listSubtitleFont, listTitleFont, itemListFont, commentTitleFont;
    bool centerHeaderLines = true;
    Colour listColour = 0;
    Colour headerColour = 0;
    Colour titleBackColour = 0;
    PlacePicture left, middle, right, background;
    bool showClock = true;
    Colour hourHandColour = 0;
    Colour minuteHandColour = 0;
    Colour secondHandColour = 0;
    QString updateAddress;
    double validUntil = defaultValidUntil;

    PlacePicture &picture(PicturePlace place);
    const PlacePicture &picture(PicturePlace place) const;
    bool operator==(const GuideLook &) const = default;
};

GuideLook lookOf(const tstartplanning &guide);
void applyLook(tstartplanning &guide, const GuideLook &look);

} // namespace Lesloper
