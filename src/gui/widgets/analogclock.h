#pragma once

#include <QColor>
#include <QWidget>

class QTimer;

namespace Lesloper {

// The header's clock: the current time with coloured hour, minute and second hands on a settable
// background. The time source can be replaced so that a test or a screenshot shows a fixed time.
class AnalogClock : public QWidget
{
    Q_OBJECT

public:
    explicit AnalogClock(QWidget *parent = nullptr);

    void setBackground(const QColor &colour);
    void setHandColours(const QColor &hour, const QColor &minute, const QColor &second);

    QColor background() const { return m_background; }
    QColor hourHandColour() const { return m_hour; }
    QColor minuteHandColour() const { return m_minute; }
    QColor secondHandColour() const { return m_second; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void drawFace(QPainter &painter, int radius) const;
    static void drawHand(QPainter &painter, double angle, double length, double width, const QColor &colour);

    QTimer *m_timer;
    QColor m_background = Qt::cyan;
    QColor m_hour = Qt::red;
    QColor m_minute = Qt::darkBlue;
    QColor m_second = Qt::black;
};

} // namespace Lesloper
