/*
 * Table-driven test of qtFileFilter. It turns a '|'-separated list of description and pattern
 * pairs into Qt's "Description (patterns)" entries joined by ";;", adding each pattern in its
 * other letter case.
 */
#include "util/testmain.h"
#include "widgets/filefilter.h"

#include <QTest>

using namespace Lesloper;

class TestFileFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void converts_data();
    void converts();
};

void TestFileFilter::converts_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("qtForm");
    // An empty filter becomes the single all-files entry.
    QTest::newRow("empty is all files") << ""
                                        << "* (*)";
    // Each pattern keeps its own case first and then gets the other case: *.TXS yields *.TXS
    // *.txs, and *.map yields *.map *.MAP.
    QTest::newRow("pairs, both letter cases") << "Tellix(*.TXS)|*.TXS|Kaart(*.map)|*.map"
                                              << "Tellix(*.TXS) (*.TXS *.txs);;Kaart(*.map) (*.map *.MAP)";
    QTest::newRow("several patterns") << "Word|*.doc;*.rtf"
                                      << "Word (*.doc *.DOC *.rtf *.RTF)";
    // With no '|', the whole text is both the description and the pattern, listed as given, in
    // lower case and in upper case.
    QTest::newRow("lone pattern") << "Ideon.exe"
                                  << "Ideon.exe (Ideon.exe ideon.exe IDEON.EXE)";
    // Three parts leave "b" without a pattern, so only the a pair survives.
    QTest::newRow("dangling description dropped") << "a|*.a|b"
                                                  << "a (*.a *.A)";
}

void TestFileFilter::converts()
{
    QFETCH(QString, filter);
    QTEST(qtFileFilter(filter), "qtForm");
}

LESLOPER_TEST_GUILESS_MAIN(TestFileFilter)
#include "tst_filefilter.moc"
