/*
 * Gives each Right its name as text; the table has one entry per enumerator in enum order, so a
 * Right's value indexes it directly.
 */
#include "document/rights.h"

namespace Lesloper {

const char *rightName(Right right)
{
    static const char *const names[rightCount] = {
        "allowHeaderPictures", "allowHeaderLayout", "allowHeaderTexts", "allowUpdateAddress",  "allowListTitleLayout",
        "allowListTitles",     "allowBackground",   "allowListLayout",  "allowPanelPositions", "allowItemEditing",
        "allowCopyFromGuide",  "allowFileChanges",  "allowItemTexts",   "allowOtherGuides",    "spareRight1",
        "spareRight2",         "spareRight3",
    };
    return names[right];
}

} // namespace Lesloper
