/*
 * Resets a guide's layout to the standard positions and overrides three of them with fixed values,
 * then copies the guide's column sizes into an item if one is given. positionFields lists every
 * field that reset writes, so a caller can save those fields first and restore them afterwards.
 */
#include "mainwindow/resetpositions.h"

#include "document/guidefile.h"
#include "document/tstartplanning.h"

namespace Lesloper {

void resetPositions(tstartplanning &guide, tstarter *item)
{
    // Called first so that the three assignments below take effect whatever this sets for those
    // fields.
    setStandardPositions(guide);
    guide.bottomBandHeight = 40;
    guide.listPanelWidth = 320;
    guide.line2Top = 41;
    if (item) {
        // The item is set after the guide's reset, so it gets the guide's standard sizes and not
        // the ones it had before.
        item->gapColumnWidth = guide.gapColumnWidth;
        item->commentColumnWidth = guide.commentColumnWidth;
        item->commentTopHeight = guide.commentTopHeight;
    }
}

std::vector<qint32 *> positionFields(tstartplanning &guide, tstarter *item)
{
    // These sixteen guide fields must cover every field resetPositions and setStandardPositions
    // may write; a field left out here would not come back on undo.
    std::vector<qint32 *> fields{
        &guide.commentPanelHeight, &guide.belowCommentHeight, &guide.commentTopHeight, &guide.legacyWidth1,
        &guide.leftBandWidth,      &guide.commentColumnWidth, &guide.gapColumnWidth,   &guide.topBandHeight,
        &guide.line1Left,          &guide.line2Left,          &guide.line3Left,        &guide.line1Top,
        &guide.line2Top,           &guide.line3Top,           &guide.bottomBandHeight, &guide.listPanelWidth};
    // Without an item the list holds only the sixteen guide fields; when there is one, its three
    // fields come after them, so the guide fields keep the same places either way.
    if (item)
        fields.insert(fields.end(), {&item->gapColumnWidth, &item->commentColumnWidth, &item->commentTopHeight});
    return fields;
}

} // namespace Lesloper
