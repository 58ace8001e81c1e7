/*
 * Tests loading and saving guide files. It covers how the reader treats each format version, the
 * values it gives for fields an older file lacks, font, text and panel fixes for old files,
 * expired and newer files, the names set by a load, closing the file, and rejection of damaged or
 * cut files. Guides are built in memory and turned into bytes by guideFileBytes, which can lay
 * them out in any version. The bytes are then read with readGuide, or written to the temporary
 * folder and opened with loadGuide. The GuideRule table holds, for each field, the first version
 * that stores it and the value it must have when absent; several tests loop over that table. A
 * RecordingNotifier collects messages, so tests can require silence or check the exact warning.
 */
#include "document/guidefile.h"
#include "document/guidereader.h"
#include "util/guidebytes.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Lesloper;

class TestGuideFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newGuideDefaults();
    void newGuideSavedBytes();
    void fieldsByVersion_data();
    void fieldsByVersion();
    void fontsOfOldFiles_data();
    void fontsOfOldFiles();
    void legacyTextFormat_data();
    void legacyTextFormat();
    void panelAdjustments_data();
    void panelAdjustments();
    void uncountedJpegTakesTheRest_data();
    void uncountedJpegTakesTheRest();
    void newerVersion();
    void validity_data();
    void validity();
    void loadSetsNames();
    void fileIsClosedAfterLoad_data();
    void fileIsClosedAfterLoad();
    void roundTripReproducesEveryField();
    void damagedFiles_data();
    void damagedFiles();
    void everyTruncationIsDamaged_data();
    void everyTruncationIsDamaged();
    void missingFile();
    void saveReplacesUnrepresentableCharacters();
    void saveFailureNamesFile();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    // Holds every file the tests write; QTemporaryDir removes the folder when the test object is
    // destroyed.
    QTemporaryDir m_dir;
};

namespace {

// Fixed "now" passed to every load, counted in days as validity_data shows, so validity results
// never depend on the clock.
constexpr double loadMoment = 45000.0;

// Shorthand for a font record made from a point size and optional style flags.
FontRecord font(const char *name, int points, qint32 style = 0)
{
    return FontRecord::fromPoints(QLatin1String(name), points, style);
}

// A guide in which every stored field differs from its default and from its "when absent" value.
std::unique_ptr<tstartplanning> fullGuide()
{
    // The item layout passed here is overridden for the whole tree by setItemLayout below (70,
    // 320, 30). fieldsByVersion shows these values come back only from version 38 files.
    auto guide = newGuide(300, 60, false);
    guide->root->children.front()->comment = QByteArray("{\\rtf1 eerste}");
    auto &second = *guide->root->addChild(newItem(*guide, QStringLiteral("Tweede")));
    second.kind = kindMap;
    second.addChild(newItem(*guide, QStringLiteral("Diep")))->mapFile = QStringLiteral("kaart.atl");
    setItemLayout(*guide->root, 70, 320, 30);
    guide->line1Text = QStringLiteral("Kop \u20AC");
    guide->line2Text = QStringLiteral("Twee");
    guide->line3Text = QStringLiteral("Drie");
    guide->listSubtitle = QStringLiteral("Onder");
    guide->listTitle = QStringLiteral("Boven");
    guide->line1Left = 5, guide->line2Left = 6, guide->line3Left = 7;
    guide->line1Top = 8, guide->line2Top = 9, guide->line3Top = 10;
    guide->centerHeaderLines = true;
    guide->line1Font = font("Een", 9), guide->line2Font = font("Twee", 10, 2);
    guide->line3Font = font("Drie", 11, 4), guide->listSubtitleFont = font("Vier", 13, 8);
    guide->listTitleFont = font("Vijf", 14, 3), guide->itemListFont = font("Zes", 15);
    guide->commentTitleFont = font("Zeven", 16, 1);
    guide->listColour = 0x010203, guide->headerColour = 0x040506, guide->titleBackColour = clWindow;
    guide->leftPictureBmp = tinyBitmap(1, 1), guide->backgroundBmp = tinyBitmap(2, 3);
    guide->middlePictureBmp = tinyBitmap(3, 1), guide->rightPictureBmp = tinyBitmap(4, 2);
    guide->leftPictureJpeg = fakeJpeg('l'), guide->backgroundJpeg = fakeJpeg('b');
    guide->middlePictureJpeg = fakeJpeg('m'), guide->rightPictureJpeg = fakeJpeg('r');
    guide->showClock = false;
    guide->hourHandColour = 1, guide->minuteHandColour = 2, guide->secondHandColour = 3;
    guide->listPanelWidth = 230, guide->leftBandWidth = 92, guide->gapColumnWidth = 106;
    guide->commentColumnWidth = 302, guide->commentTopHeight = 50, guide->commentPanelHeight = 80;
    guide->belowCommentHeight = 33, guide->topBandHeight = 41, guide->bottomBandHeight = 42;
    guide->legacyWidth1 = 78, guide->logbookOn = true;
    guide->updateAddress = QStringLiteral("http://example.org/gids/");
    // The many decimals make the round trip keep the whole double, not a rounded day count.
    guide->validUntil = 60000.123456789012;
    guide->storeRelative = false;
    // Two rights are turned off so the rights list differs from its all-true absent value.
    guide->rights[allowHeaderTexts] = false;
    guide->rights[spareRight3] = false;
    guide->legacyText = QByteArray("-8 oude tekst");
    guide->legacyTextIsRtf = true;
    guide->extraProgramCaption = QStringLiteral("Programma");
    guide->extraProgramPath = QStringLiteral("C:\\prog");
    guide->studyAdviceFile = QStringLiteral("advies.htm");
    guide->legacyInt = 5;
    return guide;
}

// Load options with loadMoment as the current time, so expiry is judged against a fixed moment.
GuideLoadOptions options(bool defaultStoreRelative = true)
{
    GuideLoadOptions result;
    result.defaultStoreRelative = defaultStoreRelative;
    result.now = loadMoment;
    return result;
}

// One row of the version table: a name for failure messages, the first version that stores the
// field, a reader for the field and the value a loaded guide must hold when the file is older.
struct GuideRule
{
    const char *name;
    qint32 since;
    std::function<QVariant(const tstartplanning &)> value;
    QVariant absent;
};

// Turns a member pointer into a reader that wraps the field in a QVariant, so fields of different
// types can be compared in one loop.
template <typename T> std::function<QVariant(const tstartplanning &)> field(T tstartplanning::*member)
{
    return [member](const tstartplanning &guide) { return QVariant::fromValue(guide.*member); };
}

// An absent picture reads as an invalid QVariant, which equals the {} absent value in the table; a
// present one reads as its bytes.
std::function<QVariant(const tstartplanning &)> picture(std::optional<QByteArray> tstartplanning::*member)
{
    return [member](const tstartplanning &guide) {
        const auto &bytes = guide.*member;
        return bytes ? QVariant(*bytes) : QVariant();
    };
}

// The guide file's table: first version of each field and its value when absent.
QList<GuideRule> guideRules()
{
    // When the file has no rights, every right must read as true, one entry per right.
    QVariantList allRights;
    for (int i = 0; i < rightCount; ++i)
        allRights << true;
    return {
        {"line1Text", 1, field(&tstartplanning::line1Text), {}},
        {"listTitle", 1, field(&tstartplanning::listTitle), {}},
        {"leftPictureBmp", 1, picture(&tstartplanning::leftPictureBmp), {}},
        {"backgroundBmp", 1, picture(&tstartplanning::backgroundBmp), {}},
        {"extraProgramPath", 1, field(&tstartplanning::extraProgramPath), {}},
        {"listColour", 3, field(&tstartplanning::listColour), 0xFFFF00},
        {"headerColour", 3, field(&tstartplanning::headerColour), 0xC0EF05},
        {"legacyText", 4, field(&tstartplanning::legacyText), QByteArray()},
        {"leftPictureJpeg", 5, picture(&tstartplanning::leftPictureJpeg), {}},
        {"backgroundJpeg", 5, picture(&tstartplanning::backgroundJpeg), {}},
        {"titleBackColour", 7, field(&tstartplanning::titleBackColour), 0},
        {"listPanelWidth", 7, field(&tstartplanning::listPanelWidth), 320},
        {"logbookOn", 7, field(&tstartplanning::logbookOn), false},
        {"commentPanelHeight", 7, field(&tstartplanning::commentPanelHeight), 79},
        {"belowCommentHeight", 11, field(&tstartplanning::belowCommentHeight), 51},
        {"legacyWidth1", 7, field(&tstartplanning::legacyWidth1), 79},
        {"leftBandWidth", 7, field(&tstartplanning::leftBandWidth), 91},
        {"gapColumnWidth", 7, field(&tstartplanning::gapColumnWidth), 105},
        {"commentTopHeight", 7, field(&tstartplanning::commentTopHeight), 49},
        {"bottomBandHeight", 7, field(&tstartplanning::bottomBandHeight), 40},
        {"topBandHeight", 7, field(&tstartplanning::topBandHeight), 40},
        {"studyAdviceFile", 9, field(&tstartplanning::studyAdviceFile), QStringLiteral("Studieadviezen_wiskunde.htm")},
        {"middlePictureBmp", 24, picture(&tstartplanning::middlePictureBmp), {}},
        {"middlePictureJpeg", 24, picture(&tstartplanning::middlePictureJpeg), {}},
        {"rightPictureBmp", 25, picture(&tstartplanning::rightPictureBmp), {}},
        {"rightPictureJpeg", 25, picture(&tstartplanning::rightPictureJpeg), {}},
        {"line1Left", 11, field(&tstartplanning::line1Left), 201},
        {"line3Left", 11, field(&tstartplanning::line3Left), 201},
        {"line1Top", 11, field(&tstartplanning::line1Top), 11},
        {"line2Top", 11, field(&tstartplanning::line2Top), 41},
        {"line3Top", 11, field(&tstartplanning::line3Top), 74},
        {"centerHeaderLines", 16, field(&tstartplanning::centerHeaderLines), false},
        {"legacyInt", 17, field(&tstartplanning::legacyInt), 2},
        {"showClock", 23, field(&tstartplanning::showClock), true},
        {"hourHandColour", 23, field(&tstartplanning::hourHandColour), 255},
        {"minuteHandColour", 23, field(&tstartplanning::minuteHandColour), 0x800000},
        {"secondHandColour", 23, field(&tstartplanning::secondHandColour), 0},
        {"updateAddress", 26, field(&tstartplanning::updateAddress), QString(defaultUpdateAddress)},
        {"validUntil", 33, field(&tstartplanning::validUntil), defaultValidUntil},
        {"storeRelative", 34, field(&tstartplanning::storeRelative), true},
        {"rights", 35,
         [](const tstartplanning &g) {
             // The rights go into one list so the whole set compares as a single value.
             QVariantList rights;
             for (bool right : g.rights)
                 rights << right;
             return QVariant(rights);
         },
         allRights},
    };
}

// Counts this process's open descriptors whose link target is the file's canonical path, by
// listing /proc/self/fd. On a system without that directory the count is always 0.
int openDescriptorsOf(const QString &path)
{
    int count = 0;
    const QString target = QFileInfo(path).canonicalFilePath();
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QFileInfo &fd : fds.entryInfoList(QDir::Files | QDir::System))
        count += fd.symLinkTarget() == target ? 1 : 0;
    return count;
}

} // namespace

QString TestGuideFile::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    // A test cannot go on without its input file, so a failed write stops the whole run.
    if (!writeFileBytes(path, bytes))
        qFatal("cannot write the test file");
    return path;
}

void TestGuideFile::newGuideDefaults()
{
    // The items keep the layout given when they were made (310, 55, top 0). The guide's own layout
    // fields take fixed values that do not follow the arguments.
    const auto guide = newGuide(310, 55, true);
    QCOMPARE(guide->root->caption, QStringLiteral("Eerste opdracht"));
    QCOMPARE(guide->root->children.size(), std::size_t(1));
    for (const tstarter *item : {guide->root.get(), guide->root->children.front().get()}) {
        QCOMPARE(item->commentColumnWidth, 310); // the layout at the moment the items were made
        QCOMPARE(item->gapColumnWidth, 55);
        QCOMPARE(item->commentTopHeight, 0);
        QVERIFY(!item->hasComment);
    }
    QCOMPARE(guide->root->children.front()->caption, QStringLiteral("Item 1"));
    QCOMPARE(guide->commentColumnWidth, 301);
    QCOMPARE(guide->gapColumnWidth, 105);
    QCOMPARE(guide->commentTopHeight, 49);
    QCOMPARE(guide->bottomBandHeight, 48);
    QCOMPARE(guide->line2Top, 51);
    QCOMPARE(guide->line1Font, font("MS Sans Serif", 23, FontRecord::Bold));
    // The font is kept as a negative height derived from the point size: 23 points gives -31 here.
    QCOMPARE(guide->line1Font.height, -31);
    QCOMPARE(guide->line2Font.height, -11);
    QCOMPARE(guide->itemListFont, font("Arial", 12));
    QCOMPARE(guide->commentTitleFont, font("MS Sans Serif", 12, FontRecord::Bold));
    QCOMPARE(guide->commentTitleFont.colour, clWindowText);
    QCOMPARE(guide->listTitle, QStringLiteral("KOP Hoofdtitel"));
    QCOMPARE(guide->titleBackColour, 0xDFFEFF);
    QVERIFY(guide->storeRelative);
    QVERIFY(guide->centerHeaderLines);
    QCOMPARE(guide->legacyInt, 1);
    QVERIFY(guide->updateAddress.isEmpty());
    QVERIFY(guide->fileName.isEmpty());
    QCOMPARE(guide->validUntil, defaultValidUntil);
}

void TestGuideFile::newGuideSavedBytes()
{
    auto guide = defaultNewGuide();
    guide->filePath = m_dir.filePath(QStringLiteral("nieuw.lsr"));
    RecordingNotifier notifier;
    QString error;
    QVERIFY(saveGuide(*guide, notifier, &error));
    QVERIFY(notifier.isEmpty());
    const QByteArray bytes = readFileBytes(guide->filePath);
    // A version 38 file opens with the 32-bit version and an 8-byte date-time, 12 bytes in all.
    QCOMPARE(bytes.left(12), GuideBytes().int32(38).dateTime(50000.0).bytes());
    // Next comes the root caption as a 32-bit length and 15 raw bytes, which ends at offset 12 + 4
    // + 15 = 31.
    QCOMPARE(bytes.mid(12, 19), GuideBytes().int32(15).raw("Eerste opdracht").bytes());
    // Two 32-bit values follow: the root's single child, then 39, the offset just past this value
    // (31 + 4 + 4), where the child's data starts.
    QCOMPARE(bytes.mid(31, 8), GuideBytes().int32(1).int32(39).bytes());
    // The child's caption, a length of 6 and its bytes, fills offsets 39 to 48.
    QCOMPARE(bytes.mid(39, 10), GuideBytes().int32(6).raw("Item 1").bytes());
    // Beyond these spot checks, the whole file must equal the test writer's version 38 layout.
    QCOMPARE(bytes, guideFileBytes(*guide, 38));
    // Saving also sets folder to the file's directory with a trailing slash.
    QCOMPARE(guide->folder, m_dir.path() + QLatin1Char('/'));
}

void TestGuideFile::fieldsByVersion_data()
{
    QTest::addColumn<qint32>("version");
    // Versions on each side of every boundary in the table, plus -2 and 0, which must be read like
    // version 1.
    for (qint32 version :
         {-2, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 16, 17, 20, 23, 24, 25, 26, 27, 28, 32, 33, 34, 35, 36, 37, 38})
        QTest::addRow("v%d", version) << version;
}

void TestGuideFile::fieldsByVersion()
{
    QFETCH(qint32, version);
    auto guide = fullGuide();
    if (version < 7)
        guide->leftPictureJpeg.reset(); // an uncounted JPEG would swallow the one after it
    // The first extra is the older column width that layouts before version 37 store, as in
    // panelAdjustments.
    const QByteArray bytes = guideFileBytes(*guide, version, OldFileExtras{105, 9});
    RecordingNotifier notifier;
    const GuideLoadResult result = readGuide(bytes, QStringLiteral("oud.lsr"), notifier, options());
    QVERIFY2(result.ok(), qPrintable(result.error));
    // A valid old file must load without any message.
    QVERIFY(notifier.isEmpty());
    const tstartplanning &read = *result.guide;
    const qint32 effective = std::max(version, 1);
    for (const GuideRule &rule : guideRules()) {
        // Fields newer than the file must take the table's absent value; all others must hold what
        // was written.
        const QVariant expected = effective >= rule.since ? rule.value(*guide) : rule.absent;
        QVERIFY2(rule.value(read) == expected, rule.name);
    }
    // iconIndex is never taken from the file and stays 0.
    QCOMPARE(read.iconIndex, 0);
    const tstarter &deep = *read.root->children.at(1)->children.front();
    // Only version 38 gives each item its own layout; from older files the deep item has the
    // guide's values as read.
    QCOMPARE(deep.gapColumnWidth, version >= 38 ? 70 : read.gapColumnWidth);
    QCOMPARE(deep.commentColumnWidth, version >= 38 ? 320 : read.commentColumnWidth);
    QCOMPARE(deep.commentTopHeight, version >= 38 ? 30 : read.commentTopHeight);
}

void TestGuideFile::fontsOfOldFiles_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<QList<FontRecord>>("fonts"); // line1..3, listSubtitle, listTitle, itemList, commentTitle

    const auto stored = fullGuide();
    const QList<FontRecord> header{stored->line1Font, stored->line2Font, stored->line3Font};
    const QList<FontRecord> lists{stored->listSubtitleFont, stored->listTitleFont, stored->itemListFont};
    const FontRecord sans12 = font("MS Sans Serif", 12);
    const FontRecord bold12 = font("MS Sans Serif", 12, FontRecord::Bold);
    const FontRecord italic12 = font("MS Sans Serif", 12, FontRecord::Italic);
    const FontRecord arial12 = font("Arial", 12);
    // Versions 1 and 2 store no fonts, so all seven take these fixed values; the last one equals
    // the italic list title font.
    const QList<FontRecord> oldest{
        sans12, font("MS Sans Serif", 10), font("MS Sans Serif", 10), bold12, italic12, arial12, italic12};
    QTest::newRow("v1") << 1 << oldest;
    QTest::newRow("v2") << 2 << oldest;
    // From version 3 the three header fonts are read from the file, and the other four keep the
    // fixed values.
    QTest::newRow("v3") << 3 << header + QList<FontRecord>{bold12, italic12, arial12, italic12};
    QTest::newRow("v5") << 5 << header + QList<FontRecord>{bold12, italic12, arial12, italic12};
    // From version 6 the list fonts are read as well. The comment title copies the stored list
    // title font until version 27, which stores its own.
    QTest::newRow("v6") << 6 << header + lists + QList<FontRecord>{stored->listTitleFont};
    QTest::newRow("v26") << 26 << header + lists + QList<FontRecord>{stored->listTitleFont};
    QTest::newRow("v27") << 27 << header + lists + QList<FontRecord>{stored->commentTitleFont};
}

void TestGuideFile::fontsOfOldFiles()
{
    QFETCH(qint32, version);
    QFETCH(QList<FontRecord>, fonts);
    RecordingNotifier notifier;
    const auto result = readGuide(guideFileBytes(*fullGuide(), version), QStringLiteral("f.lsr"), notifier, options());
    QVERIFY(result.ok());
    const tstartplanning &g = *result.guide;
    const QList<FontRecord> read{g.line1Font,     g.line2Font,    g.line3Font,       g.listSubtitleFont,
                                 g.listTitleFont, g.itemListFont, g.commentTitleFont};
    QCOMPARE(read, fonts);
    QCOMPARE(g.line1Font.colour, fonts.first().colour);
}

void TestGuideFile::legacyTextFormat_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("isRtf");
    // Before version 4 there is no text, and the flag is false. Versions 4 to 18 always read as
    // RTF, and 19 reads false whatever was written. From 20 on, the stored flag is kept.
    QTest::newRow("v3 has no text") << 3 << true << false;
    QTest::newRow("v4 is RTF") << 4 << false << true;
    QTest::newRow("v18 is RTF") << 18 << false << true;
    QTest::newRow("v19 is not") << 19 << true << false;
    QTest::newRow("v20 stores false") << 20 << false << false;
    QTest::newRow("v20 stores true") << 20 << true << true;
}

void TestGuideFile::legacyTextFormat()
{
    QFETCH(qint32, version);
    QFETCH(bool, stored);
    QFETCH(bool, isRtf);
    auto guide = fullGuide();
    guide->legacyTextIsRtf = stored;
    RecordingNotifier notifier;
    const auto result = readGuide(guideFileBytes(*guide, version), QStringLiteral("t.lsr"), notifier, options());
    QVERIFY(result.ok());
    QCOMPARE(result.guide->legacyTextIsRtf, isRtf);
}

void TestGuideFile::panelAdjustments_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<qint32>("listPanelWidth");
    QTest::addColumn<qint32>("belowCommentHeight");
    QTest::addColumn<qint32>("storedColumn"); // the older width W2 before version 37
    QTest::addColumn<qint32>("expectedListPanel");
    QTest::addColumn<qint32>("expectedBelowComment");
    QTest::addColumn<qint32>("expectedColumn");

    // Before 37 the column is derived, not read, and is at least 310: list panel 220 gives 440,
    // and list panel 700 falls back to 310.
    QTest::newRow("v36 derived column") << 36 << 220 << 33 << 105 << 220 << 33 << 440;
    QTest::newRow("v36 at least 310") << 36 << 700 << 33 << 105 << 700 << 33 << 310;
    // Version 7 stores no below-comment height (that starts at 11), so 33 comes back as the absent
    // value 51.
    QTest::newRow("v7 derived column") << 7 << 220 << 33 << 105 << 220 << 51 << 440;
    // From 37 the stored column is read and raised to at least 50: 20 and 49 both become 50, and
    // 50 itself is kept.
    QTest::newRow("v37 at least 50") << 37 << 220 << 33 << 20 << 220 << 33 << 50;
    QTest::newRow("v38 at least 50") << 38 << 220 << 33 << 49 << 220 << 33 << 50;
    QTest::newRow("v38 column kept") << 38 << 220 << 33 << 50 << 220 << 33 << 50;
    // A list panel under 10 reads as 220 and a below-comment height of 0 as 20; the next row shows
    // that 10 and 1 are kept.
    QTest::newRow("v38 narrow list panel") << 38 << 5 << 0 << 300 << 220 << 20 << 300;
    QTest::newRow("v38 list panel 10 kept") << 38 << 10 << 1 << 300 << 10 << 1 << 300;
    QTest::newRow("v10 below comment fixed") << 10 << 9 << 0 << 105 << 220 << 51 << 440;
    // Version 6 stores none of the three, so all of them take their absent values.
    QTest::newRow("v6 nothing stored") << 6 << 5 << 0 << 20 << 320 << 51 << 301;
}

void TestGuideFile::panelAdjustments()
{
    QFETCH(qint32, version);
    QFETCH(qint32, listPanelWidth);
    QFETCH(qint32, belowCommentHeight);
    QFETCH(qint32, storedColumn);
    QFETCH(qint32, expectedListPanel);
    QFETCH(qint32, expectedBelowComment);
    QFETCH(qint32, expectedColumn);
    auto guide = defaultNewGuide(); // leftBandWidth 91, gap 105, legacyWidth1 79
    guide->listPanelWidth = listPanelWidth;
    guide->belowCommentHeight = belowCommentHeight;
    guide->commentColumnWidth = storedColumn;
    RecordingNotifier notifier;
    const auto result = readGuide(guideFileBytes(*guide, version, OldFileExtras{storedColumn, 0}),
                                  QStringLiteral("p.lsr"), notifier, options());
    QVERIFY(result.ok());
    QCOMPARE(result.guide->listPanelWidth, expectedListPanel);
    QCOMPARE(result.guide->belowCommentHeight, expectedBelowComment);
    QCOMPARE(result.guide->commentColumnWidth, expectedColumn);
    // Before 38 the root item also gets the guide's column width, since older files give items no
    // layout of their own.
    if (version < 38)
        QCOMPARE(result.guide->root->commentColumnWidth, expectedColumn);
}

void TestGuideFile::uncountedJpegTakesTheRest_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<bool>("withLeft");
    QTest::newRow("v5 left and background") << 5 << true;
    QTest::newRow("v6 left and background") << 6 << true;
    QTest::newRow("v6 background only") << 6 << false;
}

void TestGuideFile::uncountedJpegTakesTheRest()
{
    QFETCH(qint32, version);
    QFETCH(bool, withLeft);
    auto guide = fullGuide();
    if (!withLeft)
        guide->leftPictureJpeg.reset();
    const QByteArray bytes = guideFileBytes(*guide, version);
    RecordingNotifier notifier;
    const auto result = readGuide(bytes, QStringLiteral("j.lsr"), notifier, options());
    QVERIFY2(result.ok(), qPrintable(result.error));
    if (withLeft) {
        // In versions 5 and 6 the left JPEG has no count, so the reader takes everything to the
        // end: its own bytes, the boolean written before the background JPEG, and that JPEG.
        const QByteArray rest = fakeJpeg('l') + GuideBytes().boolean(true).raw(fakeJpeg('b')).bytes();
        QCOMPARE(result.guide->leftPictureJpeg.value(), rest);
        QVERIFY(bytes.endsWith(rest));
        // Nothing is left for the background JPEG, so it is absent.
        QVERIFY(!result.guide->backgroundJpeg);
    } else {
        // Without a left JPEG, the background JPEG is read whole.
        QVERIFY(!result.guide->leftPictureJpeg);
        QCOMPARE(result.guide->backgroundJpeg.value(), fakeJpeg('b'));
    }
    QVERIFY(notifier.isEmpty());
}

void TestGuideFile::newerVersion()
{
    auto guide = fullGuide();
    QByteArray bytes = guideFileBytes(*guide, 38);
    // Overwrites the version with 39, one past the 38 the writer produces.
    bytes.replace(0, 4, GuideBytes().int32(39).bytes());
    const QString path = writeFile(QStringLiteral("nieuwer.lsr"), bytes);
    RecordingNotifier notifier;
    // A newer file still counts as loaded, but the result is a fresh guide plus a warning, not an
    // error.
    const auto result = loadGuide(path, notifier, options());
    QVERIFY(result.ok());
    QVERIFY(result.newerVersion);
    QCOMPARE(notifier.texts(),
             QStringList(QStringLiteral("Dit bestand is aangemaakt met latere versie van de Lesloper\r"
                                        "Kan bestand niet laden.")));
    QCOMPARE(notifier.messages().first().kind, Notifier::Kind::Warning);
    const tstartplanning &g = *result.guide;
    // The guide's texts, items and root layout are those of a fresh guide, not of the file.
    QCOMPARE(g.line1Text, QStringLiteral("Lesloper"));
    QCOMPARE(g.root->children.front()->caption, QStringLiteral("Item 1"));
    QCOMPARE(g.root->commentColumnWidth, 100);
    QCOMPARE(g.root->gapColumnWidth, 50);
    QVERIFY(g.storeRelative);
    // No file name or path is kept for the replacement guide.
    QVERIFY(g.fileName.isEmpty());
    QVERIFY(g.filePath.isEmpty());
}

void TestGuideFile::validity_data()
{
    QTest::addColumn<double>("validUntil");
    QTest::addColumn<bool>("expired");
    // Times count in days, so one minute is 1/1440 of a day.
    const double minute = 1.0 / (24 * 60);
    QTest::newRow("one minute ago") << loadMoment - minute << true;
    QTest::newRow("this moment") << loadMoment << false;
    QTest::newRow("tomorrow") << loadMoment + 1 << false;
}

void TestGuideFile::validity()
{
    QFETCH(double, validUntil);
    QFETCH(bool, expired);
    auto guide = fullGuide();
    guide->validUntil = validUntil;
    // Version 33 is the first to store validUntil.
    const QString path = writeFile(QStringLiteral("geldig.lsr"), guideFileBytes(*guide, 33));
    RecordingNotifier notifier;
    const auto result = loadGuide(path, notifier, options());
    QVERIFY(result.ok());
    QVERIFY(notifier.isEmpty());
    const tstartplanning &g = *result.guide;
    // An expired guide is replaced by one with cleared texts and names and the default validity; a
    // time equal to now still counts as valid.
    if (expired) {
        QCOMPARE(g.line1Text, QStringLiteral("This student guide is out of date"));
        QVERIFY(g.line2Text.isEmpty() && g.line3Text.isEmpty());
        QVERIFY(g.listSubtitle.isEmpty() && g.listTitle.isEmpty());
        QVERIFY(g.fileName.isEmpty());
        QVERIFY(g.filePath.isEmpty());
        QCOMPARE(g.validUntil, defaultValidUntil);
        QCOMPARE(g.root->caption, QStringLiteral("Eerste opdracht"));
    } else {
        QCOMPARE(g.line1Text, guide->line1Text);
        QCOMPARE(g.validUntil, validUntil);
    }
}

void TestGuideFile::loadSetsNames()
{
    const QString path = writeFile(QStringLiteral("namen.lsr"), guideFileBytes(*fullGuide(), 38));
    // A relative path shows that fileName keeps the path as given, while filePath and folder
    // become absolute.
    const QString relative = QDir::current().relativeFilePath(path);
    RecordingNotifier notifier;
    const auto result = loadGuide(relative, notifier, options());
    QVERIFY(result.ok());
    QCOMPARE(result.guide->fileName, relative);
    QCOMPARE(result.guide->filePath, QFileInfo(path).absoluteFilePath());
    QCOMPARE(result.guide->folder, QFileInfo(path).absolutePath() + QLatin1Char('/'));
    QVERIFY(!result.guide->parentGuide);
    QVERIFY(!result.guide->returnItem);
}

void TestGuideFile::fileIsClosedAfterLoad_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = guideFileBytes(*fullGuide(), 38);
    QTest::newRow("loaded") << good;
    QTest::newRow("newer") << GuideBytes().int32(39).raw(good.mid(4)).bytes();
    QTest::newRow("damaged") << good.left(good.size() / 2);
}

void TestGuideFile::fileIsClosedAfterLoad()
{
    QFETCH(QByteArray, bytes);
    const QString path = writeFile(QStringLiteral("dicht.lsr"), bytes);
    RecordingNotifier notifier;
    const auto result = loadGuide(path, notifier, options());
    // Whether loading succeeds, meets a newer version or finds damage, no descriptor may still
    // point at the file.
    QCOMPARE(openDescriptorsOf(path), 0);
}

void TestGuideFile::roundTripReproducesEveryField()
{
    auto original = fullGuide();
    original->filePath = m_dir.filePath(QStringLiteral("rond.lsr"));
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*original, notifier, &error), qPrintable(error));
    const auto reloaded = loadGuide(original->filePath, notifier, options());
    QVERIFY(reloaded.ok());
    QVERIFY(notifier.isEmpty());
    // Every field in the table must survive a save and a reload.
    for (const GuideRule &rule : guideRules())
        QVERIFY2(rule.value(*reloaded.guide) == rule.value(*original), rule.name);
    // The test writer lays out every stored field, so equal layouts mean equal fields, items included.
    QCOMPARE(guideFileBytes(*reloaded.guide, 38), guideFileBytes(*original, 38));
    // Saving the reloaded guide again must give a byte-identical file.
    reloaded.guide->filePath = m_dir.filePath(QStringLiteral("rond2.lsr"));
    QVERIFY(saveGuide(*reloaded.guide, notifier, &error));
    QFile first(original->filePath), second(reloaded.guide->filePath);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QCOMPARE(second.readAll(), first.readAll());
}

void TestGuideFile::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray good = guideFileBytes(*fullGuide(), 38);
    // The root caption's length sits right after the 4-byte version and the 8-byte date-time.
    const qint64 rootStart = 12;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("version only") << GuideBytes().int32(38).bytes();
    // Only two of the four version bytes are present.
    QTest::newRow("short version") << QByteArray("\x26\x00", 2);
    QTest::newRow("old version only") << GuideBytes().int32(3).bytes();
    // Version 1001 counts as damage and does not follow the newer-version path that 39 takes.
    QTest::newRow("version above any possible") << GuideBytes().int32(1001).raw(good.mid(4)).bytes();
    QTest::newRow("text file") << QByteArray("Beste ouders,\r\nVolgende week gaan we op schoolreis.\r\n");
    GuideBytes hugeChildren;
    // Root with a one-letter caption, followed by a child count of 0x7FFFFFFF that no file of this
    // size can hold.
    hugeChildren.int32(38).dateTime(defaultValidUntil).text(QStringLiteral("r")).int32(0x7FFFFFFF);
    // The next value is the offset just past itself, as in a real file, so only the count is
    // wrong.
    hugeChildren.int32(static_cast<qint32>(hugeChildren.size() + 4)).raw(good.mid(rootStart + 17));
    QTest::newRow("children count cannot fit") << hugeChildren.bytes();
    QByteArray hugeCaption = good;
    // Replaces the root caption's length with a value far beyond the file's size.
    hugeCaption.replace(rootStart, 4, GuideBytes().int32(0x7FFFFFF0).bytes());
    QTest::newRow("caption count cannot fit") << hugeCaption;
    auto badBitmap = fullGuide();
    // Bitmaps must begin with "BM" and be as long as their header says; each of these two rows
    // breaks one of these rules.
    badBitmap->leftPictureBmp = QByteArray("BX") + tinyBitmap().mid(2);
    QTest::newRow("bitmap without BM") << guideFileBytes(*badBitmap, 38);
    auto shortBitmap = fullGuide();
    shortBitmap->backgroundBmp = tinyBitmap().left(30);
    QTest::newRow("bitmap shorter than its header says") << guideFileBytes(*shortBitmap, 38);
    auto deep = fullGuide();
    tstarter *deepest = deep->root.get();
    // 1000 levels added under the root give nesting 1001 deep, which the reader must refuse.
    for (int level = 0; level < 1000; ++level)
        deepest = deepest->addChild(std::make_unique<tstarter>());
    QTest::newRow("nested 1001 deep") << guideFileBytes(*deep, 38);
    // Dropping the last byte cuts into the rights list, the final field of a version 38 file.
    QTest::newRow("rights list cut short") << good.left(good.size() - 1);
}

void TestGuideFile::damagedFiles()
{
    QFETCH(QByteArray, bytes);
    const QString path = writeFile(QStringLiteral("kapot.lsr"), bytes);
    RecordingNotifier notifier;
    const auto result = loadGuide(path, notifier, options());
    QVERIFY(!result.ok());
    // Each kind of damage gives this same error, which names the path, and sends nothing to the
    // notifier.
    QCOMPARE(result.error, QStringLiteral("Het bestand \"%1\" is beschadigd en kan niet worden geladen.").arg(path));
    QVERIFY(notifier.isEmpty());
}

void TestGuideFile::everyTruncationIsDamaged_data()
{
    QTest::addColumn<qint32>("version");
    for (qint32 version : {38, 33, 20, 7, 1})
        QTest::addRow("v%d", version) << version;
}

void TestGuideFile::everyTruncationIsDamaged()
{
    QFETCH(qint32, version);
    const QByteArray bytes = guideFileBytes(*fullGuide(), version);
    RecordingNotifier notifier;
    // Every prefix shorter than the whole file must be rejected, so no trailing field can be
    // skipped silently.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        const auto result = readGuide(bytes.left(size), QStringLiteral("kort.lsr"), notifier, options());
        if (result.ok())
            QFAIL(qPrintable(QStringLiteral("a file cut to %1 of %2 bytes loaded").arg(size).arg(bytes.size())));
    }
    QVERIFY(notifier.isEmpty());
}

void TestGuideFile::missingFile()
{
    const QString path = m_dir.filePath(QStringLiteral("bestaat-niet.lsr"));
    RecordingNotifier notifier;
    const auto result = loadGuide(path, notifier, options());
    QVERIFY(!result.ok());
    // A file that cannot be opened gets its own message, different from the damage one, with the
    // system's reason after it.
    QVERIFY(result.error.startsWith(QStringLiteral("Het bestand \"%1\" kan niet worden geopend: ").arg(path)));
    QVERIFY(result.error.size() > path.size() + 40); // the system's reason follows
    QVERIFY(notifier.isEmpty());
}

void TestGuideFile::saveReplacesUnrepresentableCharacters()
{
    auto guide = fullGuide();
    guide->root->children.front()->caption = QStringLiteral("\u4E2D item");
    guide->root->children.at(1)->caption = QStringLiteral("\u0100");
    guide->line1Text = QStringLiteral("kop \u03A9");
    guide->filePath = m_dir.filePath(QStringLiteral("tekens.lsr"));
    RecordingNotifier notifier;
    QString error;
    QVERIFY(saveGuide(*guide, notifier, &error));
    // A single warning lists every place a character was replaced, in order, and the save still
    // succeeds.
    QCOMPARE(notifier.messages().size(), 1);
    QCOMPARE(notifier.messages().first().kind, Notifier::Kind::Warning);
    QCOMPARE(notifier.texts().first(),
             QStringLiteral("Niet elk teken kan in een Lesloperbestand worden bewaard; zo'n teken is als \"?\" "
                            "opgeslagen in de naam van item \"\u4E2D item\", de naam van item \"\u0100\", de eerste "
                            "titelregel."));
    notifier.clear();
    const auto reloaded = loadGuide(guide->filePath, notifier, options());
    QVERIFY(reloaded.ok());
    // After reloading, each replaced character reads back as "?".
    QCOMPARE(reloaded.guide->root->children.front()->caption, QStringLiteral("? item"));
    QCOMPARE(reloaded.guide->line1Text, QStringLiteral("kop ?"));
}

void TestGuideFile::saveFailureNamesFile()
{
    auto guide = fullGuide();
    // The folder in the path does not exist, so the file cannot be created.
    guide->filePath = m_dir.filePath(QStringLiteral("geen-map/gids.lsr"));
    guide->folder = QStringLiteral("/oud/");
    RecordingNotifier notifier;
    QString error;
    QVERIFY(!saveGuide(*guide, notifier, &error));
    QVERIFY(error.contains(QStringLiteral("\"%1\"").arg(guide->filePath)));
    QVERIFY(error.contains(QStringLiteral("kan niet worden opgeslagen")));
    // A failed save leaves folder as it was and writes no file.
    QCOMPARE(guide->folder, QStringLiteral("/oud/"));
    QVERIFY(!QFileInfo::exists(guide->filePath));
    QVERIFY(notifier.isEmpty());
}

LESLOPER_TEST_GUILESS_MAIN(TestGuideFile)
#include "tst_guidefile.moc"
