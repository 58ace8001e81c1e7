/*
 * Data-driven Qt tests for StreamReader and StreamWriter. Reader cases build input with GuideBytes
 * or literal bytes, then check the decoded value, the reader's position and its error flag
 * together. Writer cases render output through the written helper and compare it byte for byte
 * with what GuideBytes or a literal gives. The reader cases cover length-prefixed Windows-1252
 * text, font records, bitmaps, JPEG payloads, sticky errors and copied blocks. The writer cases
 * cover exact bytes, position tracking, the list of lossy fields and a device that fails.
 */
#include "document/streamreader.h"
#include "document/streamwriter.h"
#include "util/failingdevice.h"
#include "util/guidebytes.h"
#include "util/testmain.h"

#include <QBuffer>
#include <QTest>

using namespace Lesloper;
using namespace Qt::Literals::StringLiterals;

class TestStreamEncodings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readText_data();
    void readText();
    void textsInARow_data();
    void textsInARow();
    void fontStyleAndPitch_data();
    void fontStyleAndPitch();
    void bitmapStructure_data();
    void bitmapStructure();
    void jpegCount_data();
    void jpegCount();
    void errorIsSticky();
    void blocksOutliveAndDetachFromTheData();
    void writtenBytes_data();
    void writtenBytes();
    void writerTracksPositionAndLossyFields();
    void failingDeviceIsReported();
};

namespace {

// Runs write against a StreamWriter over a QBuffer that writes straight into bytes, and calls
// finish before returning so that buffered output has reached bytes. The writer and buffer are
// gone by the time the array is returned, but the array itself lives on.
QByteArray written(const std::function<void(StreamWriter &)> &write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    StreamWriter out(buffer);
    write(out);
    out.finish();
    return bytes;
}

} // namespace

void TestStreamEncodings::readText_data()
{
    // Each row gives the input, the text expected, the reader position after the read and whether
    // the error flag must be set. Checking the position catches a reader that returns the right
    // text but consumes the wrong number of bytes.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<bool>("error");

    // A zero count consumes only the 4-byte int32 prefix and leaves "next" unread.
    QTest::newRow("empty") << GuideBytes().int32(0).raw("next").bytes() << QString() << qint64(4) << false;
    // A negative count is taken as empty text without an error, so the position stops at 4 and the
    // five letters after it stay unread.
    QTest::newRow("negative count reads nothing more")
        << GuideBytes().int32(-5).raw("abcde").bytes() << QString() << qint64(4) << false;
    // Count 4 plus 4 text bytes gives position 8; 0x80 must become the euro sign and 0xE9 must
    // become é.
    QTest::newRow("windows-1252") << GuideBytes().int32(4).raw("\x80 \xE9!").bytes() << QStringLiteral("\u20AC \u00E9!")
                                  << qint64(8) << false;
    // Six bytes are declared but only three follow, so the read fails with empty text and the
    // position stays just after the count.
    QTest::newRow("count beyond the end") << GuideBytes().int32(6).raw("abc").bytes() << QString() << qint64(4) << true;
    // 0x7FFFFFFF is the largest positive int32 and far exceeds the 3 bytes present; it must fail
    // the same way as any other overrun.
    QTest::newRow("huge count") << GuideBytes().int32(0x7FFFFFFF).raw("abc").bytes() << QString() << qint64(4) << true;
    // Two bytes cannot hold the int32 count, so nothing is consumed and the position stays at 0.
    QTest::newRow("short count") << QByteArray("\x01\x00", 2) << QString() << qint64(0) << true;
}

void TestStreamEncodings::readText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(qint64, consumed);
    QFETCH(bool, error);
    StreamReader in(bytes);
    QCOMPARE(in.readText(), text);
    QCOMPARE(in.position(), consumed);
    QCOMPARE(in.hasError(), error);
}

void TestStreamEncodings::textsInARow_data()
{
    QTest::addColumn<QStringList>("texts");

    const QString cafe = QStringLiteral("caf\u00E9.ini");
    const QString longName = QString(300, u'x');
    // Rows repeat a name, swap names of equal length, drop a final letter or change case, so each
    // text must be decoded from its own bytes and not taken from an earlier one.
    QTest::newRow("the same name again") << QStringList{u"a.ini"_s, u"a.ini"_s, QString(), u"a.ini"_s};
    QTest::newRow("names of one length") << QStringList{u"a.ini"_s, u"b.ini"_s, u"a.ini"_s, u"b.ini"_s};
    QTest::newRow("a name and its prefix") << QStringList{u"data\\x.dat"_s, u"data\\x.da"_s, u"data\\x.dat"_s};
    QTest::newRow("letter case") << QStringList{u"A.INI"_s, u"a.ini"_s, u"A.INI"_s};
    QTest::newRow("windows-1252") << QStringList{cafe, u"cafe.ini"_s, cafe};
    // The 300-character name is longer than 255, and the repeat after a one-letter-shorter name
    // checks lengths in that range.
    QTest::newRow("long names") << QStringList{longName, longName, longName.left(299), longName};
}

// Writes every text back to back and reads the same count back; atEnd then proves that no read
// took too few or too many bytes.
void TestStreamEncodings::textsInARow()
{
    QFETCH(QStringList, texts);
    GuideBytes bytes;
    for (const QString &text : texts)
        bytes.text(text);
    StreamReader in(bytes.bytes());
    QStringList read;
    for (qsizetype i = 0; i < texts.size(); ++i)
        read << in.readText();
    QCOMPARE(read, texts);
    QVERIFY(in.atEnd());
    QVERIFY(!in.hasError());
}

void TestStreamEncodings::fontStyleAndPitch_data()
{
    QTest::addColumn<qint32>("storedStyle");
    QTest::addColumn<qint32>("storedPitch");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<qint32>("pitch");

    // Style 5 has bits 1 and 4 set and must give bold plus underline; style 2 must give italic
    // only.
    QTest::newRow("bold and underlined") << 5 << 0 << true << false << true << 0;
    // Style 16 sets a bit outside the four flags checked here; it must be ignored and set none of
    // them.
    QTest::newRow("unknown style bit") << 16 << 1 << false << false << false << 1;
    // 0x7A02 must come back as pitch 2, so only the low byte (0x02) is kept.
    QTest::newRow("pitch in the low byte") << 2 << 0x7A02 << false << true << false << 2;
}

void TestStreamEncodings::fontStyleAndPitch()
{
    QFETCH(qint32, storedStyle);
    QFETCH(qint32, storedPitch);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(qint32, pitch);
    // The record order is the name as counted text, then four int32 values: style, height, pitch
    // and colour, which the assertions below check in turn.
    StreamReader in(GuideBytes()
                        .text(QStringLiteral("Arial"))
                        .int32(storedStyle)
                        .int32(-16)
                        .int32(storedPitch)
                        .int32(0x00FF00)
                        .bytes());
    const FontRecord font = in.readFont();
    QVERIFY(!in.hasError());
    QCOMPARE(font.name, QStringLiteral("Arial"));
    QCOMPARE(font.isBold(), bold);
    QCOMPARE(font.isItalic(), italic);
    QCOMPARE(font.isUnderline(), underline);
    QVERIFY(!font.isStrikeOut());
    QCOMPARE(font.height, -16);
    QCOMPARE(font.pitch, pitch);
    QCOMPARE(font.colour, 0x00FF00);
}

void TestStreamEncodings::bitmapStructure_data()
{
    QTest::addColumn<QByteArray>("bitmap");
    QTest::addColumn<bool>("valid");

    // The valid case is a small bitmap from tinyBitmap; each broken case below changes or cuts one
    // part of it.
    const QByteArray good = tinyBitmap(3, 2);
    QTest::newRow("valid") << good << true;
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    QTest::newRow("no BM") << wrongMagic << false;
    // The declared total of 20 bytes is smaller than the pixel offset of 54 that the same header
    // gives.
    QTest::newRow("size below the headers")
        << GuideBytes().raw("BM").int32(20).int32(0).int32(54).int32(40).raw(QByteArray(40, '\0')).bytes() << false;
    // An info-header size of 4 is too small to be accepted, even though the total size field
    // matches the bytes present.
    QTest::newRow("info header too small")
        << GuideBytes().raw("BM").int32(30).int32(0).int32(54).int32(4).raw(QByteArray(20, '\0')).bytes() << false;
    // Cutting 5 bytes and then appending the 4-byte tail leaves the data one byte short of its
    // declared size, so the reader cannot make up the gap from the tail.
    QTest::newRow("size beyond the end") << good.left(good.size() - 5) << false; // the tail is 4 bytes
    QTest::newRow("headers cut off") << good.left(10) << false;
}

void TestStreamEncodings::bitmapStructure()
{
    QFETCH(QByteArray, bitmap);
    QFETCH(bool, valid);
    // A true presence flag comes before the bitmap and "tail" comes after it; remaining() == 4
    // shows that the reader stopped at the declared size and did not read to the end of the
    // stream.
    StreamReader in(GuideBytes().boolean(true).raw(bitmap).raw("tail").bytes());
    const std::optional<QByteArray> read = in.readOptionalBitmap();
    QCOMPARE(!in.hasError(), valid);
    if (valid) {
        QCOMPARE(read.value(), bitmap);
        QCOMPARE(in.remaining(), qint64(4)); // exactly the one image is consumed
    }
}

void TestStreamEncodings::jpegCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("error");

    const QByteArray jpeg = fakeJpeg();
    // In counted rows an int32 length comes before the data, and the trailing "x" must stay
    // unread; the uncounted row takes everything after the presence flag.
    QTest::newRow("counted") << GuideBytes().boolean(true).block(jpeg).raw("x").bytes() << true << jpeg << false;
    QTest::newRow("uncounted takes the rest") << GuideBytes().boolean(true).raw(jpeg).bytes() << false << jpeg << false;
    // A length of -1, or one byte more than is present, must set the error.
    QTest::newRow("negative count") << GuideBytes().boolean(true).int32(-1).raw(jpeg).bytes() << true << QByteArray()
                                    << true;
    QTest::newRow("count beyond the end")
        << GuideBytes().boolean(true).int32(jpeg.size() + 1).raw(jpeg).bytes() << true << QByteArray() << true;
}

void TestStreamEncodings::jpegCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, counted);
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, error);
    StreamReader in(bytes);
    // counted chooses between reading an explicit length and taking the rest of the stream; the
    // data is compared only when no error is expected.
    const std::optional<QByteArray> read = in.readOptionalJpeg(counted);
    QCOMPARE(in.hasError(), error);
    if (!error)
        QCOMPARE(read.value(), jpeg);
}

void TestStreamEncodings::errorIsSticky()
{
    // The input is 4 + 4 + 3 = 11 bytes, so reading 9 leaves 2 bytes, too few for an int32, and
    // the error is set.
    StreamReader in(GuideBytes().int32(7).int32(99).raw("abc").bytes());
    in.readBytes(9);
    QVERIFY(!in.hasError());
    in.readInt32();
    QVERIFY(in.hasError());
    // Once the error is set, later reads return defaults and must not move the position at all.
    const qint64 position = in.position();
    QCOMPARE(in.readBool(), false);
    QCOMPARE(in.readText(), QString());
    QCOMPARE(in.position(), position);
}

void TestStreamEncodings::blocksOutliveAndDetachFromTheData()
{
    QByteArray first, second;
    {
        QByteArray data = GuideBytes().block("eerste").block("tweede").bytes();
        StreamReader in(data);
        first = in.loadBlock();
        second = in.loadBlock();
        // Overwriting the source after reading checks that each block holds its own copy of its
        // bytes.
        data.fill('#'); // the caller's buffer changes; what was read must not
    }
    // Appending to the first block and changing the second block's first byte check that the two
    // blocks share no storage with each other.
    first.append("!!"); // must not run into the second block
    second[0] = 'T';
    QCOMPARE(first, QByteArray("eerste!!"));
    QCOMPARE(second, QByteArray("Tweede"));
}

void TestStreamEncodings::writtenBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");

    // An empty text is written as a zero int32 count and nothing more.
    QTest::newRow("empty text") << written([](StreamWriter &out) { out.writeText(QString(), "caption"); })
                                << QByteArray(4, '\0');
    // An absent optional block is a single zero byte; an empty one is flag 1 followed by a zero
    // int32 length, 5 bytes in all.
    QTest::newRow("no comment") << written([](StreamWriter &out) { out.writeOptionalBlock(std::nullopt); })
                                << QByteArray(1, '\0');
    QTest::newRow("empty comment") << written([](StreamWriter &out) { out.writeOptionalBlock(QByteArray()); })
                                   << QByteArray("\x01\x00\x00\x00\x00", 5);
    QTest::newRow("bool true") << written([](StreamWriter &out) { out.writeBool(true); }) << QByteArray("\x01");
    QTest::newRow("date-time") << written([](StreamWriter &out) { out.writeDateTime(50000.0); })
                               << GuideBytes().dateTime(50000.0).bytes();
    // A 12-point bold Arial is expected as style 1, height -16, pitch 0 and colour clWindowText,
    // following the layout that readFont takes apart above.
    QTest::newRow("font") << written([](StreamWriter &out) {
        out.writeFont(FontRecord::fromPoints(QStringLiteral("Arial"), 12, FontRecord::Bold), "font");
    }) << GuideBytes().text(QStringLiteral("Arial")).int32(1).int32(-16).int32(0).int32(clWindowText).bytes();
}

void TestStreamEncodings::writtenBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    // The arrays are compared as spaced hex so that a failure prints the differing bytes readably.
    QCOMPARE(bytes.toHex(' '), expected.toHex(' '));
}

void TestStreamEncodings::writerTracksPositionAndLossyFields()
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    StreamWriter out(buffer);
    const QByteArray large(200 * 1024, 'x'); // bypasses the buffer, must keep the order
    const QString owner = QStringLiteral("Kaart");
    // setOwner supplies the item name that appears in the lossy-field messages checked at the end.
    out.setOwner(&owner);
    out.writeText(QStringLiteral("caf\u00E9 \u4E2D"), "caption");
    out.saveBlock(large);
    out.writeText(QStringLiteral("\u4E2D"), "caption");
    out.writeText(QStringLiteral("\u0100"), "mapFile");
    // The expected position is the 6-byte "café 中", the large block and two one-character texts,
    // each with a 4-byte count; the position is already full before finish.
    QCOMPARE(out.position(), qint64(4 + 6 + 4 + large.size() + 4 + 1 + 4 + 1));
    QVERIFY(out.finish());
    QCOMPARE(bytes.size(), out.position());
    // The text starts after its 4-byte count; 中 has no Windows-1252 byte and is written as '?'.
    QCOMPARE(bytes.mid(4, 6), QByteArray("caf\xE9 ?"));
    // The block data starts at 14 = 4 + 6 + 4, after the first text and the block's own length.
    QCOMPARE(bytes.mid(14, large.size()), large);
    // Three writes lose characters but only two messages are expected: the two "caption" writes
    // are reported once, and "mapFile" has its own wording.
    QCOMPARE(out.lossyFields(), QStringList({QStringLiteral("de naam van item \"Kaart\""),
                                             QStringLiteral("een bestandsnaam of tekst van item \"Kaart\"")}));
}

void TestStreamEncodings::failingDeviceIsReported()
{
    FailingDevice device;
    // The single int32 write is not checked; the failure must be reported by finish returning
    // false.
    StreamWriter out(device);
    out.writeInt32(1);
    QVERIFY(!out.finish());
}

LESLOPER_TEST_GUILESS_MAIN(TestStreamEncodings)
#include "tst_streamencodings.moc"
