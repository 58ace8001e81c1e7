#pragma once

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace Lesloper {

// The student view's background: the guide's picture stretched once per resize into one pixmap, which
// every band shows a part of, anchored at the top-left corner of the top band. Painting a band therefore
// never scales.
class BackgroundCanvas
{
public:
    // The decoded background picture, or a null image for the plain blue background.
    void setPicture(const QImage &picture);
    // Renders again only when the size or the picture changed.
    void render(QSize size);
    void setAnchor(QWidget *anchor) { m_anchor = anchor; }

    const QPixmap &pixmap() const { return m_pixmap; }
    QWidget *anchor() const { return m_anchor; }

private:
    QImage m_picture;
    QPixmap m_pixmap;
    bool m_stale = true;
    QPointer<QWidget> m_anchor;
};

// One band of the background (PaintBox1, 2, 4, 5, 6, 7, 8, 10): paints its part of the shared canvas.
class BackgroundBand : public QWidget
{
    Q_OBJECT

public:
    BackgroundBand(const BackgroundCanvas &canvas, const QString &objectName, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {0, 0}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const BackgroundCanvas &m_canvas;
};

} // namespace Lesloper
