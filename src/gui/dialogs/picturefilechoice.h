#pragma once

#include "document/guidelook.h"

#include <QString>

#include <optional>

class QWidget;

namespace Lesloper {

// Every picture a guide can take, whatever its name says; the content decides how it is stored.
QString pictureFileFilter();

// Reads a chosen picture file as a guide stores it. A file that cannot be used is named in a message and
// gives nothing, so that the place keeps the picture it had rather than an empty one.
std::optional<PlacePicture> readChosenPicture(const QString &path);

// Asks for a picture file and reads it; nothing when the author cancels or the file cannot be used.
std::optional<PlacePicture> askPictureFile(QWidget *parent, const QString &folder = {});

} // namespace Lesloper
