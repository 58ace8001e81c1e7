/*
 * Draws an analog clock face with hour, minute and second hands. A one-second timer requests
 * repaints, and it runs only while the widget is shown. Each paint reads the current time, moves
 * the origin to the widget's centre and draws 60 ticks and then the three hands by rotating the
 * painter. The colour setters store a colour and request a repaint.
 */
#include "widgets/analogclock.h"

#include <QPainter>
#include <QTime>
#include <QTimer>

namespace Lesloper {

AnalogClock::AnalogClock(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("LMDClock1"));
    m_timer->setInterval(1000);
    // qOverload picks the argument-free update slot, since QWidget::update is overloaded.
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void AnalogClock::setBackground(const QColor &colour)
{
    m_background = colour;
    update();
}

void AnalogClock::setHandColours(const QColor &hour, const QColor &minute, const QColor &second)
{
    m_hour = hour;
    m_minute = minute;
    m_second = second;
    update();
}

void AnalogClock::showEvent(QShowEvent *event)
{
    m_timer->start(); // a hidden clock costs nothing
    QWidget::showEvent(event);
}

void AnalogClock::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void AnalogClock::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The background is filled before antialiasing is switched on, covering the whole rectangle.
    painter.fillRect(rect(), m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half the smaller side minus a 4-pixel margin, never below 1. A 100x80 widget gives 36.
    const int radius = qMax(1, qMin(width(), height()) / 2 - 4);
    // Rotations below turn around the centre. Hands point to -y, which is 12 o'clock, and positive
    // angles run clockwise.
    painter.translate(width() / 2.0, height() / 2.0);
    drawFace(painter, radius);
    const QTime now = QTime::currentTime();
    const double minutes = now.minute() + now.second() / 60.0;
    // 30 degrees per hour plus the fraction of the hour. At 3:30:00 the hour hand is at 105
    // degrees and the minute hand at 180.
    drawHand(painter, 30.0 * ((now.hour() % 12) + minutes / 60.0), radius * 0.5, 5, m_hour);
    drawHand(painter, 6.0 * minutes, radius * 0.78, 3, m_minute);
    // The second hand jumps in whole seconds, 6 degrees each.
    drawHand(painter, 6.0 * now.second(), radius * 0.88, 1, m_second);
    painter.setBrush(m_hour);
    painter.setPen(Qt::NoPen);
    // A 3-pixel hub in the hour colour covers where the hands meet.
    painter.drawEllipse(QPointF(0, 0), 3, 3);
}

void AnalogClock::drawFace(QPainter &painter, int radius) const
{
    for (int tick = 0; tick < 60; ++tick) {
        painter.save();
        // 6 degrees per tick; every fifth, 12 in all, is a large hour mark.
        painter.rotate(tick * 6.0);
        const bool large = tick % 5 == 0;
        if (large) {
            // The large ticks carry a red shade, offset by one pixel.
            painter.setPen(QPen(Qt::red, 3));
            painter.drawLine(QPointF(1, -radius + 1), QPointF(1, -radius + 9));
            painter.setPen(QPen(Qt::black, 3));
            painter.drawLine(QPointF(0, -radius), QPointF(0, -radius + 8));
        } else {
            painter.setPen(QPen(Qt::black, 1));
            painter.drawLine(QPointF(0, -radius), QPointF(0, -radius + 3));
        }
        painter.restore();
    }
}

void AnalogClock::drawHand(QPainter &painter, double angle, double length, double width, const QColor &colour)
{
    painter.save();
    painter.rotate(angle);
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    // Each hand starts behind the centre at 15% of its length and ends at its tip, straight up
    // before the rotation.
    painter.drawLine(QPointF(0, length * 0.15), QPointF(0, -length));
    painter.restore();
}

} // namespace Lesloper
