#include "document/guidelook.h"

#include <utility>

namespace Lesloper {

namespace {

// The guide's fields and the look's members, pair by pair, so that reading and writing cannot drift apart.
template <typename Guide, typename Look> void pairFields(Guide &guide, Look &look, auto &&each)
{
    each(guide.line1Text, look.line1Text);
    each(guide.line2Text, look.line2Text);
    each(guide.line3Text, look.line3Text);
    each(guide.listSubtitle, look.listSubtitle);
    each(guide.listTitle, look.listTitle);
    each(guide.line1Font, look.line1Font);
    each(guide.line2Font, look.line2Font);
    each(guide.line3Font, look.line3Font);
    each(guide.listSubtitleFont, look.listSubtitleFont);
    each(guide.listTitleFont, look.listTitleFont);
    each(guide.itemListFont, look.itemListFont);
    each(guide.commentTitleFont, look.commentTitleFont);
    each(guide.centerHeaderLines, look.centerHeaderLines);
    each(guide.listColour, look.listColour);
    each(guide.headerColour, look.headerColour);
    each(guide.titleBackColour, look.titleBackColour);
    each(guide.leftPictureBmp, look.left.bitmap);
    each(guide.leftPictureJpeg, look.left.jpeg);
    each(guide.middlePictureBmp, look.middle.bitmap);
    each(guide.middlePictureJpeg, look.middle.jpeg);
    each(guide.rightPictureBmp, look.right.bitmap);
    each(guide.rightPictureJpeg, look.right.jpeg);
    each(guide.backgroundBmp, look.background.bitmap);
    each(guide.backgroundJpeg, look.background.jpeg);
    each(guide.showClock, look.showClock);
    each(guide.hourHandColour, look.hourHandColour);
    each(guide.minuteHandColour, look.minuteHandColour);
    each(guide.secondHandColour, look.secondHandColour);
    each(guide.updateAddress, look.updateAddress);
    each(guide.validUntil, look.validUntil);
}

} // namespace

PlacePicture &GuideLook::picture(PicturePlace place)
{
    return const_cast<PlacePicture &>(std::as_const(*this).picture(place));
}

const PlacePicture &GuideLook::picture(PicturePlace place) const
{
    switch (place) {
    case PicturePlace::Left:
        return left;
    case PicturePlace::Middle:
        return middle;
    case PicturePlace::Right:
        return right;
    case PicturePlace::Background:
        break;
    }
    return background;
}

GuideLook lookOf(const tstartplanning &guide)
{
    GuideLook look;
    pairFields(guide, look, [](const auto &field, auto &member) { member = field; });
    return look;
}

void applyLook(tstartplanning &guide, const GuideLook &look)
{
    pairFields(guide, look, [](auto &field, const auto &member) { field = member; });
}

} // namespace Lesloper
