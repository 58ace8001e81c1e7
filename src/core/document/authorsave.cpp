/*
 * Changes the guide in place. The RTF flag is reset together with the text, so an empty text is
 * never marked as RTF.
 */
#include "document/authorsave.h"

#include "document/relativepath.h"
#include "document/tstartplanning.h"

namespace Lesloper {

void prepareForAuthorSave(tstartplanning &guide)
{
    if (guide.storeRelative)
        convertGuide(guide, NameGroups::all());
    guide.legacyText.clear();
    guide.legacyTextIsRtf = false;
}

} // namespace Lesloper
