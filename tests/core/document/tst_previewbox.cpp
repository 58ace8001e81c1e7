/*
 * Checks previewBox, which places a picture inside the 289 by 305 preview panel: pictures that fit
 * keep their size and are centred, larger ones are scaled by the tighter of the two ratios.
 */
#include "document/previewbox.h"

#include <QTest>

#include "util/testmain.h"

using namespace Lesloper;

// The picture editor's preview panel is 289 by 305 pixels.
class TestPreviewBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitsThePanel_data();
    void fitsThePanel();
};

void TestPreviewBox::fitsThePanel_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QRect>("box");
    // Offsets round down: (289 − 100) / 2 = 94.5 gives 94. A scaled side rounds half to even, so
    // 152.5 becomes 152 and 153.5 becomes 154.
    QTest::newRow("smaller: own size, centred") << QSize(100, 50) << QRect(94, 127, 100, 50);
    QTest::newRow("one pixel smaller each way") << QSize(288, 304) << QRect(0, 0, 288, 304);
    QTest::newRow("empty picture") << QSize(0, 0) << QRect(144, 152, 0, 0);
    QTest::newRow("wide: 152.5 goes to the even 152") << QSize(578, 305) << QRect(0, 76, 289, 152);
    QTest::newRow("wide: 153.5 goes to the even 154") << QSize(578, 307) << QRect(0, 75, 289, 154);
    QTest::newRow("as wide as the panel is scaled") << QSize(289, 100) << QRect(0, 102, 289, 100);
    QTest::newRow("tall: height decides") << QSize(100, 610) << QRect(119, 0, 50, 305);
    QTest::newRow("same proportions: height decides") << QSize(578, 610) << QRect(0, 0, 289, 305);
    QTest::newRow("panel size") << QSize(289, 305) << QRect(0, 0, 289, 305);
    // 4000 by 3000 scales by 289/4000, so the height of 216.75 becomes 217 and (305 − 217) / 2 =
    // 44.
    QTest::newRow("photo: 216.75 rounds up") << QSize(4000, 3000) << QRect(0, 44, 289, 217);
    QTest::newRow("a line as wide as the panel") << QSize(289, 0) << QRect(0, 152, 289, 0);
}

void TestPreviewBox::fitsThePanel()
{
    QFETCH(QSize, picture);
    QFETCH(QRect, box);
    QCOMPARE(previewBox(picture, QSize(289, 305)), box);
}

LESLOPER_TEST_MAIN(TestPreviewBox)
#include "tst_previewbox.moc"
