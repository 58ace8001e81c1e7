#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QTextImageFormat>

class QTextDocument;

namespace Lesloper {

enum class PictureKind { Bitmap, Jpeg, Png, Gif, Emf, Wmf, Icon, Unknown };

PictureKind pictureKind(const QByteArray &bytes);

// Adds the picture as a document resource and returns the format that shows it. The original bytes travel in
// the format, so saving writes them back unchanged; bytes Qt cannot decode are shown as a placeholder box.
// An empty size keeps the picture's own size.
QTextImageFormat pictureFormat(QTextDocument &document, const QByteArray &bytes, QSize displaySize = {});
// A box for objects that cannot be shown (unknown picture kinds, controls, image-list bullets).
QTextImageFormat placeholderFormat(QTextDocument &document, QSize size = {});

// The bytes a writer stores for a picture: the kept original, or else the shown image encoded as `format`
// ("PNG", "BMP").
QByteArray pictureBytes(const QTextImageFormat &format, const QTextDocument &document, const char *encodeAs);

// A BMP file made from a bitmap without its 14-byte file header (the DIB that RTF stores).
QByteArray bitmapFileFromDib(const QByteArray &dib);

} // namespace Lesloper
