/*
 * Paints a fixed 129×88 box; setPicture decodes the picture once and schedules a repaint, and
 * paintEvent draws the stored image or fills blue when decoding gave none.
 */
#include "authoring/backgroundpreview.h"

#include "widgets/guidestyle.h"

#include <QPainter>

namespace Lesloper {

BackgroundPreview::BackgroundPreview(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox1"));
    setFixedSize(129, 88);
}

void BackgroundPreview::setPicture(const PlacePicture &picture)
{
    m_image = decodePicture(picture.bitmap, picture.jpeg);
    update();
}

void BackgroundPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_image.isNull())
        painter.fillRect(rect(), Qt::blue);
    else
        painter.drawImage(rect(), m_image);
}

} // namespace Lesloper
