#pragma once

#include "document/storedpicture.h"

#include <QString>

namespace Lesloper {

// Larger pictures are refused before they are decoded: a guide carries its pictures whole, and one
// decoded picture of this size already takes 256 MiB.
constexpr qint64 largestPicturePixels = 64'000'000;

struct PictureFileResult
{
    PlacePicture picture;
    // Empty when the file was read; otherwise a Dutch message that names the file.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// A picture file as a guide stores it, decided by its content, not its name: a JPEG keeps its bytes, a
// BMP is stored as the bitmap it is, and any other picture Qt reads (PNG, GIF, WebP, TIFF, SVG at its
// natural size, ...) becomes a 24-bit bitmap, which every reader of guide files understands.
PictureFileResult readPictureFile(const QString &path);

} // namespace Lesloper
