#include "document/picturefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>

namespace Lesloper {

namespace {

constexpr qsizetype bitmapFileHeaderSize = 14;
constexpr qint32 smallestBitmapInfoHeader = 12;

// The guide reader takes a bitmap's length from its file header, so a BMP whose header does not tell its
// own length exactly would spoil every field after it; such a file is written afresh.
bool storableAsItIs(const QByteArray &bmp)
{
    if (bmp.size() < bitmapFileHeaderSize + 4 || !bmp.startsWith("BM"))
        return false;
    const quint32 fileSize = qFromLittleEndian<quint32>(bmp.constData() + 2);
    const qint32 infoSize = qFromLittleEndian<qint32>(bmp.constData() + bitmapFileHeaderSize);
    return fileSize == quint64(bmp.size()) && infoSize >= smallestBitmapInfoHeader &&
           fileSize >= quint64(bitmapFileHeaderSize + infoSize);
}

// Transparent parts become white, as they look on the paper the picture was drawn for.
QByteArray opaqueBitmap(const QImage &image)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        QPainter painter(&opaque);
        painter.drawImage(0, 0, image);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    opaque.save(&buffer, "BMP"); // 32-bit images are written as 24-bit bitmaps
    return bytes;
}

QString shownName(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

PictureFileResult readPictureFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QStringLiteral("Het bestand %1 kan niet worden geopend: %2").arg(shownName(path), file.errorString())};
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > largestPicturePixels)
        return {{},
                QStringLiteral("Het plaatje %1 is te groot (%2 bij %3 beeldpunten); Lesloper neemt plaatjes tot "
                               "64 megapixels.")
                    .arg(shownName(path))
                    .arg(size.width())
                    .arg(size.height())};
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull())
        return {{}, QStringLiteral("Het bestand %1 is geen plaatje dat Lesloper kan lezen.").arg(shownName(path))};
    if (format == "jpeg")
        return {{std::nullopt, std::move(bytes)}, {}};
    if (format == "bmp" && storableAsItIs(bytes))
        return {{std::move(bytes), std::nullopt}, {}};
    return {{opaqueBitmap(image), std::nullopt}, {}};
}

} // namespace Lesloper
