/*
 * Runs lesloper-tool's dump and roundtrip commands as a separate process on guide files written
 * into a temporary folder that lives as long as the test object. Guides are built in memory,
 * mostly by sampleGuide(), then turned into bytes by guideFileBytes at a chosen file version or
 * saved by saveGuide; the tool's exit code, stdout and stderr are checked. dump prints the guide
 * as one JSON object on stdout, in which byte fields show up as size and sha256 and absent ones as
 * null. roundtrip reads one file and writes another, and the tests compare the bytes or reload
 * both files.
 */
#include "document/guidefile.h"
#include "util/guidebytes.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

// lesloper-tool dump and roundtrip, run as the separate program that authors and scripts use.
class TestGuideCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dumpShowsGuideAsLoaded();
    void dumpListsWarnings_data();
    void dumpListsWarnings();
    void dumpOfDamagedFileFails();
    void roundtripKeepsBytes();
    void roundtripUpgradesOldFile();
    void roundtripFailureIsReported();
    void wrongArgumentsShowUsage_data();
    void wrongArgumentsShowUsage();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QTemporaryDir m_dir;
};

namespace {

// Sets fields that the dump must render in a specific way: a rich-text comment, a caption and a
// title with characters beyond ASCII, two picture byte fields, a date value with many decimals and
// one right turned off.
std::unique_ptr<tstartplanning> sampleGuide()
{
    auto guide = defaultNewGuide();
    guide->root->children.front()->comment = QByteArray("{\\rtf1 opmerking}");
    guide->root->children.front()->kind = kindMedia;
    guide->root->addChild(newItem(*guide, QStringLiteral("Twee \u20AC")));
    guide->line1Text = QStringLiteral("Caf\u00E9");
    guide->backgroundBmp = tinyBitmap(3, 3);
    guide->rightPictureJpeg = fakeJpeg();
    // With this many digits, a dump that printed the number rounded to a few decimals would no
    // longer compare equal at the validUntil check.
    guide->validUntil = 60000.123456789012;
    guide->rights[allowItemEditing] = false;
    return guide;
}

// Lowercase hex digest, the form the dump uses for the sha256 of a byte field.
QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

// Stops the whole test run when the file cannot be written, since every caller hands the path
// straight to the tool.
QString TestGuideCommands::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    if (!writeFileBytes(path, bytes))
        qFatal("cannot write the test file");
    return path;
}

void TestGuideCommands::dumpShowsGuideAsLoaded()
{
    // The second argument of guideFileBytes is the file version; 38 is also the version that
    // roundtrip writes, as checked further down.
    const QString path = writeFile(QStringLiteral("dump.lsr"), guideFileBytes(*sampleGuide(), 38));
    const ToolRun run = runTool({QStringLiteral("dump"), path});
    QCOMPARE(run.exitCode, 0);
    QJsonParseError parseError;
    const QJsonObject guide = QJsonDocument::fromJson(run.out.toUtf8(), &parseError).object();
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    QCOMPARE(guide.value(QStringLiteral("fileName")).toString(), path);
    QCOMPARE(guide.value(QStringLiteral("line1Text")).toString(), QStringLiteral("Caf\u00E9"));
    QCOMPARE(guide.value(QStringLiteral("validUntil")).toDouble(), 60000.123456789012);
    QCOMPARE(guide.value(QStringLiteral("warnings")).toArray(), QJsonArray());
    QCOMPARE(guide.value(QStringLiteral("leftPictureBmp")), QJsonValue(QJsonValue::Null));
    const QJsonObject background = guide.value(QStringLiteral("backgroundBmp")).toObject();
    QCOMPARE(background.value(QStringLiteral("size")).toInt(), tinyBitmap(3, 3).size());
    QCOMPARE(background.value(QStringLiteral("sha256")).toString(), sha256(tinyBitmap(3, 3)));
    QCOMPARE(guide.value(QStringLiteral("rightPictureJpeg")).toObject().value(QStringLiteral("sha256")).toString(),
             sha256(fakeJpeg()));
    // toInt(-1) makes a missing legacyText or size fail the compare instead of reading as 0.
    QCOMPARE(guide.value(QStringLiteral("legacyText")).toObject().value(QStringLiteral("size")).toInt(-1), 0);
    const QJsonArray rights = guide.value(QStringLiteral("rights")).toArray();
    // One entry per right, indexed by the right's constant, so the right that was switched off
    // sits at index allowItemEditing.
    QCOMPARE(rights.size(), rightCount);
    QCOMPARE(rights.at(allowItemEditing), QJsonValue(false));
    QCOMPARE(rights.at(allowOtherGuides), QJsonValue(true));
    const QJsonObject font = guide.value(QStringLiteral("line1Font")).toObject();
    QCOMPARE(font.value(QStringLiteral("colour")).toInt(), clWindowText); // signed, as stored
    QCOMPARE(font.value(QStringLiteral("height")).toInt(), -31);
    QCOMPARE(font.value(QStringLiteral("style")).toInt(), 1);
    const QJsonArray children =
        guide.value(QStringLiteral("root")).toObject().value(QStringLiteral("children")).toArray();
    // The single item that defaultNewGuide gives, plus the one sampleGuide adds.
    QCOMPARE(children.size(), 2);
    const QJsonObject first = children.at(0).toObject();
    QCOMPARE(first.value(QStringLiteral("caption")).toString(), QStringLiteral("Item 1"));
    QCOMPARE(first.value(QStringLiteral("kind")).toInt(), int(kindMedia));
    QCOMPARE(first.value(QStringLiteral("comment")).toObject().value(QStringLiteral("sha256")).toString(),
             sha256("{\\rtf1 opmerking}"));
    // An item without children has an empty array, not null.
    QCOMPARE(first.value(QStringLiteral("children")).toArray(), QJsonArray());
    const QJsonObject second = children.at(1).toObject();
    QCOMPARE(second.value(QStringLiteral("caption")).toString(), QStringLiteral("Twee \u20AC"));
    // Only the first item got a comment, so the second shows null rather than a summary of empty
    // bytes.
    QCOMPARE(second.value(QStringLiteral("comment")), QJsonValue(QJsonValue::Null));
    // Values that newItem gave the item; sampleGuide does not set them.
    QCOMPARE(second.value(QStringLiteral("onTopLeft")).toInt(), 23);
    QCOMPARE(second.value(QStringLiteral("showOnTop")), QJsonValue(true));
}

void TestGuideCommands::dumpListsWarnings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("warnings");

    // The root gets one child record whose check is wrong; the root's own fields follow it directly.
    auto childless = sampleGuide();
    childless->root->children.clear();
    QByteArray broken = guideFileBytes(*childless, 38);
    // Offset 31 in the childless guide's bytes; the 4 bytes there are replaced by a child count of
    // 1.
    const qint64 rootCountAt = 12 + 4 + 15;
    broken.replace(rootCountAt, 4, GuideBytes().int32(1).bytes());
    // The child record, a caption and two zero int32 values, goes in 8 bytes past the offset:
    // after the 4 count bytes and the 4 bytes that follow them.
    broken.insert(rootCountAt + 8, GuideBytes().text(QStringLiteral("kapot")).int32(0).int32(0).bytes());
    QTest::newRow("position check") << broken << QStringList(QStringLiteral("Fout bij laden"));
    // A file that holds only the version number 40, above the 38 this code writes.
    QTest::newRow("newer version") << GuideBytes().int32(40).bytes()
                                   << QStringList(QStringLiteral("Dit bestand is aangemaakt met latere versie van de "
                                                                 "Lesloper\rKan bestand niet laden."));
}

void TestGuideCommands::dumpListsWarnings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, warnings);
    const ToolRun run = runTool({QStringLiteral("dump"), writeFile(QStringLiteral("waarschuwing.lsr"), bytes)});
    // Both rows still exit with 0; the problems show up only in the warnings array.
    QCOMPARE(run.exitCode, 0);
    const QJsonObject guide = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QCOMPARE(guide.value(QStringLiteral("warnings")).toArray(), QJsonArray::fromStringList(warnings));
}

void TestGuideCommands::dumpOfDamagedFileFails()
{
    const QByteArray good = guideFileBytes(*sampleGuide(), 38);
    const QString path = writeFile(QStringLiteral("half.lsr"), good.left(good.size() / 2));
    const ToolRun run = runTool({QStringLiteral("dump"), path});
    // A file cut at half its length is refused with status 1 and no JSON at all.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY(run.err.contains(QStringLiteral("Het bestand \"%1\" is beschadigd en kan niet worden geladen.").arg(path)));
}

void TestGuideCommands::roundtripKeepsBytes()
{
    auto guide = sampleGuide();
    // saveGuide writes to filePath, so this sets where the input file ends up.
    guide->filePath = m_dir.filePath(QStringLiteral("in.lsr"));
    RecordingNotifier notifier;
    QString error;
    QVERIFY(saveGuide(*guide, notifier, &error));
    const QString out = m_dir.filePath(QStringLiteral("out.lsr"));
    const ToolRun run = runTool({QStringLiteral("roundtrip"), guide->filePath, out});
    QCOMPARE(run.exitCode, 0);
    // The tool's output must match, byte for byte, what the program itself saves.
    QCOMPARE(readFileBytes(out), readFileBytes(guide->filePath));
}

void TestGuideCommands::roundtripUpgradesOldFile()
{
    auto guide = sampleGuide();
    // The same guide, written at file version 20.
    const QString in = writeFile(QStringLiteral("oud.lsr"), guideFileBytes(*guide, 20));
    const QString out = m_dir.filePath(QStringLiteral("nieuw.lsr"));
    QCOMPARE(runTool({QStringLiteral("roundtrip"), in, out}).exitCode, 0);
    RecordingNotifier notifier;
    const GuideLoadResult old = loadGuide(in, notifier);
    // One notifier serves both loads, so the isEmpty check below covers both files.
    const GuideLoadResult upgraded = loadGuide(out, notifier);
    QVERIFY(old.ok() && upgraded.ok());
    QVERIFY(notifier.isEmpty());
    // From a version 20 input, roundtrip still writes a file that starts with version 38.
    QVERIFY(readFileBytes(out).startsWith(GuideBytes().int32(38).bytes()));
    // Encoding both loaded guides at version 38 shows that the upgrade lost or changed no field.
    QCOMPARE(guideFileBytes(*upgraded.guide, 38), guideFileBytes(*old.guide, 38));
}

void TestGuideCommands::roundtripFailureIsReported()
{
    const QString in = writeFile(QStringLiteral("bron.lsr"), guideFileBytes(*sampleGuide(), 38));
    // The folder geen-map is never created, so writing here fails.
    const QString out = m_dir.filePath(QStringLiteral("geen-map/uit.lsr"));
    const ToolRun run = runTool({QStringLiteral("roundtrip"), in, out});
    QCOMPARE(run.exitCode, 1);
    // The error names the output path that could not be written.
    QVERIFY(run.err.contains(out));
}

void TestGuideCommands::wrongArgumentsShowUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("dump without file") << QStringList{QStringLiteral("dump")};
    QTest::newRow("roundtrip with one file") << QStringList{QStringLiteral("roundtrip"), QStringLiteral("a.lsr")};
}

void TestGuideCommands::wrongArgumentsShowUsage()
{
    QFETCH(QStringList, arguments);
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, 2);
    // The usage text shown is the one for the subcommand given as the first argument.
    QVERIFY(run.err.contains(QStringLiteral("usage: lesloper-tool ") + arguments.first()));
}

LESLOPER_TEST_GUILESS_MAIN(TestGuideCommands)
#include "tst_guidecommands.moc"
