#pragma once

#include <QImage>
#include <QWidget>

namespace Lesloper {

// The front page (PaintBox9), shown at start-up when there is no guide to show: the front-page picture
// across the width with the program's name below it. The title scales with the window's width.
class FrontPage : public QWidget
{
    Q_OBJECT

public:
    explicit FrontPage(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    // The width the title's size follows: the main window's client width.
    void setReferenceWidth(int width) { m_referenceWidth = width; }

    // The front-page picture the program ships, made in code.
    static QImage builtInPicture();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    int m_referenceWidth = 800;
};

} // namespace Lesloper
