#include "document/storedpicture.h"

#include <utility>

namespace Lesloper {

namespace {

struct PictureFields
{
    BitmapBytes tstartplanning::*bitmap;
    JpegBytes tstartplanning::*jpeg;
};

PictureFields fieldsOf(PictureSlot slot)
{
    switch (slot) {
    case PictureSlot::Left:
        return {&tstartplanning::leftPictureBmp, &tstartplanning::leftPictureJpeg};
    case PictureSlot::Middle:
        return {&tstartplanning::middlePictureBmp, &tstartplanning::middlePictureJpeg};
    case PictureSlot::Right:
        return {&tstartplanning::rightPictureBmp, &tstartplanning::rightPictureJpeg};
    case PictureSlot::Background:
        break;
    }
    return {&tstartplanning::backgroundBmp, &tstartplanning::backgroundJpeg};
}

} // namespace

StoredPicture storedPicture(const tstartplanning &guide, PictureSlot slot)
{
    const PictureFields fields = fieldsOf(slot);
    return {guide.*fields.bitmap, guide.*fields.jpeg};
}

void setStoredPicture(tstartplanning &guide, PictureSlot slot, StoredPicture picture)
{
    const PictureFields fields = fieldsOf(slot);
    guide.*fields.bitmap = std::move(picture.bitmap);
    guide.*fields.jpeg = std::move(picture.jpeg);
}

StoredPicture takeStoredPicture(tstartplanning &guide, PictureSlot slot)
{
    StoredPicture taken = storedPicture(guide, slot);
    setStoredPicture(guide, slot, {});
    return taken;
}

} // namespace Lesloper
