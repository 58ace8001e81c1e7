#pragma once

#include "document/guidelook.h"
#include "studentview/studentlayout.h"
#include "widgets/guidestyle.h"

#include <QFrame>

class QLabel;

namespace Lesloper {

class AnalogClock;
class tstartplanning;

// The coloured header above both pages (Panel7): the three freely placed lines, the left, middle and right
// pictures and the clock. It shows what the guide says; the guide is not kept.
class HeaderPanel : public QFrame
{
    Q_OBJECT

public:
    explicit HeaderPanel(QWidget *parent = nullptr);

    void showTexts(const tstartplanning &guide);
    // Colour, pictures and line positions; centred lines use the rule for a picture change.
    void toonkop(const tstartplanning &guide);
    void toonklok(const tstartplanning &guide);
    // The resize rule for centred lines, then the right picture's place.
    void centreLinesAfterResize(bool centreLines);
    void placeRightPicture();

    HeaderMeasures measures() const;
    QLabel *line(int number) const;
    // The size of the left, middle or right picture's place.
    QSize pictureSize(PicturePlace place) const;
    AnalogClock *clock() const { return m_clock; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupPictures();
    void setupClock();
    void placeMiddlePicture();
    static void showPicture(QLabel &label, const QImage &picture, bool emptyWhenMissing);

    QLabel *m_image1;
    QLabel *m_image2;
    QLabel *m_image3;
    QWidget *m_clockHolder;
    AnalogClock *m_clock;
    QLabel *m_lines[3];
    DecodedPicture m_left;
    DecodedPicture m_middle;
    DecodedPicture m_right;
};

} // namespace Lesloper
