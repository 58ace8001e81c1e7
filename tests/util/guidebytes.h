#pragma once

#include "document/tstartplanning.h"

#include <QByteArray>

namespace Lesloper {

// Test-only writer of guide files of any version, built field by field the way each version laid them
// out, independently of the program's own writer. Also the raw encodings for hand-made broken files.
class GuideBytes
{
public:
    GuideBytes &int32(qint32 value);
    GuideBytes &boolean(bool value);
    GuideBytes &dateTime(double value);
    GuideBytes &raw(const QByteArray &bytes);
    GuideBytes &text(const QString &text);
    GuideBytes &font(const FontRecord &font);
    GuideBytes &block(const QByteArray &block);
    GuideBytes &optionalBitmap(const std::optional<QByteArray> &bitmap);
    GuideBytes &optionalJpeg(const std::optional<QByteArray> &jpeg, bool counted = true);
    GuideBytes &item(const tstarter &item, qint32 version);

    qint64 size() const { return m_bytes.size(); }
    const QByteArray &bytes() const { return m_bytes; }

private:
    void itemFields(const tstarter &item, qint32 version);

    QByteArray m_bytes;
};

// What a file of an older version holds that today's guide does not keep.
struct OldFileExtras
{
    qint32 olderWidth = 105; // the width that versions 7 to 36 store where newer files keep the comment column
    qint32 iconIndex = 0;
};

// The whole file of the given version; fields the version does not store are left out.
QByteArray guideFileBytes(const tstartplanning &guide, qint32 version, const OldFileExtras &extras = {});

// A small valid BMP file image (24 bits, width x height) and a few JPEG-looking bytes; neither is decoded.
QByteArray tinyBitmap(int width = 2, int height = 2);
QByteArray fakeJpeg(char seed = 'j');

} // namespace Lesloper
