/*
 * Copies the look fields between a guide and a GuideLook through member pointers. forEachLookField
 * lists each pair once. lookOf and applyLook pass lambdas that assign in opposite directions, so a
 * look field missing from this list would be neither captured nor restored.
 */
#include "document/guidelook.h"

namespace Lesloper {

namespace {

// Each field of the look beside the guide field it stands for; both directions use this one list.
template <typename Visit> void forEachLookField(Visit visit)
{
    using G = tstartplanning;
    using L = GuideLook;
    // Each pair must be assignable in both directions, since the lambdas assign one side to the
    // other directly.
    visit(&L::line1Text, &G::line1Text);
    visit(&L::line2Text, &G::line2Text);
    visit(&L::line3Text, &G::line3Text);
    visit(&L::listSubtitle, &G::listSubtitle);
    visit(&L::listTitle, &G::listTitle);
    visit(&L::updateAddress, &G::updateAddress);
    visit(&L::centerHeaderLines, &G::centerHeaderLines);
    visit(&L::showClock, &G::showClock);
    visit(&L::line1Font, &G::line1Font);
    visit(&L::line2Font, &G::line2Font);
    visit(&L::line3Font, &G::line3Font);
    visit(&L::listSubtitleFont, &G::listSubtitleFont);
    visit(&L::listTitleFont, &G::listTitleFont);
    visit(&L::itemListFont, &G::itemListFont);
    visit(&L::commentTitleFont, &G::commentTitleFont);
    visit(&L::listColour, &G::listColour);
    visit(&L::headerColour, &G::headerColour);
    visit(&L::titleBackColour, &G::titleBackColour);
    visit(&L::hourHandColour, &G::hourHandColour);
    visit(&L::minuteHandColour, &G::minuteHandColour);
    visit(&L::secondHandColour, &G::secondHandColour);
    visit(&L::leftPictureBmp, &G::leftPictureBmp);
    visit(&L::middlePictureBmp, &G::middlePictureBmp);
    visit(&L::rightPictureBmp, &G::rightPictureBmp);
    visit(&L::backgroundBmp, &G::backgroundBmp);
    visit(&L::leftPictureJpeg, &G::leftPictureJpeg);
    visit(&L::middlePictureJpeg, &G::middlePictureJpeg);
    visit(&L::rightPictureJpeg, &G::rightPictureJpeg);
    visit(&L::backgroundJpeg, &G::backgroundJpeg);
}

} // namespace

GuideLook lookOf(const tstartplanning &guide)
{
    GuideLook look;
    forEachLookField([&](auto lookField, auto guideField) { look.*lookField = guide.*guideField; });
    return look;
}

void applyLook(tstartplanning &guide, const GuideLook &look)
{
    // Overwrites only the listed guide fields; the rest of the guide, including its items, is
    // untouched.
    forEachLookField([&](auto lookField, auto guideField) { guide.*guideField = look.*lookField; });
}

} // namespace Lesloper
