/*
 * Turns picture bytes into formats a QTextDocument shows, and back again. pictureKind sniffs the
 * signature. pictureFormat decodes the kinds Qt reads, registers the image as a resource under a
 * fresh name and keeps the original bytes in the format; if decoding fails it draws a placeholder
 * box. pictureBytes reverses this for writers, preferring the kept bytes. bitmapFileFromDib adds
 * the file header that pictureKind looks for.
 */
#include "richtext/pictures.h"

#include "richtext/bytecursor.h"
#include "richtext/richtextproperties.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTextDocument>
#include <QUrl>

#include <atomic>

namespace Lesloper {

namespace {

QUrl nextResourceName()
{
    // Static and atomic, so names stay unique across documents and threads for the life of the
    // process.
    static std::atomic<quint64> counter{0};
    return QUrl(QStringLiteral("lesloper-picture:%1").arg(++counter));
}

QImage placeholderImage(QSize size)
{
    // An empty size gives 32×32. Each side is capped at 2000, so a huge display size read from a
    // file cannot make a huge image.
    if (size.isEmpty())
        size = QSize(32, 32);
    size = size.boundedTo(QSize(2000, 2000));
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0xE0, 0xE0, 0xE0));
    QPainter painter(&image);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.drawLine(0, 0, size.width() - 1, size.height() - 1);
    painter.drawLine(0, size.height() - 1, size.width() - 1, 0);
    return image;
}

QTextImageFormat imageFormat(QTextDocument &document, const QImage &image, QSize displaySize)
{
    const QUrl name = nextResourceName();
    document.addResource(QTextDocument::ImageResource, name, image);
    QTextImageFormat format;
    format.setName(name.toString());
    const QSize size = displaySize.isEmpty() ? image.size() : displaySize;
    format.setWidth(size.width());
    format.setHeight(size.height());
    return format;
}

QImage decode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    // Hostile headers claim huge sizes; a comment picture never needs more than this.
    reader.setAllocationLimit(64);
    return reader.read();
}

} // namespace

PictureKind pictureKind(const QByteArray &bytes)
{
    if (bytes.startsWith("BM"))
        return PictureKind::Bitmap;
    if (bytes.startsWith("\xFF\xD8"))
        return PictureKind::Jpeg;
    if (bytes.startsWith("\x89PNG"))
        return PictureKind::Png;
    if (bytes.startsWith("GIF8"))
        return PictureKind::Gif;
    if (bytes.startsWith(QByteArray("\xD7\xCD\xC6\x9A", 4)))
        return PictureKind::Wmf;
    // The EMF test needs 44 bytes so that mid(40, 4) holds the signature. Kinds are tried in this
    // order and the first match wins.
    if (bytes.size() >= 44 && bytes.startsWith(QByteArray("\x01\x00\x00\x00", 4)) && bytes.mid(40, 4) == " EMF")
        return PictureKind::Emf;
    if (bytes.startsWith(QByteArray("\x00\x00\x01\x00", 4)))
        return PictureKind::Icon;
    return PictureKind::Unknown;
}

QTextImageFormat pictureFormat(QTextDocument &document, const QByteArray &bytes, QSize displaySize)
{
    const PictureKind kind = pictureKind(bytes);
    // Metafiles and unknown kinds skip the decoder and go straight to the placeholder, but their
    // bytes are still kept.
    const bool decodable = kind != PictureKind::Unknown && kind != PictureKind::Emf && kind != PictureKind::Wmf;
    const QImage image = decodable ? decode(bytes) : QImage();
    QTextImageFormat format =
        image.isNull() ? placeholderFormat(document, displaySize) : imageFormat(document, image, displaySize);
    format.setProperty(RichTextProperty::PictureBytes, bytes);
    return format;
}

QTextImageFormat placeholderFormat(QTextDocument &document, QSize size)
{
    return imageFormat(document, placeholderImage(size), size);
}

QByteArray pictureBytes(const QTextImageFormat &format, const QTextDocument &document, const char *encodeAs)
{
    // Kept bytes are returned as they are, whatever encodeAs asks for.
    const QByteArray kept = format.property(RichTextProperty::PictureBytes).toByteArray();
    if (!kept.isEmpty())
        return kept;
    QImage image = document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
    if (image.isNull())
        image = placeholderImage(QSize(int(format.width()), int(format.height())));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, encodeAs);
    return bytes;
}

QByteArray bitmapFileFromDib(const QByteArray &dib)
{
    ByteCursor cursor(dib);
    const qint64 headerSize = cursor.readI32();
    cursor.skip(10);
    const qint32 bitCount = cursor.readI16();
    const qint32 compression = cursor.readI32();
    cursor.skip(12);
    const qint64 colorsUsed = cursor.readI32();
    // The pixels start after the header, the masks of BI_BITFIELDS and the colour table.
    const bool indexed = bitCount >= 1 && bitCount <= 8;
    // Without a stated count, an indexed bitmap has 2^bitCount entries; stated counts above 256
    // are capped.
    const qint64 paletteEntries = colorsUsed > 0 ? qMin<qint64>(colorsUsed, 256) : indexed ? (1 << bitCount) : 0;
    const qint64 masks = (compression == 3 && headerSize == 40) ? 12 : 0;
    // Example: a 40-byte header with 8 bits, no colour count and compression 0 gives 14 + 40 + 0 +
    // 256 × 4 = 1078. The header size is clamped to the block.
    const qint64 offset = 14 + boundedInt(0, headerSize, dib.size()) + masks + paletteEntries * 4;
    QByteArray file("BM");
    const qint64 fileSize = 14 + dib.size();
    // The three header fields are written as little-endian 32-bit values: file size, a reserved
    // zero, then the pixel offset.
    for (qint64 value : {fileSize, qint64(0), offset}) {
        for (int shift = 0; shift < 32; shift += 8)
            file.append(char((value >> shift) & 0xFF));
    }
    file.append(dib);
    return file;
}

} // namespace Lesloper
