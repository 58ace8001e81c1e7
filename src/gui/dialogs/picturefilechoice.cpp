/*
 * Lets the author pick a picture file and turns it into the form a place stores it in.
 * askPictureFile runs the open dialog with pictureFileFilter and passes a chosen path to
 * readChosenPicture, which reports a file it cannot read in an error box.
 */
#include "dialogs/picturefilechoice.h"

#include "document/picturefile.h"
#include "widgets/filefilter.h"
#include "widgets/messagebox.h"

#include <QFileDialog>

namespace Lesloper {

QString pictureFileFilter()
{
    // Descriptions and pattern lists alternate between bars; qtFileFilter converts this form
    // before the open dialog sees it.
    return QStringLiteral("Plaatjes (BMP, JPEG, PNG, GIF, WebP, TIFF, SVG)|*.bmp;*.jpg;*.jpeg;*.jpe;*.png;*.gif;*.webp;"
                          "*.tif;*.tiff;*.svg|Alle bestanden|*");
}

std::optional<PlacePicture> readChosenPicture(const QString &path)
{
    PictureFileResult read = readPictureFile(path);
    if (!read.ok()) {
        messageBox(read.error, QString(), MessageType::Error, QMessageBox::Ok);
        return std::nullopt;
    }
    return std::move(read.picture);
}

std::optional<PlacePicture> askPictureFile(QWidget *parent, const QString &folder)
{
    const QString path =
        QFileDialog::getOpenFileName(parent, QStringLiteral("Openen"), folder, qtFileFilter(pictureFileFilter()));
    // An empty path means the dialog was cancelled, so no message is shown.
    if (path.isEmpty())
        return std::nullopt;
    return readChosenPicture(path);
}

} // namespace Lesloper
