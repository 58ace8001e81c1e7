#include "studentview/studentlayout.h"
#include "util/testmain.h"

#include <QTest>

using namespace Lesloper;

Q_DECLARE_METATYPE(Lesloper::HeaderMeasures)

namespace {

// Panel 1000 wide, left picture 188 at 8, middle picture from 8 to 654 (646 wide), right picture 188,
// clock 150; each row switches pictures and the clock on or off.
HeaderMeasures header(bool left, bool middle, bool right, bool clock)
{
    HeaderMeasures measures;
    measures.panelWidth = 1000;
    measures.leftPictureWidth = 188;
    measures.leftPictureVisible = left;
    measures.middlePictureLeft = 8;
    measures.middlePictureWidth = 646;
    measures.middlePictureVisible = middle;
    measures.rightPictureWidth = 188;
    measures.rightPictureVisible = right;
    measures.clockWidth = 150;
    measures.clockVisible = clock;
    return measures;
}

} // namespace

class TestStudentLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerCentres_data();
    void headerCentres();
    void oddWidthsDropTheFraction();
    void rightPictureLeft_data();
    void rightPictureLeft();
    void commentPanelHeight_data();
    void commentPanelHeight();
    void listBackgroundHeight_data();
    void listBackgroundHeight();
    void frontPage_data();
    void frontPage();
};

void TestStudentLayout::headerCentres_data()
{
    QTest::addColumn<HeaderMeasures>("measures");
    QTest::addColumn<int>("afterPictureChange");
    QTest::addColumn<int>("afterResize");

    // With a middle picture: (8 + 646) / 2 + 94 against 646 / 2.
    QTest::newRow("middle picture") << header(true, true, true, true) << 421 << 323;
    // The left picture counts in the picture-change rule even when hidden; the resize rule skips it.
    QTest::newRow("nothing shown") << header(false, false, false, false) << 594 << 500;
    QTest::newRow("left picture only") << header(true, false, false, false) << 594 << 594;
    // Clock: half its width off (500 - 75) against half of what is left ((1000 - 150) / 2).
    QTest::newRow("clock") << header(false, false, false, true) << 519 << 425;
    QTest::newRow("right picture") << header(false, false, true, false) << 500 << 406;
    QTest::newRow("all but middle") << header(true, false, true, true) << 425 << 425;
}

void TestStudentLayout::headerCentres()
{
    QFETCH(HeaderMeasures, measures);
    QFETCH(int, afterPictureChange);
    QFETCH(int, afterResize);
    QCOMPARE(StudentLayout::centreAfterPictureChange(measures), afterPictureChange);
    QCOMPARE(StudentLayout::centreAfterResize(measures), afterResize);
}

void TestStudentLayout::oddWidthsDropTheFraction()
{
    HeaderMeasures measures = header(true, false, true, true);
    measures.panelWidth = 1001;
    measures.leftPictureWidth = 187;
    measures.rightPictureWidth = 189;
    measures.clockWidth = 151;
    // 1001/2 - 151/2 - 189/2 + 187/2 = 500 - 75 - 94 + 93
    QCOMPARE(StudentLayout::centreAfterPictureChange(measures), 424);
    // (1001 - 151)/2 + 93 - 94
    QCOMPARE(StudentLayout::centreAfterResize(measures), 424);
    QCOMPARE(StudentLayout::centredLeft(424, 101), 374);
}

void TestStudentLayout::rightPictureLeft_data()
{
    QTest::addColumn<bool>("clock");
    QTest::addColumn<int>("left");
    QTest::newRow("with clock") << true << 662;
    QTest::newRow("without clock") << false << 812;
}

void TestStudentLayout::rightPictureLeft()
{
    QFETCH(bool, clock);
    QFETCH(int, left);
    QCOMPARE(StudentLayout::rightPictureLeft(header(false, false, true, clock)), left);
}

void TestStudentLayout::commentPanelHeight_data()
{
    QTest::addColumn<int>("documentHeight");
    QTest::addColumn<int>("expected");

    // Title 20, list panel 500 with 40 of titles, top band 49: the document fits while 20 + h + 15 < 460.
    QTest::newRow("short comment fits") << 100 << 135;
    QTest::newRow("just fits") << 424 << 459;
    QTest::newRow("one pixel too tall") << 425 << 431;
    QTest::newRow("much too tall") << 5000 << 431;
    QTest::newRow("empty document") << 0 << 35;
}

void TestStudentLayout::commentPanelHeight()
{
    QFETCH(int, documentHeight);
    QFETCH(int, expected);
    QCOMPARE(StudentLayout::commentPanelHeight(20, documentHeight, 500, 40, 49), expected);
}

void TestStudentLayout::listBackgroundHeight_data()
{
    QTest::addColumn<int>("lastRowBottom");
    QTest::addColumn<int>("expected"); // 0: no strip

    // Panel 400 high with 40 of titles: the strip takes what lies more than 30 pixels below the last row.
    QTest::newRow("few rows") << 100 << 230;
    QTest::newRow("one pixel left") << 329 << 1;
    QTest::newRow("rows within 30 pixels") << 330 << 0;
    QTest::newRow("rows past the bottom") << 900 << 0;
}

void TestStudentLayout::listBackgroundHeight()
{
    QFETCH(int, lastRowBottom);
    QFETCH(int, expected);
    QCOMPARE(StudentLayout::listBackgroundHeight(400, lastRowBottom, 40).value_or(0), expected);
}

void TestStudentLayout::frontPage_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addColumn<int>("titlePoints");
    QTest::addColumn<int>("creditPoints");
    QTest::newRow("800 wide") << 800 << 80 << 10;
    QTest::newRow("400 wide") << 400 << 40 << 5;
    QTest::newRow("1280 wide") << 1280 << 128 << 16;
}

void TestStudentLayout::frontPage()
{
    QFETCH(int, windowWidth);
    QFETCH(int, titlePoints);
    QFETCH(int, creditPoints);
    const FrontPageGeometry geometry = StudentLayout::frontPage(QSize(800, 450), QSize(1000, 700), windowWidth);
    QCOMPARE(geometry.titlePointSize, titlePoints);
    QCOMPARE(geometry.creditPointSize, creditPoints);
    // The picture spans the width at its own proportions and is centred in the height.
    QCOMPARE(geometry.pictureRect, QRect(0, 68, 1000, 563));
}

LESLOPER_TEST_GUILESS_MAIN(TestStudentLayout)
#include "tst_studentlayout.moc"
