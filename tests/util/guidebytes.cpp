/*
 * Writes guides in the binary layout of each file version. Every value is a little-endian int32, a
 * single-byte boolean, a little-endian 8-byte double or Windows-1252 text with a length in front.
 * guideFileBytes writes the version, the validity date from version 33 on, and the item tree depth
 * first, each item's children before its own fields. Then headerRows, sizeRows and laterRows
 * follow, each field guarded by the version that brought it in. The call order is the layout, so
 * moving a call shifts every later field.
 */
#include "util/guidebytes.h"

#include "document/windows1252.h"

#include <QtEndian>

#include <cstring>

namespace Lesloper {

GuideBytes &GuideBytes::int32(qint32 value)
{
    char bytes[4];
    // Little-endian on any host: 19 is written as 13 00 00 00.
    qToLittleEndian(value, bytes);
    m_bytes.append(bytes, 4);
    return *this;
}

GuideBytes &GuideBytes::boolean(bool value)
{
    m_bytes.append(value ? '\1' : '\0');
    return *this;
}

GuideBytes &GuideBytes::dateTime(double value)
{
    quint64 bits;
    // The double's bits are copied with memcpy and written as an 8-byte little-endian integer.
    std::memcpy(&bits, &value, 8);
    char bytes[8];
    qToLittleEndian(bits, bytes);
    m_bytes.append(bytes, 8);
    return *this;
}

GuideBytes &GuideBytes::raw(const QByteArray &bytes)
{
    m_bytes.append(bytes);
    return *this;
}

GuideBytes &GuideBytes::text(const QString &text)
{
    // The length counts encoded bytes, not characters: "café" becomes 04 00 00 00 followed by four
    // bytes, the last being E9.
    const QByteArray bytes = encodeWindows1252(text);
    return int32(static_cast<qint32>(bytes.size())).raw(bytes);
}

GuideBytes &GuideBytes::font(const FontRecord &font)
{
    return text(font.name).int32(font.style).int32(font.height).int32(font.pitch).int32(font.colour);
}

GuideBytes &GuideBytes::block(const QByteArray &block)
{
    return int32(static_cast<qint32>(block.size())).raw(block);
}

GuideBytes &GuideBytes::optionalBitmap(const std::optional<QByteArray> &bitmap)
{
    boolean(bitmap.has_value());
    return bitmap ? raw(*bitmap) : *this;
}

GuideBytes &GuideBytes::optionalJpeg(const std::optional<QByteArray> &jpeg, bool counted)
{
    boolean(jpeg.has_value());
    if (!jpeg)
        return *this;
    // A counted JPEG has an int32 length in front; an uncounted one is written bare. laterRows
    // counts them from version 7 on.
    return counted ? block(*jpeg) : raw(*jpeg);
}

GuideBytes &GuideBytes::item(const tstarter &item, qint32 version)
{
    text(item.caption).int32(static_cast<qint32>(item.children.size()));
    // The offset just past this int32, which is where the first child starts: when size() is 30
    // here, 34 is written.
    int32(static_cast<qint32>(size() + 4));
    // Children are written in full before this item's comment and fields.
    for (const auto &child : item.children)
        this->item(*child, version);
    if (version >= 19)
        boolean(item.commentIsRtf);
    boolean(item.comment.has_value());
    if (item.comment)
        block(*item.comment);
    // Versions before 19 have two fixed bytes here.
    if (version < 19)
        raw(QByteArray("\x7F\x7F", 2));
    itemFields(item, version);
    return *this;
}

void GuideBytes::itemFields(const tstarter &item, qint32 version)
{
    int32(item.kind).int32(item.legacyInt1).int32(item.legacyInt2).int32(item.legacyInt3);
    int32(item.legacyInt4).int32(item.legacyInt5).int32(item.legacyInt6);
    text(item.statDataFile).text(item.statIniFile).text(item.graphDataFile).text(item.graphIniFile);
    text(item.extraProgram).int32(item.graphSection).int32(item.statSection).text(item.extraProgramFile);
    // The guards follow the layout rather than the version numbers.
    const auto since = [version](qint32 first) { return version >= first; };
    if (since(2))
        text(item.associationFile);
    if (since(8))
        text(item.linkedGuide);
    if (since(10))
        boolean(item.hasComment);
    if (since(13))
        text(item.mediaFile);
    if (since(15))
        text(item.mindMapFile);
    if (since(18))
        text(item.graphOnTopFile).text(item.statOnTopFile);
    if (since(21))
        text(item.mindMapOnTopFile);
    if (since(22))
        text(item.lessonsOnTopFile).text(item.lessonsFile);
    if (since(30))
        text(item.mapOnTopFile).text(item.mapFile);
    // The version-22 map numbers come after the version-30 texts, because that is their place in
    // the file.
    if (since(22))
        int32(item.mapNumber).int32(item.mapStartView).int32(item.mapLevel);
    if (since(29))
        int32(item.onTopLeft).int32(item.onTopWidth).int32(item.onTopTop).int32(item.onTopHeight);
    if (since(31))
        text(item.reservedText1).text(item.reservedText2);
    if (since(32))
        boolean(item.showOnTop);
    if (since(36))
        text(item.graphLessonFile).text(item.statLessonFile);
    if (since(38))
        int32(item.gapColumnWidth).int32(item.commentColumnWidth).int32(item.commentTopHeight);
}

namespace {

void headerRows(GuideBytes &out, const tstartplanning &g, qint32 version)
{
    // Versions before 12 start with three placeholder texts.
    if (version < 12)
        out.text(QStringLiteral("weg1")).text(QStringLiteral("weg2")).text(QStringLiteral("weg3"));
    out.text(g.line1Text).text(g.line2Text).text(g.listSubtitle).text(g.line3Text).text(g.listTitle);
    out.optionalBitmap(g.leftPictureBmp).optionalBitmap(g.backgroundBmp);
    out.text(g.extraProgramCaption).text(g.extraProgramPath);
    if (version >= 3)
        out.font(g.line1Font).font(g.line2Font).font(g.line3Font);
    if (version >= 6)
        out.font(g.listSubtitleFont).font(g.listTitleFont).font(g.itemListFont);
    if (version >= 27)
        out.font(g.commentTitleFont);
    // The colours come after every font, although they date from version 3.
    if (version >= 3)
        out.int32(g.listColour).int32(g.headerColour);
    if (version >= 20)
        out.boolean(g.legacyTextIsRtf);
    if (version >= 4)
        out.block(g.legacyText);
}

void sizeRows(GuideBytes &out, const tstartplanning &g, qint32 version, const OldFileExtras &extras)
{
    if (version < 7)
        return;
    out.int32(g.titleBackColour).int32(g.listPanelWidth).boolean(g.logbookOn).int32(g.commentPanelHeight);
    out.int32(g.belowCommentHeight).int32(g.legacyWidth1).int32(g.leftBandWidth);
    // One slot with two meanings: from version 37 it holds the comment column width, before that
    // extras.olderWidth, which is 105 unless a test sets it.
    out.int32(version >= 37 ? g.commentColumnWidth : extras.olderWidth);
    out.int32(g.gapColumnWidth).int32(g.commentTopHeight).int32(g.bottomBandHeight).int32(g.topBandHeight);
}

void laterRows(GuideBytes &out, const tstartplanning &g, qint32 version, const OldFileExtras &extras)
{
    if (version >= 9)
        out.text(g.studyAdviceFile);
    // Versions 5 and 6 write both JPEGs without a length.
    if (version >= 5)
        out.optionalJpeg(g.leftPictureJpeg, version >= 7).optionalJpeg(g.backgroundJpeg, version >= 7);
    if (version >= 24)
        out.optionalBitmap(g.middlePictureBmp).optionalJpeg(g.middlePictureJpeg);
    if (version >= 25)
        out.optionalBitmap(g.rightPictureBmp).optionalJpeg(g.rightPictureJpeg);
    if (version >= 11) {
        out.int32(g.line1Left).int32(g.line2Left).int32(g.line3Left);
        out.int32(g.line1Top).int32(g.line2Top).int32(g.line3Top);
    }
    if (version >= 16)
        out.boolean(g.centerHeaderLines);
    if (version >= 17)
        out.int32(g.legacyInt);
    if (version >= 23)
        out.boolean(g.showClock).int32(g.hourHandColour).int32(g.minuteHandColour).int32(g.secondHandColour);
    // The icon index (version 28) comes before the update address (version 26).
    if (version >= 28)
        out.int32(extras.iconIndex);
    if (version >= 26)
        out.text(g.updateAddress);
    if (version >= 34)
        out.boolean(g.storeRelative);
    if (version >= 35) {
        // One boolean per entry of g.rights.
        for (bool right : g.rights)
            out.boolean(right);
    }
}

} // namespace

QByteArray guideFileBytes(const tstartplanning &guide, qint32 version, const OldFileExtras &extras)
{
    GuideBytes out;
    out.int32(version);
    // The date comes before the items only from version 33 on.
    if (version >= 33)
        out.dateTime(guide.validUntil);
    out.item(*guide.root, version);
    headerRows(out, guide, version);
    sizeRows(out, guide, version, extras);
    laterRows(out, guide, version, extras);
    return out.bytes();
}

QByteArray tinyBitmap(int width, int height)
{
    // BMP rows are padded to a multiple of 4 bytes: a width of 2 gives 6 bytes, rounded up to 8,
    // so a 2 by 2 image has 16 pixel bytes and a file size of 70.
    const int rowSize = (width * 3 + 3) / 4 * 4;
    const qint32 pixelBytes = rowSize * height;
    GuideBytes bmp;
    // The pixels start at offset 54, right after the file header and the 40-byte info header.
    bmp.raw("BM").int32(54 + pixelBytes).int32(0).int32(54);
    bmp.int32(40).int32(width).int32(height);
    bmp.raw(QByteArray("\x01\x00\x18\x00", 4)).int32(0).int32(pixelBytes).int32(2835).int32(2835).int32(0).int32(0);
    QByteArray pixels(pixelBytes, '\0');
    for (qint32 i = 0; i < pixelBytes; ++i)
        pixels[i] = static_cast<char>(i * 7);
    return bmp.raw(pixels).bytes();
}

QByteArray fakeJpeg(char seed)
{
    // JPEG start and end markers around 13 seed bytes, 19 bytes in all.
    QByteArray jpeg("\xFF\xD8\xFF\xE0", 4);
    jpeg.append(QByteArray(13, seed));
    jpeg.append("\xFF\xD9", 2);
    return jpeg;
}

} // namespace Lesloper
