/*
 * Checks two plain pieces of the student list's behaviour: when hovering shows the start cursor
 * and which hint goes with that decision, and the guard that lets comment hyperlinks open at most
 * once per second. Each case fills a HoverInput by hand, or gives HyperlinkGuard a clock lambda
 * that reads a local QDateTime by reference. Moving that variable forward or back is the only way
 * time passes, and no widgets are made.
 */
#include "document/tstarter.h"
#include "mainwindow/studentinteraction.h"
#include "util/testmain.h"

#include <QTest>

using namespace Lesloper;

class TestStudentInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startCursor_data();
    void startCursor();
    void hyperlinkGuard_data();
    void hyperlinkGuard();
    void refusedJumpKeepsTheLastMoment();
};

void TestStudentInteraction::startCursor_data()
{
    QTest::addColumn<bool>("onItem");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("x");
    QTest::addColumn<bool>("stripVisible");
    QTest::addColumn<bool>("expected");

    // A list 300 wide with a 17 pixel scroll bar; the row's text starts at 40.
    QTest::newRow("program item") << true << int(kindStatistics) << 100 << false << true;
    QTest::newRow("Einde") << true << int(kindEnd) << 100 << false << true;
    // The kind is checked with the position: at x 100 kindStatistics and kindEnd rows count as
    // startable, and a kindNone row does not.
    QTest::newRow("information item") << true << int(kindNone) << 100 << false << false;
    QTest::newRow("no item") << false << int(kindMedia) << 100 << false << false;
    // x must lie strictly right of textLeft, so 40 itself and 20 over the indent both give the
    // plain cursor.
    QTest::newRow("on the text's left edge") << true << int(kindMedia) << 40 << false << false;
    QTest::newRow("over the indent") << true << int(kindMedia) << 20 << false << false;
    // With listWidth 300 and scrollBarWidth 17 the cut-off falls between 267 and 268. A visible
    // background strip removes it, so 290 still starts.
    QTest::newRow("last pixel before the margin") << true << int(kindMedia) << 267 << false << true;
    QTest::newRow("in the scroll bar margin") << true << int(kindMedia) << 268 << false << false;
    QTest::newRow("margin while the strip shows") << true << int(kindMedia) << 290 << true << true;
}

void TestStudentInteraction::startCursor()
{
    QFETCH(bool, onItem);
    QFETCH(int, kind);
    QFETCH(int, x);
    QFETCH(bool, stripVisible);
    QFETCH(bool, expected);
    HoverInput hover;
    hover.onItem = onItem;
    hover.kind = kind;
    hover.x = x;
    hover.textLeft = 40;
    hover.backgroundStripVisible = stripVisible;
    hover.listWidth = 300;
    hover.scrollBarWidth = 17;
    QCOMPARE(showsStartCursor(hover), expected);
    // hoverHint takes the cursor decision, so each row also checks that a start cursor pairs with
    // the start hint and a plain cursor with the information hint.
    QCOMPARE(hoverHint(expected), expected ? QStringLiteral("Dubbelklikken om item te starten")
                                           : QStringLiteral("Dit item geeft informatie"));
}

void TestStudentInteraction::hyperlinkGuard_data()
{
    QTest::addColumn<qint64>("secondJumpAfterMs");
    QTest::addColumn<bool>("secondOpens");
    // A second allow() less than 1000 ms after the last opened link is refused, and exactly 1000
    // ms is allowed.
    QTest::newRow("double-click") << qint64(200) << false;
    QTest::newRow("just under a second") << qint64(999) << false;
    QTest::newRow("one second") << qint64(1000) << true;
    QTest::newRow("later") << qint64(5000) << true;
    // The distance counts both ways: a clock turned back 500 ms still refuses, and one turned back
    // 3000 ms opens again.
    QTest::newRow("clock set back a little") << qint64(-500) << false;
    QTest::newRow("clock set back far") << qint64(-3000) << true;
}

void TestStudentInteraction::hyperlinkGuard()
{
    QFETCH(qint64, secondJumpAfterMs);
    QFETCH(bool, secondOpens);
    QDateTime now(QDate(2026, 3, 2), QTime(10, 0));
    // The lambda is called on each allow(), so later changes to now are seen by the guard.
    HyperlinkGuard guard([&now] { return now; });
    QVERIFY(guard.allow());
    now = now.addMSecs(secondJumpAfterMs);
    QCOMPARE(guard.allow(), secondOpens);
}

void TestStudentInteraction::refusedJumpKeepsTheLastMoment()
{
    QDateTime now(QDate(2026, 3, 2), QTime(10, 0));
    HyperlinkGuard guard([&now] { return now; });
    QVERIFY(guard.allow());
    now = now.addMSecs(600);
    QVERIFY(!guard.allow());
    // Measured from the opened link, not from the refused click.
    now = now.addMSecs(400);
    // 600 plus 400 makes 1000 ms since the first link, so this is allowed. Had the refused call at
    // 600 reset the moment, only 400 ms would have passed and this would be refused.
    QVERIFY(guard.allow());
}

LESLOPER_TEST_GUILESS_MAIN(TestStudentInteraction)
#include "tst_studentinteraction.moc"
