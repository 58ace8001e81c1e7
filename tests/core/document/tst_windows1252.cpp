/*
 * Tests the Windows-1252 codec. All 256 byte values must survive a decode and re-encode with the
 * lossy flag cleared. Table rows check ASCII, the euro sign and curly quotes, Latin-1 letters, an
 * undefined byte kept as itself, and characters with no byte, which become '?' and set the flag.
 */
#include "document/windows1252.h"
#include "util/testmain.h"

#include <QTest>

using namespace Lesloper;

class TestWindows1252 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyByteRoundTrips();
    void encode_data();
    void encode();
};

void TestWindows1252::everyByteRoundTrips()
{
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(static_cast<char>(i));
    // The flag starts true, so the test proves that the encoder clears it.
    bool lossy = true;
    QCOMPARE(encodeWindows1252(decodeWindows1252(all), &lossy), all);
    QVERIFY(!lossy);
}

void TestWindows1252::encode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("lossy");

    QTest::newRow("ascii") << QStringLiteral("Item 1") << QByteArray("Item 1") << false;
    QTest::newRow("euro and quotes") << QStringLiteral("\u20AC \u201Cx\u201D") << QByteArray("\x80 \x93x\x94") << false;
    QTest::newRow("latin-1 accents") << QStringLiteral("caf\u00E9") << QByteArray("caf\xE9") << false;
    QTest::newRow("undefined byte kept") << QStringLiteral("\u0081") << QByteArray("\x81") << false;
    QTest::newRow("not representable") << QStringLiteral("a\u4E2Db") << QByteArray("a?b") << true;
    // These rows are longer than eight characters and place the special character after the first
    // eight, inside them, or last.
    QTest::newRow("long, euro after the first eight")
        << QStringLiteral("Hoofdstuk twaalf kost \u20AC 5,-") << QByteArray("Hoofdstuk twaalf kost \x80 5,-") << false;
    QTest::newRow("long, lost inside the first eight")
        << QStringLiteral("ab\u0100defghijklmnop") << QByteArray("ab?defghijklmnop") << true;
    QTest::newRow("long, lost at the very end")
        << QStringLiteral("abcdefghijklmno\u4E2D") << QByteArray("abcdefghijklmno?") << true;
}

void TestWindows1252::encode()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, lossy);
    // The flag starts opposite to the expected value, so the encoder must set it either way.
    bool wasLossy = !lossy;
    QCOMPARE(encodeWindows1252(text, &wasLossy), bytes);
    QCOMPARE(wasLossy, lossy);
    // Decoding is checked only for lossless rows, because '?' cannot give back the original
    // character.
    if (!lossy)
        QCOMPARE(decodeWindows1252(bytes), text);
}

LESLOPER_TEST_GUILESS_MAIN(TestWindows1252)
#include "tst_windows1252.moc"
