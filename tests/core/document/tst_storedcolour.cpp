/*
 * Checks colourFromStored, which turns a colour value stored in a guide or document into a QColor.
 * Plain values keep red in the lowest byte with green and blue above it, so 0xFF0000 is blue.
 * System colours follow the application palette when a guide owns them and a fixed scheme when a
 * document does.
 */
#include "document/storedcolour.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

#include "util/testmain.h"

using namespace Lesloper;

class TestStoredColour : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void colours_data();
    void colours();
};

// Roles in colours no theme uses, so that a palette colour cannot pass for a fixed one.
void TestStoredColour::initTestCase()
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Window, QColor(10, 11, 12));
    QGuiApplication::setPalette(palette);
}

void TestStoredColour::colours_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<ColourOwner>("owner");
    QTest::addColumn<QColor>("colour"); // invalid: no colour
    const auto guide = ColourOwner::Guide;
    const auto document = ColourOwner::Document;
    QTest::newRow("blue, guide") << qint64(0xFF0000) << guide << QColor(0, 0, 0xFF);
    QTest::newRow("list colour, document") << qint64(0xDFFEFF) << document << QColor(0xFF, 0xFE, 0xDF);
    // With the palette from initTestCase, a guide's window colour comes from Base, window text
    // from Text, button face from Button, and a system colour without its own role from Window.
    QTest::newRow("clWindow, guide") << qint64(qint32(0x80000005)) << guide << QColor(1, 2, 3);
    QTest::newRow("clWindow, document") << qint64(qint32(0x80000005)) << document << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("clWindowText newer, guide") << TColor::WindowText << guide << QColor(4, 5, 6);
    QTest::newRow("clWindowText newer, document") << TColor::WindowText << document << QColor(0, 0, 0);
    QTest::newRow("clBtnFace, guide") << qint64(qint32(0x8000000F)) << guide << QColor(7, 8, 9);
    QTest::newRow("clBtnFace, document") << qint64(qint32(0x8000000F)) << document << QColor(0xF0, 0xF0, 0xF0);
    QTest::newRow("clHighlight, document") << qint64(qint32(0xFF00000D)) << document << QColor(0x00, 0x78, 0xD7);
    QTest::newRow("unlisted system colour, guide") << qint64(qint32(0x80000001)) << guide << QColor(10, 11, 12);
    QTest::newRow("index past the scheme, document") << qint64(qint32(0x800000FF)) << document << QColor(0, 0, 0);
    // None and Default mean no colour in a document, an invalid QColor, but None in a guide gives
    // white.
    QTest::newRow("none, document") << TColor::None << document << QColor();
    QTest::newRow("default, document") << TColor::Default << document << QColor();
    QTest::newRow("none, guide") << TColor::None << guide << QColor(0xFF, 0xFF, 0xFF);
    // A high byte that marks no system colour is ignored, leaving 0x78, 0x56 and 0x34 as red,
    // green and blue.
    QTest::newRow("other high byte") << qint64(0x12345678) << document << QColor(0x78, 0x56, 0x34);
}

void TestStoredColour::colours()
{
    QFETCH(qint64, value);
    QFETCH(ColourOwner, owner);
    QTEST(colourFromStored(value, owner), "colour");
}

LESLOPER_TEST_MAIN(TestStoredColour)
#include "tst_storedcolour.moc"
