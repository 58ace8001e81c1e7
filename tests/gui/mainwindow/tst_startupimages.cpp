/*
 * Covers two startup pieces. DeferredIconStyle must hand back the base style's own toolbar
 * extension icons, and decodePicture must choose between a stored bitmap field and a stored JPEG
 * field. The rows show that a decodable bitmap wins. The JPEG is used when the bitmap is absent or
 * cannot be read, and a null image results when neither field is present.
 */
#include "mainwindow/deferrediconstyle.h"
#include "util/testmain.h"
#include "widgets/guidestyle.h"

#include <QBuffer>
#include <QIcon>
#include <QImage>
#include <QTest>

using namespace Lesloper;

class TestStartupImages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void extensionIconIsTheBaseStyles_data();
    void extensionIconIsTheBaseStyles();
    void pictureFields_data();
    void pictureFields();
};

// The pixmap kinds are stored as int in the test column and cast back in the test.
void TestStartupImages::extensionIconIsTheBaseStyles_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
}

void TestStartupImages::extensionIconIsTheBaseStyles()
{
    QFETCH(int, which);
    DeferredIconStyle style;
    const auto pixmap = static_cast<QStyle::StandardPixmap>(which);
    // The expected image comes from the base style at 16 pixels. Checking that it is not null
    // keeps two null images from comparing equal.
    const QImage expected = style.baseStyle()->standardIcon(pixmap).pixmap(16).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(style.standardIcon(pixmap).pixmap(16).toImage(), expected);
}

namespace {

// Saves an already prepared image in the named format; the caller chooses colour and size.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

void TestStartupImages::pictureFields_data()
{
    QTest::addColumn<QByteArray>("bitmap"); // empty: the field is absent
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QColor>("expected"); // invalid: no picture
    // At 8 by 8, the centre pixel sampled later is (4, 4).
    QImage red(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QTest::newRow("bitmap wins") << encoded(red, "BMP") << encoded(blue, "JPEG") << QColor(Qt::red);
    QTest::newRow("jpeg alone") << QByteArray() << encoded(blue, "JPEG") << QColor(Qt::blue);
    // The bitmap field is present but holds bytes no image reader accepts, so decoding falls
    // through to the JPEG.
    QTest::newRow("unreadable bitmap falls back") << QByteArray("kapot") << encoded(blue, "JPEG") << QColor(Qt::blue);
    QTest::newRow("neither") << QByteArray() << QByteArray() << QColor();
}

void TestStartupImages::pictureFields()
{
    QFETCH(QByteArray, bitmap);
    QFETCH(QByteArray, jpeg);
    QFETCH(QColor, expected);
    // Empty bytes become an absent field, so "jpeg alone" differs from the unreadable-bitmap row,
    // whose field is present.
    const auto field = [](const QByteArray &bytes) { return bytes.isEmpty() ? std::nullopt : std::optional(bytes); };
    const QImage picture = decodePicture(field(bitmap), field(jpeg));
    QCOMPARE(picture.isNull(), !expected.isValid());
    if (expected.isValid()) {
        const QColor centre = picture.pixelColor(4, 4);
        // JPEG is lossy, so red and blue may drift. For example, a decoded (2, 0, 250) against
        // blue scores 2 + 5 = 7, under the limit of 40. The failure message prints the colour
        // actually found.
        QVERIFY2(qAbs(centre.red() - expected.red()) + qAbs(centre.blue() - expected.blue()) < 40,
                 qPrintable(centre.name()));
    }
}

LESLOPER_TEST_MAIN(TestStartupImages)
#include "tst_startupimages.moc"
