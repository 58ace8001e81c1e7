/*
 * Lets the author pick a picture file and reads it into a PlacePicture. The JPEG or bitmap slot is
 * chosen by the file's first bytes, not by its extension.
 */
#include "authoring/picturefile.h"

#include "widgets/filefilter.h"
#include "widgets/messagebox.h"

#include <QFile>
#include <QFileDialog>

namespace Lesloper {

std::optional<PlacePicture> askPictureFile(QWidget *parent)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, QStringLiteral("Open"), QString(),
                                     qtFileFilter(QStringLiteral("BMP bestanden|*.BMP|JPEG bestanden|*.JPG")));
    // A cancelled dialog returns nothing without a message, unlike a file that cannot be read.
    if (path.isEmpty())
        return std::nullopt;
    std::optional<PlacePicture> picture = readPictureFile(path);
    if (!picture)
        messageBox(QStringLiteral("Het plaatje %1 kan niet gelezen worden.").arg(path), QString(), MessageType::Error,
                   QMessageBox::Ok);
    return picture;
}

std::optional<PlacePicture> readPictureFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    PlacePicture picture;
    // Only one of jpeg and bitmap is set, and it holds the whole file contents.
    if (bytes.startsWith("\xFF\xD8\xFF"))
        picture.jpeg = bytes;
    else if (bytes.startsWith("BM"))
        picture.bitmap = bytes;
    else
        return std::nullopt;
    return picture;
}

} // namespace Lesloper
