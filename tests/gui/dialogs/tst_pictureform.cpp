/*
 * Tests the picture editor on its own. A PlacePicture holding an optional bitmap and an optional
 * JPEG goes in together with the place size. Labels 5 and 6 show the picture's size, Labels 7 and
 * 8 the place's, and the PaintBox1 preview is scaled and centred inside the 289 x 305 Panel2. The
 * "Openen" button uses a replaceable file chooser and "Schoon" clears the picture. Pictures are
 * encoded in memory by a helper, and only the open tests touch files.
 */
#include "dialogs/tpictureform.h"
#include "widgets/messagebox.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "util/testfiles.h"
#include "util/testmain.h"

using namespace Lesloper;
using namespace Qt::StringLiterals;

namespace {

// Builds a solid image of the given size and encodes it into memory in the named format, so no
// file is needed.
QByteArray encoded(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Reads a label's text by its object name.
QString text(const Tpictureform &form, const char *label)
{
    return form.findChild<QLabel *>(QLatin1String(label))->text();
}

QWidget *paintBox(const Tpictureform &form)
{
    return form.findChild<QWidget *>(u"PaintBox1"_s);
}

// Finds a button by its caption, or returns nullptr when none has it.
QPushButton *button(const Tpictureform &form, const QString &caption)
{
    for (QPushButton *candidate : form.findChildren<QPushButton *>())
        if (candidate->text() == caption)
            return candidate;
    return nullptr;
}

} // namespace

// The picture editor on its own: the preview and its sizes, "Openen" and "Schoon".
class TestPictureForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutPictureShowsDots();
    void previewFitsThePanel_data();
    void previewFitsThePanel();
    void placeWithBothKindsTakesItsBitmap();
    void schoonLeavesNoPicture();
    void openenStoresTheChosenFile();
    void openenCancelledOrUnreadableKeepsThePicture_data();
    void openenCancelledOrUnreadableKeepsThePicture();

private:
    QTemporaryDir m_dir;
};

void TestPictureForm::withoutPictureShowsDots()
{
    // No picture, place size 188 x 111.
    Tpictureform form({}, QSize(188, 111));
    form.show();
    QCOMPARE(form.size(), QSize(510, 464));
    QCOMPARE(form.windowTitle(), u"Picture Editor"_s);
    QVERIFY(!paintBox(form)->isVisible());
    // Without a picture, both picture sizes show "..." and the preview is hidden.
    QCOMPARE(text(form, "Label5"), u"..."_s);
    QCOMPARE(text(form, "Label6"), u"..."_s);
    QCOMPARE(text(form, "Label7"), u"188"_s);
    QCOMPARE(text(form, "Label8"), u"111"_s);
    QCOMPARE(form.findChild<QWidget *>(u"Panel2"_s)->size(), QSize(289, 305));
}

void TestPictureForm::previewFitsThePanel_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("box");
    // A picture that fits is centred unscaled: x = (289 - 100) / 2 = 94 and y = (305 - 50) / 2 =
    // 127, halves dropped. Wide: scale 289/578 = 0.5 gives 289 x 152 at y = (305 - 152) / 2 = 76.
    // Tall: scale 305/610 = 0.5 gives 50 x 305 at x = 119.
    QTest::newRow("small") << QSize(100, 50) << QRect(94, 127, 100, 50);
    QTest::newRow("wide") << QSize(578, 305) << QRect(0, 76, 289, 152);
    QTest::newRow("tall") << QSize(100, 610) << QRect(119, 0, 50, 305);
}

void TestPictureForm::previewFitsThePanel()
{
    QFETCH(QSize, size);
    QFETCH(QRect, box);
    // The same size as a bitmap or as a JPEG must give the same preview, and picture() must hand
    // back what came in.
    for (const PlacePicture &picture :
         {PlacePicture{encoded(size, "BMP"), std::nullopt}, PlacePicture{std::nullopt, encoded(size, "JPEG")}}) {
        Tpictureform form(picture, QSize(800, 600));
        form.show();
        QVERIFY(paintBox(form)->isVisible());
        QCOMPARE(paintBox(form)->geometry(), box);
        QCOMPARE(text(form, "Label5"), QString::number(size.width()));
        QCOMPARE(text(form, "Label6"), QString::number(size.height()));
        QCOMPARE(text(form, "Label7"), u"800"_s);
        QCOMPARE(form.picture(), picture);
    }
}

void TestPictureForm::placeWithBothKindsTakesItsBitmap()
{
    const QByteArray bmp = encoded(QSize(10, 10), "BMP");
    // Given both kinds, the form keeps the bitmap and drops the JPEG, so Label5 shows the bitmap's
    // width of 10.
    Tpictureform form({bmp, encoded(QSize(20, 20), "JPEG")}, QSize(188, 111));
    QCOMPARE(form.picture(), (PlacePicture{bmp, std::nullopt}));
    QCOMPARE(text(form, "Label5"), u"10"_s);
}

void TestPictureForm::schoonLeavesNoPicture()
{
    Tpictureform form({std::nullopt, encoded(QSize(40, 30), "JPEG")}, QSize(188, 111));
    form.show();
    button(form, u"Schoon"_s)->click();
    QVERIFY(form.picture().isEmpty());
    QVERIFY(!paintBox(form)->isVisible());
    QCOMPARE(text(form, "Label5"), u"..."_s);
}

void TestPictureForm::openenStoresTheChosenFile()
{
    const QString png = m_dir.filePath(u"foto.png"_s);
    QVERIFY(writeFileBytes(png, encoded(QSize(600, 100), "PNG")));
    Tpictureform form({std::nullopt, encoded(QSize(40, 30), "JPEG")}, QSize(188, 111));
    QString offered;
    // The chooser stands in for the file dialog; it records the filter it was offered and returns
    // the PNG path.
    form.setFileChooser([&](QWidget *, const QString &filter) {
        offered = filter;
        return png;
    });
    form.show();
    button(form, u"Openen"_s)->click();
    for (const char *pattern : {"*.bmp", "*.jpg", "*.png", "*.gif", "*.webp", "*.tif", "*.svg"})
        QVERIFY2(offered.contains(QLatin1String(pattern)), pattern);
    // An opened PNG is stored as a bitmap, and the JPEG the place had is cleared.
    QVERIFY(form.picture().bitmap && !form.picture().jpeg);
    // 600 x 100 scaled by 289/600 is 289 x 48, centred at y = (305 - 48) / 2 = 128.
    QCOMPARE(paintBox(form)->geometry(), QRect(0, 128, 289, 48));
    QCOMPARE(text(form, "Label5"), u"600"_s);
}

void TestPictureForm::openenCancelledOrUnreadableKeepsThePicture_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("message");
    // An empty choice acts as cancel and shows no message; a text file or a missing file each show
    // one.
    QTest::newRow("cancelled") << QString() << false;
    QTest::newRow("not a picture") << u"lijst.txt"_s << true;
    QTest::newRow("missing") << u"weg.jpg"_s << true;
}

// A file that cannot be read keeps the picture the place had, and says which file it was.
void TestPictureForm::openenCancelledOrUnreadableKeepsThePicture()
{
    QFETCH(QString, chosen);
    QFETCH(bool, message);
    QVERIFY(writeFileBytes(m_dir.filePath(u"lijst.txt"_s), "appels\nperen\n"));
    // An empty choice stays empty instead of becoming the folder path, so the chooser returns an
    // empty string.
    const QString path = chosen.isEmpty() ? QString() : m_dir.filePath(chosen);
    QList<MessageBoxRequest> messages;
    ScopedMessageBoxHandler handler([&](const MessageBoxRequest &request) {
        messages << request;
        return QMessageBox::Ok;
    });
    const PlacePicture picture{std::nullopt, encoded(QSize(40, 30), "JPEG")};
    Tpictureform form(picture, QSize(188, 111));
    form.setFileChooser([&](QWidget *, const QString &) { return path; });
    form.show();
    button(form, u"Openen"_s)->click();
    QCOMPARE(form.picture(), picture);
    QVERIFY(paintBox(form)->isVisible());
    QCOMPARE(messages.size(), message ? 1 : 0);
    if (message)
        QVERIFY2(messages.first().text.contains(path), qPrintable(messages.first().text));
}

LESLOPER_TEST_MAIN(TestPictureForm)
#include "tst_pictureform.moc"
