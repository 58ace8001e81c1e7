#pragma once

#include "document/tstartplanning.h"

namespace Lesloper {

// The parts of a guide that shape the student view and that an author sets for the guide as a whole:
// header texts, fonts and colours, clock, list titles, colours and fonts, pictures and the update address.
// Held apart from the guide so that a change to them can be taken back in one step.
struct GuideLook
{
    QString line1Text, line2Text, line3Text, listSubtitle, listTitle, updateAddress;
    bool centerHeaderLines = true;
    bool showClock = true;
    FontRecord line1Font, line2Font, line3Font;
    FontRecord listSubtitleFont, listTitleFont, itemListFont, commentTitleFont;
    Colour listColour = 0, headerColour = 0, titleBackColour = 0;
    Colour hourHandColour = 0, minuteHandColour = 0, secondHandColour = 0;
    BitmapBytes leftPictureBmp, middlePictureBmp, rightPictureBmp, backgroundBmp;
    JpegBytes leftPictureJpeg, middlePictureJpeg, rightPictureJpeg, backgroundJpeg;

    bool operator==(const GuideLook &) const = default;
};

GuideLook lookOf(const tstartplanning &guide);
void applyLook(tstartplanning &guide, const GuideLook &look);

} // namespace Lesloper
