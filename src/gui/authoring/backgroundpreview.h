#pragma once

#include "document/guidelook.h"

#include <QImage>
#include <QWidget>

namespace Lesloper {

// The small preview of a background picture (PaintBox1 of "Titels en Vormgeving"): the picture stretched
// over the whole box, or blue when there is none, as the student view's background shows it.
class BackgroundPreview : public QWidget
{
    Q_OBJECT

public:
    explicit BackgroundPreview(QWidget *parent = nullptr);

    void setPicture(const PlacePicture &picture);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

} // namespace Lesloper
