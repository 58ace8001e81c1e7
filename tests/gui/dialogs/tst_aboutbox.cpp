/*
 * Checks that the about box has exactly one picture label, at least 64 pixels wide, and that every
 * other label has text.
 */
#include "dialogs/aboutbox.h"

#include <QLabel>
#include <QTest>

#include "util/testmain.h"

using namespace Lesloper;

class TestAboutBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheProgramIconAndNoEmptyLines();
};

void TestAboutBox::showsTheProgramIconAndNoEmptyLines()
{
    TAboutBox about;
    int pictures = 0;
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        // A label with a pixmap counts as the picture; any other must carry text.
        if (!label->pixmap().isNull()) {
            ++pictures;
            QVERIFY(label->pixmap().width() >= 64);
        } else {
            QVERIFY2(!label->text().isEmpty(), "an empty line takes room in the panel");
        }
    }
    QCOMPARE(pictures, 1);
}

LESLOPER_TEST_MAIN(TestAboutBox)
#include "tst_aboutbox.moc"
