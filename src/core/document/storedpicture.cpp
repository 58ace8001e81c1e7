#include "document/storedpicture.h"

#include <utility>

namespace Lesloper {

// The look knows which fields belong to a place; its copy of the guide's fields shares their bytes.
PlacePicture storedPicture(const tstartplanning &guide, PicturePlace place)
{
    return lookOf(guide).picture(place);
}

void setStoredPicture(tstartplanning &guide, PicturePlace place, PlacePicture picture)
{
    GuideLook look = lookOf(guide);
    look.picture(place) = std::move(picture);
    applyLook(guide, look);
}

PlacePicture takeStoredPicture(tstartplanning &guide, PicturePlace place)
{
    PlacePicture taken = storedPicture(guide, place);
    setStoredPicture(guide, place, {});
    return taken;
}

} // namespace Lesloper
