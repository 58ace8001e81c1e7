#pragma once

#include "document/tstartplanning.h"

namespace Lesloper {

// The four places of the student view that show a picture of the guide.
enum class PictureSlot { Left, Middle, Right, Background };

// One picture place as the guide stores it: a bitmap, a JPEG, or neither. Pictures this program puts into
// a place have at most one of the two; a guide file may hold both, and then the bitmap is shown.
struct StoredPicture
{
    BitmapBytes bitmap;
    JpegBytes jpeg;

    bool isEmpty() const { return !bitmap && !jpeg; }
    bool operator==(const StoredPicture &) const = default;
};

StoredPicture storedPicture(const tstartplanning &guide, PictureSlot slot);
void setStoredPicture(tstartplanning &guide, PictureSlot slot, StoredPicture picture);
// The place's picture leaves the guide, which then has none there.
StoredPicture takeStoredPicture(tstartplanning &guide, PictureSlot slot);

} // namespace Lesloper
