/*
 * Converts a guide's stored fonts, colours and picture bytes into Qt fonts, palettes and images
 * for widgets. Pictures are decoded only through the plugin of the named format. DecodedPicture
 * keeps the last decoded image until the given bytes change.
 */
#include "widgets/guidestyle.h"

#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace Lesloper {

namespace {

// Naming the format and turning detection off makes Qt load only the plugin of that format; otherwise it
// loads every image-format plugin it has first, a good part of the program's start-up.
QImage readPicture(const QByteArray &bytes, const char *format)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QFont toQFont(const FontRecord &record)
{
    QFont font(record.name.isEmpty() ? QStringLiteral("Arial") : record.name);
    // Negative heights are pixel sizes as they stand: -16 gives 16 pixels, 16 gives 16 × 3 / 4 =
    // 12 pixels, and 0 keeps Qt's default size.
    if (record.height < 0)
        font.setPixelSize(-record.height);
    else if (record.height > 0)
        font.setPixelSize(qMax(1, record.height * 3 / 4)); // a cell height includes the internal leading
    font.setBold(record.isBold());
    font.setItalic(record.isItalic());
    font.setUnderline(record.isUnderline());
    font.setStrikeOut(record.isStrikeOut());
    // Fixed pitch only sets a typewriter style hint, so Qt can pick a monospaced font when the
    // named family is missing.
    if (record.pitch == FontRecord::FixedPitch)
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

void applyFont(QWidget &widget, const FontRecord &record)
{
    widget.setFont(toQFont(record));
    const QColor colour = colourFromStored(record.colour, ColourOwner::Guide);
    QPalette palette = widget.palette();
    // Both roles are set, so labels (WindowText) and editable widgets (Text) show the colour.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

void applyBackground(QWidget &widget, Colour colour)
{
    const QColor shown = colourFromStored(colour, ColourOwner::Guide);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, shown);
    palette.setColor(QPalette::Base, shown);
    widget.setPalette(palette);
    // Without auto-fill, the Window colour would not be painted behind the widget.
    widget.setAutoFillBackground(true);
}

QLabel *makeListTitle(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(20);
    label->setAutoFillBackground(true);
    return label;
}

QImage decodePicture(const BitmapBytes &bitmap, const JpegBytes &jpeg)
{
    // A bitmap that fails to decode falls through to the JPEG rather than giving a null image.
    if (QImage image = bitmap ? readPicture(*bitmap, "bmp") : QImage(); !image.isNull())
        return image;
    return jpeg ? readPicture(*jpeg, "jpeg") : QImage();
}

const QImage &DecodedPicture::update(const BitmapBytes &bitmap, const JpegBytes &jpeg)
{
    // The first call always decodes, even for empty input, because m_decoded is still false.
    if (!m_decoded || bitmap != m_bitmap || jpeg != m_jpeg) {
        m_image = decodePicture(bitmap, jpeg);
        m_bitmap = bitmap;
        m_jpeg = jpeg;
        m_decoded = true;
    }
    return m_image;
}

} // namespace Lesloper
