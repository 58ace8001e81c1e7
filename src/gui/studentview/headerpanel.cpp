/*
 * Builds and lays out the guide's header panel: three pictures, an analog clock and three text
 * lines, placed by hand. showTexts sets and sizes the lines, toonkop shows the pictures and places
 * the lines, and toonklok sets up the clock. Each ends in placeRightPicture, which puts the clock
 * at the right edge, the right picture where StudentLayout says, and stretches the middle picture
 * over the gap left. Centring reads the line widths showTexts sets, so showTexts must run first.
 */
#include "studentview/headerpanel.h"

#include "document/tstartplanning.h"
#include "widgets/analogclock.h"
#include "widgets/guidestyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace Lesloper {

namespace {

constexpr int inset = 8;
constexpr int pictureWidth = 188;
constexpr int pictureHeight = 111;
constexpr int clockHolderWidth = 150;

QLabel *makePicture(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

} // namespace

HeaderPanel::HeaderPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel7"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(4);
    setAutoFillBackground(true);
    setupPictures();
    setupClock();
    const char *names[] = {"Label18", "Label19", "Label20"};
    for (int i = 0; i < 3; ++i) {
        m_lines[i] = new QLabel(this);
        m_lines[i]->setObjectName(QLatin1String(names[i]));
        m_lines[i]->setAttribute(Qt::WA_TranslucentBackground);
    }
}

void HeaderPanel::setupPictures()
{
    // Created first so the later pictures and lines, stacked above earlier siblings, paint over
    // it.
    m_image2 = makePicture(QStringLiteral("Image2"), this);
    m_image2->setScaledContents(true);
    m_image1 = makePicture(QStringLiteral("Image1"), this);
    m_image1->setGeometry(inset, inset, pictureWidth, pictureHeight);
    m_image3 = makePicture(QStringLiteral("Image3"), this);
    m_image3->resize(pictureWidth, pictureHeight);
}

void HeaderPanel::setupClock()
{
    m_clockHolder = new QWidget(this);
    m_clockHolder->setObjectName(QStringLiteral("Notebook3"));
    // Only a first size; placeRightPicture sets its real place at the panel's right edge.
    m_clockHolder->resize(clockHolderWidth, height());
    auto *layout = new QHBoxLayout(m_clockHolder);
    layout->setContentsMargins(0, inset, inset, inset);
    m_clock = new AnalogClock(m_clockHolder);
    layout->addWidget(m_clock);
}

QSize HeaderPanel::pictureSize(PicturePlace place) const
{
    const QLabel *labels[] = {m_image1, m_image2, m_image3};
    // Indexed left, middle, right, so this relies on PicturePlace converting to 0, 1 and 2 in that
    // order.
    return labels[int(place)]->size();
}

QLabel *HeaderPanel::line(int number) const
{
    // Takes 1 to 3, not 0 to 2.
    return m_lines[number - 1];
}

void HeaderPanel::showTexts(const tstartplanning &guide)
{
    const QString *texts[] = {&guide.line1Text, &guide.line2Text, &guide.line3Text};
    const FontRecord *fonts[] = {&guide.line1Font, &guide.line2Font, &guide.line3Font};
    for (int i = 0; i < 3; ++i) {
        m_lines[i]->setText(*texts[i]);
        applyFont(*m_lines[i], *fonts[i]);
        // Sizing each label to its text gives the width the centring reads.
        m_lines[i]->adjustSize();
    }
}

void HeaderPanel::showPicture(QLabel &label, const QImage &picture, bool emptyWhenMissing)
{
    // A missing picture hides its label; only the left one also drops its old pixmap.
    if (!picture.isNull())
        label.setPixmap(QPixmap::fromImage(picture));
    else if (emptyWhenMissing)
        label.clear();
    label.setVisible(!picture.isNull());
}

void HeaderPanel::toonkop(const tstartplanning &guide)
{
    applyBackground(*this, guide.headerColour);
    showPicture(*m_image1, m_left.update(guide.leftPictureBmp, guide.leftPictureJpeg), true);
    showPicture(*m_image2, m_middle.update(guide.middlePictureBmp, guide.middlePictureJpeg), false);
    showPicture(*m_image3, m_right.update(guide.rightPictureBmp, guide.rightPictureJpeg), false);
    placeRightPicture();
    // Measured after the pictures are shown and placed, since the centre depends on which are
    // visible and where.
    const int centre = StudentLayout::centreAfterPictureChange(measures());
    const qint32 lefts[] = {guide.line1Left, guide.line2Left, guide.line3Left};
    const qint32 tops[] = {guide.line1Top, guide.line2Top, guide.line3Top};
    for (int i = 0; i < 3; ++i) {
        const int left = guide.centerHeaderLines ? StudentLayout::centredLeft(centre, m_lines[i]->width()) : lefts[i];
        m_lines[i]->move(left, tops[i]);
        // Raised so the lines paint above the middle picture stretched under them.
        m_lines[i]->raise();
    }
}

void HeaderPanel::toonklok(const tstartplanning &guide)
{
    m_clock->setBackground(colourFromStored(guide.headerColour, ColourOwner::Guide));
    m_clockHolder->setVisible(guide.showClock);
    m_clock->setHandColours(colourFromStored(guide.hourHandColour, ColourOwner::Guide),
                            colourFromStored(guide.minuteHandColour, ColourOwner::Guide),
                            colourFromStored(guide.secondHandColour, ColourOwner::Guide));
    // The clock's visibility is part of the measures that place the right picture, so placing
    // follows the change.
    placeRightPicture();
}

void HeaderPanel::centreLinesAfterResize(bool centreLines)
{
    if (!centreLines)
        return;
    const int centre = StudentLayout::centreAfterResize(measures());
    for (QLabel *label : m_lines)
        label->move(StudentLayout::centredLeft(centre, label->width()), label->y());
    update();
}

void HeaderPanel::placeRightPicture()
{
    const HeaderMeasures header = measures();
    m_clockHolder->setGeometry(width() - clockHolderWidth, 0, clockHolderWidth, height());
    m_image3->move(StudentLayout::rightPictureLeft(header), inset);
    placeMiddlePicture();
}

void HeaderPanel::placeMiddlePicture()
{
    // isHidden reads the widget's own flag, so this holds before the panel is on screen. The right
    // picture wins over the clock: with width 800, the clock at 650 and the right picture at 450,
    // the middle picture spans 8 to 450, 442 wide.
    int right = width() - inset;
    if (!m_clockHolder->isHidden())
        right = m_clockHolder->x();
    if (!m_image3->isHidden())
        right = m_image3->x();
    // Clamped at 0 so a narrow panel gives an empty picture, not a negative size.
    m_image2->setGeometry(inset, inset, qMax(0, right - inset), qMax(0, height() - 2 * inset));
}

HeaderMeasures HeaderPanel::measures() const
{
    HeaderMeasures header;
    header.panelWidth = width();
    header.leftPictureWidth = m_image1->width();
    header.leftPictureVisible = !m_image1->isHidden();
    header.middlePictureLeft = m_image2->x();
    header.middlePictureWidth = m_image2->width();
    header.middlePictureVisible = !m_image2->isHidden();
    header.rightPictureWidth = m_image3->width();
    header.rightPictureVisible = !m_image3->isHidden();
    header.clockWidth = m_clockHolder->width();
    header.clockVisible = !m_clockHolder->isHidden();
    return header;
}

void HeaderPanel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // Every resize places the clock and the right and middle pictures again; the lines are centred
    // separately by centreLinesAfterResize.
    placeRightPicture();
}

} // namespace Lesloper
