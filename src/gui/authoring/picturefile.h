#pragma once

#include "document/guidelook.h"

#include <optional>

class QWidget;

namespace Lesloper {

// Asks for a picture file for a place (the filter of "Titels en Vormgeving") and reads it as a guide stores
// it. Nothing when the author cancels; a file that cannot be used is named in a message and gives nothing,
// so that the place keeps the picture it had.
std::optional<PlacePicture> askPictureFile(QWidget *parent);

// A JPEG file is stored as its own bytes, a BMP file as its bitmap; which one is decided by the content.
std::optional<PlacePicture> readPictureFile(const QString &path);

} // namespace Lesloper
