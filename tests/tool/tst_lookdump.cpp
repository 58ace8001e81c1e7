/*
 * Builds guides in memory the way the program edits them, by putting a picture file into one of
 * the picture places or by copying items from another guide. Each guide is saved with saveGuide
 * and read back through lesloper-tool dump, run as a separate process. save() points the guide's
 * names at a path in a temporary folder kept for the test object's life. dump() returns the JSON
 * object the tool prints, against which the tests compare picture fields and the item tree.
 */
#include "document/guidefile.h"
#include "document/picturefile.h"
#include "tools/copyfromguide.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// What lesloper-tool dump shows of a guide saved after a picture was put in a place and after parts of
// another guide were copied into it.
class TestLookDump : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureFromAPngIsStoredAsABitmap();
    void copiedPartsAndItemsAreSaved();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void save(tstartplanning &guide, const QString &name);
    QJsonObject dump(const QString &name);

    QTemporaryDir m_dir;
};

namespace {

// Builds the same size-and-sha256 object that the dump shows for a byte field, so a whole field
// can be compared at once.
QJsonValue summary(const QByteArray &bytes)
{
    return QJsonObject{
        {u"size"_s, bytes.size()},
        {u"sha256"_s, QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex())}};
}

} // namespace

void TestLookDump::save(tstartplanning &guide, const QString &name)
{
    // Both the name and the path are set to the file in the temporary folder before saving.
    guide.fileName = guide.filePath = path(name);
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(guide, notifier, &error), qPrintable(error));
}

QJsonObject TestLookDump::dump(const QString &name)
{
    const ToolRun run = runTool({u"dump"_s, path(name)});
    // On failure stderr is logged, and stdout that is not JSON gives an empty object, so the
    // checks that follow fail on missing fields.
    if (run.exitCode != 0)
        qWarning("dump failed: %s", qPrintable(run.err));
    return QJsonDocument::fromJson(run.out.toUtf8()).object();
}

void TestLookDump::pictureFromAPngIsStoredAsABitmap()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QVERIFY(image.save(path(u"logo.png"_s), "PNG"));
    auto guide = defaultNewGuide();
    // An old picture in the same place, which must be gone once the bitmap is stored.
    guide->middlePictureJpeg = QByteArray("oude jpeg");
    const PictureFileResult read = readPictureFile(path(u"logo.png"_s));
    QVERIFY2(read.ok(), qPrintable(read.error));
    // The PNG is not kept as such: the middle place gets the bitmap that readPictureFile made from
    // it.
    setStoredPicture(*guide, PicturePlace::Middle, read.picture);
    save(*guide, u"plaatje.lsr"_s);

    const QJsonObject dumped = dump(u"plaatje.lsr"_s);
    QCOMPARE(dumped[u"middlePictureBmp"_s], summary(*read.picture.bitmap));
    // 54 + 40*20*3 = 2454 bytes, the 54 bytes in front plus 3 bytes for each of the 800 pixels;
    // rows of 120 bytes need no padding.
    QCOMPARE(dumped[u"middlePictureBmp"_s][u"size"_s].toInt(), 54 + 40 * 20 * 3);
    QVERIFY(dumped[u"middlePictureJpeg"_s].isNull());
    QVERIFY(dumped[u"leftPictureBmp"_s].isNull() && dumped[u"backgroundBmp"_s].isNull());
}

void TestLookDump::copiedPartsAndItemsAreSaved()
{
    auto source = defaultNewGuide();
    source->root->children.clear();
    source->line1Text = u"Rekenen"_s;
    source->leftPictureJpeg = QByteArray("jpeg links");
    source->root->addChild(newItem(*source, u"Breuken"_s))->addChild(newItem(*source, u"Noemers"_s));
    save(*source, u"bron.lsr"_s);
    RecordingNotifier notifier;
    // The copy is made from the guide as loaded from disk, not from the object in memory.
    GuideLoadResult loaded = loadGuide(path(u"bron.lsr"_s), notifier);
    QVERIFY(loaded.ok());

    auto guide = defaultNewGuide();
    guide->root->children.clear();
    guide->root->addChild(newItem(*guide, u"Eigen"_s));
    // Set before the copy; the dump below shows it gone.
    guide->rightPictureBmp = QByteArray("BM eigen rechts");
    CopyChoices choices;
    // Only the Items part is switched on here.
    choices.set(CopyPart::Items, true);
    // copyFromGuide takes the target guide as well and returns the copied items, which are
    // appended after the guide's own item.
    for (auto &item : copyFromGuide(*guide, *loaded.guide, choices))
        guide->root->addChild(std::move(item));
    save(*guide, u"kopie.lsr"_s);

    const QJsonObject dumped = dump(u"kopie.lsr"_s);
    // The saved guide has the source's title line and left JPEG, although these were set only on
    // the source.
    QCOMPARE(dumped[u"line1Text"_s].toString(), u"Rekenen"_s);
    QCOMPARE(dumped[u"leftPictureJpeg"_s], summary("jpeg links"));
    QVERIFY(dumped[u"rightPictureBmp"_s].isNull());
    const QJsonArray items = dumped[u"root"_s][u"children"_s].toArray();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0][u"caption"_s].toString(), u"Eigen"_s);
    // Copied items keep their children.
    QCOMPARE(items[1][u"caption"_s].toString(), u"Breuken"_s);
    QCOMPARE(items[1][u"children"_s][0][u"caption"_s].toString(), u"Noemers"_s);
}

LESLOPER_TEST_MAIN(TestLookDump)
#include "tst_lookdump.moc"
