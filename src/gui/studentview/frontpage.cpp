/*
 * Draws the start-up front page: a white widget showing a picture, by default one painted in code,
 * scaled into the rectangle StudentLayout::frontPage works out. A bold title and two credit texts
 * are placed above the picture's bottom edge. They are centred on the reference width rather than
 * the widget's own, and their point sizes come from the same layout call.
 */
#include "studentview/frontpage.h"

#include "studentview/studentlayout.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace Lesloper {

namespace {

const QString title = QStringLiteral("Lesloper");

QFont frontPageFont(int pointSize, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Sizes below 1 are raised to 1, as a font needs a positive point size.
    font.setPointSize(qMax(1, pointSize));
    font.setBold(bold);
    return font;
}

} // namespace

FrontPage::FrontPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaintBox9"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
}

void FrontPage::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

QImage FrontPage::builtInPicture()
{
    QImage picture(800, 450, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient sky(0, 0, 0, 450);
    sky.setColorAt(0, QColor(120, 190, 255));
    sky.setColorAt(1, QColor(255, 255, 255));
    painter.fillRect(picture.rect(), sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 210, 60));
    painter.drawEllipse(QPointF(640, 110), 60, 60);
    // Three hills with a winding path: the guide leads the way.
    const QColor hills[] = {QColor(90, 170, 90), QColor(60, 140, 70), QColor(40, 110, 60)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(hills[i]);
        // Hill centres step right and up, (150, 520), (410, 500), (670, 480), each 330 by 200, so
        // only their tops rise above the bottom edge at 450.
        painter.drawEllipse(QPointF(150 + i * 260, 520 - i * 20), 330, 200);
    }
    painter.setPen(QPen(QColor(230, 200, 140), 18, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path(QPointF(400, 450));
    path.cubicTo(QPointF(250, 400), QPointF(560, 370), QPointF(420, 330));
    painter.drawPath(path);
    return picture;
}

void FrontPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const FrontPageGeometry geometry = StudentLayout::frontPage(m_picture.size(), size(), m_referenceWidth);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_picture.isNull())
        painter.drawImage(geometry.pictureRect, m_picture);
    // QRect::bottom is the last row inside, hence +1; with no picture rectangle the widget's full
    // height is the base.
    const int bottom = geometry.pictureRect.isNull() ? height() : geometry.pictureRect.bottom() + 1;

    painter.setFont(frontPageFont(geometry.titlePointSize, true));
    painter.setPen(QColor(0, 0, 160));
    const QFontMetrics titleMetrics = painter.fontMetrics();
    const int titleWidth = titleMetrics.horizontalAdvance(title);
    const int textHeight = titleMetrics.height();
    // The title's box ends 60 pixels above the base; adding the ascent turns its top into the
    // baseline drawText takes.
    painter.drawText(QPoint((m_referenceWidth - titleWidth) / 2, bottom - textHeight - 60 + titleMetrics.ascent()),
                     title);

    painter.setFont(frontPageFont(geometry.creditPointSize, false));
    const QFontMetrics creditMetrics = painter.fontMetrics();
    const int creditTop = bottom - 50;
    // The credits span the title's width from 50 pixels above the base, one text aligned left and
    // one right within it.
    const QRect credits((m_referenceWidth - titleWidth) / 2, creditTop, titleWidth, creditMetrics.height());
    painter.drawText(credits, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Een leeromgeving voor de klas"));
    painter.drawText(credits, Qt::AlignRight | Qt::AlignTop, QStringLiteral("Vrij te gebruiken"));
}

} // namespace Lesloper
