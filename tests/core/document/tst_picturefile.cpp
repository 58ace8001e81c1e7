/*
 * Checks readPictureFile, which turns a file on disk into a guide picture that holds either the
 * original JPEG bytes or a bitmap. Each test builds an image in memory with sample and encodes it
 * with encoded. It writes the bytes under a misleading name with write, reads them back and checks
 * which of the two fields is set; decoded then opens a stored bitmap so its size and pixels can be
 * compared. Any failure must leave the picture empty and put the file's path in the error text.
 */
#include "document/picturefile.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "util/testfiles.h"
#include "util/testmain.h"

using namespace Lesloper;
using namespace Qt::StringLiterals;

// How a picture file becomes a guide's picture: by its content, whatever its name.
class TestPictureFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void jpegKeepsItsBytes();
    void bitmapKeepsItsBytes();
    void bitmapWithAWrongLengthIsWrittenAfresh();
    void otherFormatsBecome24BitBitmaps_data();
    void otherFormatsBecome24BitBitmaps();
    void svgAtItsNaturalSize();
    void tooLargeIsRefusedUnread();
    void unreadableFilesAreNamed_data();
    void unreadableFilesAreNamed();

private:
    // Creates the file in the temporary folder and returns its path even when writing fails, so
    // the read that follows reports the problem; QVERIFY cannot be used here because it returns
    // without a value.
    QString write(const QString &name, const QByteArray &bytes);
    static QByteArray encoded(const QImage &image, const char *format);
    // Decodes as BMP only, so a stored value that is not a bitmap gives a null image and fails the
    // size and pixel comparisons.
    static QImage decoded(const QByteArray &bytes);

    QTemporaryDir m_dir;
};

QString TestPictureFile::write(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    if (!writeFileBytes(path, bytes))
        qWarning("could not write %s", qPrintable(path));
    return path;
}

QByteArray TestPictureFile::encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage TestPictureFile::decoded(const QByteArray &bytes)
{
    return QImage::fromData(bytes, "BMP");
}

// The transparent pixel at (0, 0) shows how transparency is flattened, while every other pixel has
// the colour that (5, 5) is compared with.
static QImage sample(QSize size = QSize(30, 20))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(QColor(200, 40, 10));
    image.setPixelColor(0, 0, Qt::transparent);
    return image;
}

void TestPictureFile::jpegKeepsItsBytes()
{
    const QByteArray jpeg = encoded(sample(), "JPEG");
    const PictureFileResult result = readPictureFile(write(u"foto.bmp"_s, jpeg));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.picture.jpeg, jpeg);
    QVERIFY(!result.picture.bitmap);
}

void TestPictureFile::bitmapKeepsItsBytes()
{
    // An 8-bit indexed bitmap with a correct header is kept byte for byte rather than rewritten as
    // 24-bit.
    const QByteArray bmp = encoded(sample().convertToFormat(QImage::Format_Indexed8), "BMP");
    const PictureFileResult result = readPictureFile(write(u"tekening.jpg"_s, bmp));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.picture.bitmap, bmp);
    QVERIFY(!result.picture.jpeg);
}

// A guide reader finds the end of a bitmap through the length in its header.
void TestPictureFile::bitmapWithAWrongLengthIsWrittenAfresh()
{
    QByteArray bmp = encoded(sample().convertToFormat(QImage::Format_RGB32), "BMP");
    // Offset 2 of a BMP file header holds the file length; writing 0 there makes it disagree with
    // the real size.
    qToLittleEndian<quint32>(0, bmp.data() + 2);
    const PictureFileResult result = readPictureFile(write(u"oud.bmp"_s, bmp));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(result.picture.bitmap);
    const QByteArray stored = *result.picture.bitmap;
    // After rewriting, the header length equals the stored byte count, and the pixels still decode
    // to the sample colour.
    QCOMPARE(qFromLittleEndian<quint32>(stored.constData() + 2), quint32(stored.size()));
    QCOMPARE(decoded(stored).pixelColor(5, 5), QColor(200, 40, 10));
}

void TestPictureFile::otherFormatsBecome24BitBitmaps_data()
{
    QTest::addColumn<QByteArray>("format");
    for (const char *format : {"PNG", "WEBP", "TIFF"})
        QTest::newRow(format) << QByteArray(format);
}

// Transparent parts turn white.
void TestPictureFile::otherFormatsBecome24BitBitmaps()
{
    QFETCH(QByteArray, format);
    const PictureFileResult result = readPictureFile(write(u"plaatje.jpg"_s, encoded(sample(), format.constData())));
    QVERIFY2(result.ok(), qPrintable(result.error));
    QVERIFY(!result.picture.jpeg);
    QVERIFY(result.picture.bitmap);
    const QByteArray bmp = *result.picture.bitmap;
    // Offset 28 of a BMP with a 40-byte info header holds the bits per pixel.
    QCOMPARE(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(24));
    const QImage image = decoded(bmp);
    QCOMPARE(image.size(), QSize(30, 20));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
    if (format != "WEBP") // lossy
        QCOMPARE(image.pixelColor(5, 5), QColor(200, 40, 10));
}

void TestPictureFile::svgAtItsNaturalSize()
{
    // The width and height attributes, 120 by 80, set the bitmap size, and the blue rectangle
    // covers all of it, so the centre pixel must be blue.
    const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">
        <rect x="0" y="0" width="120" height="80" fill="#0000ff"/></svg>)";
    const PictureFileResult result = readPictureFile(write(u"logo.svg"_s, svg));
    QVERIFY2(result.ok(), qPrintable(result.error));
    // value_or gives an empty array when no bitmap came back, which decodes to a null image and
    // fails the size check instead of dereferencing nothing.
    const QImage image = decoded(result.picture.bitmap.value_or(QByteArray()));
    QCOMPARE(image.size(), QSize(120, 80));
    QCOMPARE(image.pixelColor(60, 40), QColor(Qt::blue));
}

// Only the header of this bitmap exists: decoding it would fail, or take 256 MB.
void TestPictureFile::tooLargeIsRefusedUnread()
{
    QByteArray header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    // The length field claims 54 header bytes plus 8001 × 8000 pixels at 3 bytes each, while the
    // file is only 54 bytes long.
    qToLittleEndian<quint32>(54 + 8001 * 8000 * 3, header.data() + 2);
    qToLittleEndian<quint32>(54, header.data() + 10);
    qToLittleEndian<quint32>(40, header.data() + 14);
    // The error must quote these two dimensions, width first, as "8001 bij 8000".
    qToLittleEndian<qint32>(8001, header.data() + 18);
    qToLittleEndian<qint32>(8000, header.data() + 22);
    qToLittleEndian<quint16>(1, header.data() + 26);
    qToLittleEndian<quint16>(24, header.data() + 28);
    const QString path = write(u"groot.bmp"_s, header);
    const PictureFileResult result = readPictureFile(path);
    QVERIFY(!result.ok());
    QVERIFY(result.picture.isEmpty());
    QVERIFY2(result.error.contains(path) && result.error.contains(u"8001 bij 8000"_s), qPrintable(result.error));
}

void TestPictureFile::unreadableFilesAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // null: no such file
    QTest::newRow("missing") << u"weg.jpg"_s << QByteArray();
    QTest::newRow("text") << u"brief.bmp"_s << QByteArray("Beste ouders,\n");
    QTest::newRow("empty") << u"leeg.png"_s << QByteArray("");
}

void TestPictureFile::unreadableFilesAreNamed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    // isNull separates the missing row from the empty one: QByteArray("") is empty but not null,
    // so that row still writes a zero-byte file.
    const QString path = content.isNull() ? m_dir.filePath(name) : write(name, content);
    const PictureFileResult result = readPictureFile(path);
    QVERIFY(!result.ok());
    QVERIFY(result.picture.isEmpty());
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
}

LESLOPER_TEST_MAIN(TestPictureFile)
#include "tst_picturefile.moc"
