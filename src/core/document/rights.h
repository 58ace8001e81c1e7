#pragma once

#include <array>

namespace Lesloper {

// The seventeen modification restrictions a guide carries; true means the part may be changed.
enum Right {
    allowHeaderPictures,
    allowHeaderLayout,
    allowHeaderTexts,
    allowUpdateAddress,
    allowListTitleLayout,
    allowListTitles,
    allowBackground,
    allowListLayout,
    allowPanelPositions,
    allowItemEditing,
    allowCopyFromGuide,
    allowFileChanges,
    allowItemTexts,
    allowOtherGuides,
    spareRight1,
    spareRight2,
    spareRight3,
    rightCount
};

using Rights = std::array<bool, rightCount>;

inline Rights allRightsGranted()
{
    Rights rights;
    rights.fill(true);
    return rights;
}

} // namespace Lesloper
