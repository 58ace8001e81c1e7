/*
 * Checks that toDateTimeValue and fromDateTimeValue convert both ways between a moment and a
 * number of days counted from the epoch row's moment. The time of day is the fraction, so noon
 * adds 0.5.
 */
#include "document/datetimevalue.h"
#include "util/testmain.h"

#include <QTest>

using namespace Lesloper;

class TestDateTimeValue : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void conversions_data();
    void conversions();
};

void TestDateTimeValue::conversions_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<double>("value");

    QTest::newRow("epoch") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
    QTest::newRow("default validity") << QDateTime(QDate(2036, 11, 21), QTime(0, 0)) << 50000.0;
    QTest::newRow("noon") << QDateTime(QDate(2024, 3, 1), QTime(12, 0)) << 45352.5;
    // One minute is 1/1440 of a day, since a day has 24 × 60 = 1440 minutes.
    QTest::newRow("a minute") << QDateTime(QDate(2024, 3, 1), QTime(0, 1)) << 45352.0 + 1.0 / 1440;
}

void TestDateTimeValue::conversions()
{
    QFETCH(QDateTime, moment);
    QFETCH(double, value);
    QCOMPARE(toDateTimeValue(moment), value);
    QCOMPARE(fromDateTimeValue(value), moment);
}

LESLOPER_TEST_GUILESS_MAIN(TestDateTimeValue)
#include "tst_datetimevalue.moc"
