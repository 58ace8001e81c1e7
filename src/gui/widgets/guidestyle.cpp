#include "widgets/guidestyle.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace Lesloper {

namespace {

// The system colours guides use, by their index in the low byte.
QColor systemColour(int index)
{
    const QPalette palette = QApplication::palette();
    switch (index) {
    case 5:
        return palette.color(QPalette::Base); // window background
    case 8:
        return palette.color(QPalette::Text); // window text
    case 15:
        return palette.color(QPalette::Button); // button face
    case 18:
        return palette.color(QPalette::ButtonText); // button text
    case 13:
        return palette.color(QPalette::Highlight); // selection
    case 14:
        return palette.color(QPalette::HighlightedText);
    default:
        return palette.color(QPalette::Window);
    }
}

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

QColor toQColor(Colour colour)
{
    const auto value = static_cast<quint32>(colour);
    if ((value & 0xFF000000u) == 0x80000000u)
        return systemColour(static_cast<int>(value & 0xFFu));
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

QFont toQFont(const FontRecord &record)
{
    QFont font(record.name.isEmpty() ? QStringLiteral("Arial") : record.name);
    if (record.height < 0)
        font.setPixelSize(-record.height);
    else if (record.height > 0)
        font.setPixelSize(qMax(1, record.height * 3 / 4)); // a cell height includes the internal leading
    font.setBold(record.isBold());
    font.setItalic(record.isItalic());
    font.setUnderline(record.isUnderline());
    font.setStrikeOut(record.isStrikeOut());
    if (record.pitch == FontRecord::FixedPitch)
        font.setStyleHint(QFont::TypeWriter);
    return font;
}

void applyFont(QWidget &widget, const FontRecord &record)
{
    widget.setFont(toQFont(record));
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(record.colour));
    palette.setColor(QPalette::Text, toQColor(record.colour));
    widget.setPalette(palette);
}

void applyBackground(QWidget &widget, Colour colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    palette.setColor(QPalette::Base, toQColor(colour));
    widget.setPalette(palette);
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
    if (QImage image = bitmap ? readPicture(*bitmap, "bmp") : QImage(); !image.isNull())
        return image;
    return jpeg ? readPicture(*jpeg, "jpeg") : QImage();
}

const QImage &DecodedPicture::update(const BitmapBytes &bitmap, const JpegBytes &jpeg)
{
    if (!m_decoded || bitmap != m_bitmap || jpeg != m_jpeg) {
        m_image = decodePicture(bitmap, jpeg);
        m_bitmap = bitmap;
        m_jpeg = jpeg;
        m_decoded = true;
    }
    return m_image;
}

} // namespace Lesloper
