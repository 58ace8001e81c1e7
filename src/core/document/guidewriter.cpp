/*
 * Writes a whole guide as one stream: the current version number, the validity date, the item
 * tree, then the guide's own fields in three fixed groups. The order of the calls here is the
 * file's layout, so moving, adding or dropping a write shifts every field after it for any reader.
 * writeGuide refuses a too-deep tree before touching the device, and writtenGuide runs the same
 * writes into a byte array in memory.
 */
#include "document/guidewriter.h"

#include "document/guideversions.h"
#include "document/itemrecord.h"
#include "document/streamwriter.h"
#include "document/tstartplanning.h"

#include <QBuffer>

namespace Lesloper {

namespace {

void writeTextsAndFonts(StreamWriter &out, const tstartplanning &guide)
{
    // Each text and font goes with its field name; writeGuide hands StreamWriter's lossyFields
    // list on to its caller.
    out.writeText(guide.line1Text, "line1Text");
    out.writeText(guide.line2Text, "line2Text");
    out.writeText(guide.listSubtitle, "listSubtitle");
    out.writeText(guide.line3Text, "line3Text");
    out.writeText(guide.listTitle, "listTitle");
    out.writeOptionalBitmap(guide.leftPictureBmp);
    out.writeOptionalBitmap(guide.backgroundBmp);
    out.writeText(guide.extraProgramCaption, "extraProgramCaption");
    out.writeText(guide.extraProgramPath, "extraProgramPath");
    out.writeFont(guide.line1Font, "line1Font");
    out.writeFont(guide.line2Font, "line2Font");
    out.writeFont(guide.line3Font, "line3Font");
    out.writeFont(guide.listSubtitleFont, "listSubtitleFont");
    out.writeFont(guide.listTitleFont, "listTitleFont");
    out.writeFont(guide.itemListFont, "itemListFont");
    out.writeFont(guide.commentTitleFont, "commentTitleFont");
}

void writeColoursAndSizes(StreamWriter &out, const tstartplanning &guide)
{
    out.writeColour(guide.listColour);
    out.writeColour(guide.headerColour);
    out.writeBool(guide.legacyTextIsRtf);
    out.saveBlock(guide.legacyText);
    out.writeColour(guide.titleBackColour);
    out.writeInt32(guide.listPanelWidth);
    out.writeBool(guide.logbookOn);
    out.writeInt32(guide.commentPanelHeight);
    out.writeInt32(guide.belowCommentHeight);
    out.writeInt32(guide.legacyWidth1);
    out.writeInt32(guide.leftBandWidth);
    out.writeInt32(guide.commentColumnWidth);
    out.writeInt32(guide.gapColumnWidth);
    out.writeInt32(guide.commentTopHeight);
    out.writeInt32(guide.bottomBandHeight);
    out.writeInt32(guide.topBandHeight);
}

void writePicturesAndRest(StreamWriter &out, const tstartplanning &guide)
{
    out.writeText(guide.studyAdviceFile, "studyAdviceFile");
    out.writeOptionalJpeg(guide.leftPictureJpeg);
    out.writeOptionalJpeg(guide.backgroundJpeg);
    out.writeOptionalBitmap(guide.middlePictureBmp);
    out.writeOptionalJpeg(guide.middlePictureJpeg);
    out.writeOptionalBitmap(guide.rightPictureBmp);
    out.writeOptionalJpeg(guide.rightPictureJpeg);
    // Three left positions, then three top positions, each as a 32-bit integer.
    for (qint32 value :
         {guide.line1Left, guide.line2Left, guide.line3Left, guide.line1Top, guide.line2Top, guide.line3Top})
        out.writeInt32(value);
    out.writeBool(guide.centerHeaderLines);
    out.writeInt32(guide.legacyInt);
    out.writeBool(guide.showClock);
    out.writeColour(guide.hourHandColour);
    out.writeColour(guide.minuteHandColour);
    out.writeColour(guide.secondHandColour);
    out.writeInt32(0); // iconIndex is never kept
    out.writeText(guide.updateAddress, "updateAddress");
    out.writeBool(guide.storeRelative);
    // One bool per entry of rights, in order; their count is not written, so reading them back
    // depends on knowing the count.
    for (bool right : guide.rights)
        out.writeBool(right);
}

} // namespace

bool writeGuide(QIODevice &device, const tstartplanning &guide, QStringList *lossyFields)
{
    // A deeper tree would be a file no reader takes back; nothing of it is written.
    if (subtreeDepth(*guide.root) > maxItemDepth)
        return false;
    StreamWriter out(device);
    // Always the current version, so a file written here passes every version gate of the reader
    // and convertKind leaves its kinds as they are.
    out.writeInt32(GuideVersion::current);
    out.writeDateTime(guide.validUntil);
    writeItem(out, *guide.root);
    // writeItem leaves the owner on the last item's caption; clearing it keeps the guide's own
    // fields that follow from being tied to that item.
    out.setOwner(nullptr);
    writeTextsAndFonts(out, guide);
    writeColoursAndSizes(out, guide);
    writePicturesAndRest(out, guide);
    if (lossyFields)
        *lossyFields = out.lossyFields();
    return out.finish();
}

QByteArray writtenGuide(const tstartplanning &guide, qsizetype expectedSize)
{
    QByteArray bytes;
    // With the default expectedSize of 0 nothing is reserved and the array grows as it is written.
    bytes.reserve(expectedSize);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The result is not looked at: a tree deeper than maxItemDepth gives an empty array, since
    // writeGuide writes nothing then.
    writeGuide(buffer, guide);
    return bytes;
}

} // namespace Lesloper
