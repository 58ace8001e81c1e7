#pragma once

#include "document/guidelook.h"

namespace Lesloper {

// One place's picture of the guide, read and written without going through a whole look.
PlacePicture storedPicture(const tstartplanning &guide, PicturePlace place);
void setStoredPicture(tstartplanning &guide, PicturePlace place, PlacePicture picture);
// The place's picture leaves the guide, which then has none there.
PlacePicture takeStoredPicture(tstartplanning &guide, PicturePlace place);

} // namespace Lesloper
