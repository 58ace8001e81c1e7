/*
 * Paints the student view's background as bands sharing one pixmap. The canvas stretches the
 * picture into that pixmap, or fills it blue without one, only when the picture or the size
 * changes. Each band then draws the pixmap offset so its own slice lines up with the anchor
 * widget.
 */
#include "studentview/backgroundband.h"

#include <QPaintEvent>
#include <QPainter>

namespace Lesloper {

void BackgroundCanvas::setPicture(const QImage &picture)
{
    if (picture.cacheKey() == m_picture.cacheKey() && picture.isNull() == m_picture.isNull())
        return;
    m_picture = picture;
    m_stale = true;
}

void BackgroundCanvas::render(QSize size)
{
    if (size.isEmpty() || (!m_stale && m_pixmap.size() == size))
        return;
    m_stale = false;
    if (m_pixmap.size() != size)
        m_pixmap = QPixmap(size);
    if (m_picture.isNull()) {
        m_pixmap.fill(QColor(0, 0, 255));
        return;
    }
    // Stretched to the full size without keeping proportions, as guides have always been shown.
    QPainter painter(&m_pixmap);
    painter.drawImage(QRect(QPoint(0, 0), size), m_picture);
}

BackgroundBand::BackgroundBand(const BackgroundCanvas &canvas, const QString &objectName, QWidget *parent)
    : QWidget(parent), m_canvas(canvas)
{
    setObjectName(objectName);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BackgroundBand::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QWidget *anchor = m_canvas.anchor();
    // The anchor's place minus the band's place in window coordinates: a band 100 pixels below the
    // anchor draws the pixmap at y -100.
    const QPoint offset = anchor ? anchor->mapTo(window(), QPoint(0, 0)) - mapTo(window(), QPoint(0, 0)) : QPoint();
    painter.setClipRegion(event->region());
    painter.fillRect(rect(), QColor(0, 0, 255));
    painter.drawPixmap(offset, m_canvas.pixmap());
}

} // namespace Lesloper
