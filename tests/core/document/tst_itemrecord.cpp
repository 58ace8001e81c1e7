/*
 * Tests how a single item record and its children are read and written across format versions.
 * GuideBytes builds the expected bytes of a record for a given version. readBack parses those
 * bytes with readItem and reports how many bytes were left over, and RecordingNotifier collects
 * any warnings. The tests cover how stored kinds map to kinds per version, which fields each
 * version stores and what they default to otherwise, the older comment layout, a byte-exact match
 * between writeItem and the version 38 layout, the offset check that follows each child count, the
 * nesting limit on reading and on saving, and a child count too large to read.
 */
#include "document/guidefile.h"
#include "document/guidewriter.h"
#include "document/itemrecord.h"
#include "document/streamreader.h"
#include "document/streamwriter.h"
#include "document/tstartplanning.h"
#include "util/guidebytes.h"
#include "util/recordingnotifier.h"
#include "util/testmain.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace Lesloper;

class TestItemRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindConversions_data();
    void kindConversions();
    void fieldsByVersion_data();
    void fieldsByVersion();
    void oldCommentPart_data();
    void oldCommentPart();
    void writerMatchesCurrentLayout();
    void positionCheckMismatchGivesUpRecord();
    void recordCopiedElsewhereFailsCheck();
    void nestingLimit_data();
    void nestingLimit();
    void childCountThatCannotFit();
    void writerKeepsTheLimit_data();
    void writerKeepsTheLimit();
};

namespace {

// Every field is set away from its default, so a field that is dropped or left at its default
// shows up as different.
std::unique_ptr<tstarter> fullItem()
{
    auto item = std::make_unique<tstarter>();
    item->caption = QStringLiteral("Opdracht");
    item->kind = kindStatistics;
    item->comment = QByteArray("{\\rtf1 x}");
    // commentIsRtf, hasComment and showOnTop are all false, the opposite of the true that
    // fieldRules expects when these fields are not stored.
    item->commentIsRtf = false;
    item->legacyInt1 = 11, item->legacyInt2 = 12, item->legacyInt3 = 13;
    item->legacyInt4 = 14, item->legacyInt5 = 15, item->legacyInt6 = 16;
    item->graphSection = 21, item->statSection = 22;
    // The 21 text fields are numbered in this order, from bestand1.dat to bestand21.dat;
    // mindMapFile is tenth, so it gets bestand10.dat.
    QString *const names[] = {&item->statDataFile,     &item->statIniFile,      &item->graphDataFile,
                              &item->graphIniFile,     &item->extraProgram,     &item->extraProgramFile,
                              &item->associationFile,  &item->linkedGuide,      &item->mediaFile,
                              &item->mindMapFile,      &item->graphOnTopFile,   &item->statOnTopFile,
                              &item->mindMapOnTopFile, &item->lessonsOnTopFile, &item->lessonsFile,
                              &item->mapOnTopFile,     &item->mapFile,          &item->reservedText1,
                              &item->reservedText2,    &item->graphLessonFile,  &item->statLessonFile};
    int n = 0;
    for (QString *name : names)
        *name = QStringLiteral("bestand%1.dat").arg(++n);
    item->hasComment = false;
    item->mapNumber = 7, item->mapStartView = 4, item->mapLevel = 5;
    item->onTopLeft = 1, item->onTopWidth = 2, item->onTopTop = 3, item->onTopHeight = 4;
    item->showOnTop = false;
    item->gapColumnWidth = 61, item->commentColumnWidth = 62, item->commentTopHeight = 63;
    return item;
}

// The item read back, together with the number of bytes that readItem left unread in the stream.
struct ReadBack
{
    std::unique_ptr<tstarter> item;
    qint64 remaining = 0;
};

ReadBack readBack(const QByteArray &bytes, qint32 version, RecordingNotifier &notifier)
{
    StreamReader in(bytes);
    auto item = readItem(in, version, notifier);
    return {std::move(item), in.remaining()};
}

// since is the first version that stores the field; absent is the value the reader must produce
// for older versions.
struct FieldRule
{
    const char *name;
    qint32 since;
    std::function<QVariant(const tstarter &)> value;
    QVariant absent;
};

// The item record's table: from which version a field is stored, and its value when it is not.
QList<FieldRule> fieldRules()
{
    // Member pointers let one rule read the same field from the original item and from the item
    // read back.
    const auto text = [](QString tstarter::*field) {
        return [field](const tstarter &item) { return QVariant(item.*field); };
    };
    const auto number = [](qint32 tstarter::*field) {
        return [field](const tstarter &item) { return QVariant(item.*field); };
    };
    const QVariant empty = QString();
    return {
        {"caption", 1, text(&tstarter::caption), {}},
        {"legacyInt6", 1, number(&tstarter::legacyInt6), {}},
        {"statSection", 1, number(&tstarter::statSection), {}},
        {"extraProgramFile", 1, text(&tstarter::extraProgramFile), {}},
        {"commentIsRtf", 19, [](const tstarter &i) { return QVariant(i.commentIsRtf); }, true},
        {"associationFile", 2, text(&tstarter::associationFile), empty},
        {"linkedGuide", 8, text(&tstarter::linkedGuide), empty},
        {"hasComment", 10, [](const tstarter &i) { return QVariant(i.hasComment); }, true},
        {"mediaFile", 13, text(&tstarter::mediaFile), empty},
        {"mindMapFile", 15, text(&tstarter::mindMapFile), empty},
        {"graphOnTopFile", 18, text(&tstarter::graphOnTopFile), empty},
        {"statOnTopFile", 18, text(&tstarter::statOnTopFile), empty},
        {"mindMapOnTopFile", 21, text(&tstarter::mindMapOnTopFile), empty},
        {"lessonsFile", 22, text(&tstarter::lessonsFile), empty},
        {"mapFile", 30, text(&tstarter::mapFile), empty},
        {"mapOnTopFile", 30, text(&tstarter::mapOnTopFile), empty},
        {"mapNumber", 22, number(&tstarter::mapNumber), -2},
        {"mapStartView", 22, number(&tstarter::mapStartView), 2},
        {"mapLevel", 22, number(&tstarter::mapLevel), 0},
        {"onTopLeft", 29, number(&tstarter::onTopLeft), -1},
        {"onTopHeight", 29, number(&tstarter::onTopHeight), -1},
        {"reservedText2", 31, text(&tstarter::reservedText2), empty},
        {"showOnTop", 32, [](const tstarter &i) { return QVariant(i.showOnTop); }, true},
        {"graphLessonFile", 36, text(&tstarter::graphLessonFile), empty},
        {"statLessonFile", 36, text(&tstarter::statLessonFile), empty},
        {"commentColumnWidth", 38, number(&tstarter::commentColumnWidth), 0},
    };
}

} // namespace

// Each row gives a version, the kind number as stored, and the kind the reader must report; the
// rows call kind 100 the end kind.
void TestItemRecord::kindConversions_data()
{
    QTest::addColumn<qint32>("version");
    QTest::addColumn<qint32>("stored");
    QTest::addColumn<qint32>("kind");

    QTest::newRow("v1 association") << 1 << 3 << 3;
    QTest::newRow("v12 4 becomes 3") << 12 << 4 << 3;
    QTest::newRow("v12 5 stays 5") << 12 << 5 << 5;
    QTest::newRow("v12 7 becomes end") << 12 << 7 << 100;
    QTest::newRow("v13 5 becomes 4") << 13 << 5 << 4;
    QTest::newRow("v14 7 becomes end") << 14 << 7 << 100;
    QTest::newRow("v20 8 becomes end") << 20 << 8 << 100;
    QTest::newRow("v21 7 stays mind map") << 21 << 7 << 7;
    QTest::newRow("v28 9 becomes end") << 28 << 9 << 100;
    QTest::newRow("v29 map stays") << 29 << 9 << 9;
    QTest::newRow("v29 end stays") << 29 << 100 << 100;
    QTest::newRow("v29 lessons stays") << 29 << 8 << 8;
    QTest::newRow("v38 none stays") << 38 << 0 << 0;
    // The row expects a stored INT32_MAX read at version 12 to come back as INT32_MIN.
    QTest::newRow("v12 largest kind wraps") << 12 << INT32_MAX << INT32_MIN;
}

void TestItemRecord::kindConversions()
{
    QFETCH(qint32, version);
    QFETCH(qint32, stored);
    QFETCH(qint32, kind);
    auto item = fullItem();
    item->kind = stored;
    RecordingNotifier notifier;
    // The record is written and read at the same version, and an empty notifier shows that
    // converting a kind never causes a warning.
    const auto read = readBack(GuideBytes().item(*item, version).bytes(), version, notifier).item;
    QVERIFY(read);
    QCOMPARE(read->kind, kind);
    QVERIFY(notifier.isEmpty());
}

void TestItemRecord::fieldsByVersion_data()
{
    QTest::addColumn<qint32>("version");
    // The versions sit at or between the since values in fieldRules, so both sides of each step
    // are covered.
    for (qint32 version : {1, 2, 8, 10, 13, 15, 18, 19, 21, 22, 29, 30, 31, 32, 36, 37, 38})
        QTest::addRow("v%d", version) << version;
}

void TestItemRecord::fieldsByVersion()
{
    QFETCH(qint32, version);
    const auto item = fullItem();
    // raw("after") adds five bytes past the record; 5 remaining at the end proves that the reader
    // consumed exactly the record and nothing more.
    const QByteArray bytes = GuideBytes().item(*item, version).raw("after").bytes();
    RecordingNotifier notifier;
    const auto [read, remaining] = readBack(bytes, version, notifier);
    QVERIFY(read);
    QVERIFY(notifier.isEmpty());
    QCOMPARE(remaining, qint64(5));
    for (const FieldRule &rule : fieldRules()) {
        // A version at or after since must round-trip the original value; an older one must yield
        // absent.
        const QVariant expected = version >= rule.since ? rule.value(*item) : rule.absent;
        QVERIFY2(rule.value(*read) == expected, rule.name);
    }
    // The comment has no rule because every tested version keeps it.
    QCOMPARE(read->comment, item->comment);
}

void TestItemRecord::oldCommentPart_data()
{
    QTest::addColumn<bool>("withComment");
    QTest::newRow("with a comment") << true;
    QTest::newRow("without a comment") << false;
}

void TestItemRecord::oldCommentPart()
{
    QFETCH(bool, withComment);
    auto root = fullItem();
    for (int i = 0; i < 2; ++i) {
        auto child = fullItem();
        child->caption = QStringLiteral("kind %1").arg(i);
        if (!withComment)
            child->comment.reset();
        root->addChild(std::move(child));
    }
    RecordingNotifier notifier;
    // At version 18 the children use the older comment layout, tested here once with a comment and
    // once without.
    const auto read = readBack(GuideBytes().item(*root, 18).bytes(), 18, notifier).item;
    QVERIFY(read);
    QVERIFY(notifier.isEmpty());
    QCOMPARE(read->children.size(), std::size_t(2));
    for (const auto &child : read->children) {
        QCOMPARE(child->comment.has_value(), withComment);
        // commentIsRtf is stored only from version 19, so it falls back to true.
        QVERIFY(child->commentIsRtf);
        // mindMapFile is stored from version 15, so at version 18 it survives.
        QCOMPARE(child->mindMapFile, QStringLiteral("bestand10.dat"));
    }
    // The second child's caption shows that the reader stayed aligned after reading the first
    // child's comment part.
    QCOMPARE(read->children.at(1)->caption, QStringLiteral("kind 1"));
}

void TestItemRecord::writerMatchesCurrentLayout()
{
    auto root = fullItem();
    root->addChild(fullItem())->addChild(fullItem());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    StreamWriter out(buffer);
    writeItem(out, *root);
    QVERIFY(out.finish());
    // toHex(' ') makes a failing comparison show the differing bytes one by one.
    QCOMPARE(bytes.toHex(' '), GuideBytes().item(*root, 38).bytes().toHex(' '));
}

void TestItemRecord::positionCheckMismatchGivesUpRecord()
{
    auto root = fullItem();
    auto sibling = fullItem();
    sibling->caption = QStringLiteral("daarna");
    // The first child's check is wrong: only its caption, count and check are consumed, and the parent
    // goes on with its second child right after them.
    GuideBytes bytes;
    // C++17 evaluates the chained calls before bytes.size(), so the check equals the offset just
    // past the check field itself, counted after the caption and the child count 2.
    bytes.text(QStringLiteral("wortel")).int32(2).int32(static_cast<qint32>(bytes.size() + 4));
    // 12345 is a wrong check, so this child is given up after its caption, count 3 and check.
    bytes.text(QStringLiteral("kapot")).int32(3).int32(12345);
    bytes.item(*sibling, 38);
    const QByteArray rootRecord = GuideBytes().item(*root, 38).bytes();
    // 4 bytes of length and 8 for "Opdracht", then 4 for the count and 4 for the check.
    const qint64 rootFieldsStart = 4 + 8 + 4 + 4; // "Opdracht", count, check: the root has no children
    // Appending the root's own fields after its two children completes the outer record.
    bytes.raw(rootRecord.mid(rootFieldsStart));
    RecordingNotifier notifier;
    const auto read = readBack(bytes.bytes(), 38, notifier).item;
    QVERIFY(read);
    // The bad check produces exactly one warning, while reading still succeeds.
    QCOMPARE(notifier.texts(), QStringList(QStringLiteral("Fout bij laden")));
    QCOMPARE(notifier.messages().first().kind, Notifier::Kind::Warning);
    QCOMPARE(read->children.size(), std::size_t(2));
    const tstarter &broken = *read->children.at(0);
    QCOMPARE(broken.caption, QStringLiteral("kapot"));
    QVERIFY(broken.children.empty());
    // Every field of the given-up child stays zero or empty; even showOnTop is false instead of
    // its usual true default.
    QCOMPARE(broken.kind, 0);
    QVERIFY(!broken.comment);
    QCOMPARE(broken.graphSection, 0);
    QCOMPARE(broken.mapStartView, 0);
    QCOMPARE(broken.onTopWidth, 0);
    QCOMPARE(broken.legacyInt1, 0);
    QVERIFY(!broken.showOnTop);
    QVERIFY(broken.statDataFile.isEmpty());
    QCOMPARE(read->children.at(1)->caption, QStringLiteral("daarna"));
    QCOMPARE(read->children.at(1)->mapFile, sibling->mapFile);
    // The root's fields, read after both children, prove that the stream was realigned after the
    // broken child.
    QCOMPARE(read->mapFile, root->mapFile);
}

void TestItemRecord::recordCopiedElsewhereFailsCheck()
{
    const QByteArray record = GuideBytes().item(*fullItem(), 38).bytes();
    RecordingNotifier notifier;
    // Four leading bytes shift the record, so its check, written for offset 0, no longer matches;
    // the item is still read, with one warning.
    StreamReader in(QByteArray("????") + record);
    in.skip(4);
    QVERIFY(readItem(in, 38, notifier));
    QCOMPARE(notifier.texts(), QStringList(QStringLiteral("Fout bij laden")));
}

void TestItemRecord::nestingLimit_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("readable");
    // A depth of maxItemDepth must read, and one more must fail.
    QTest::newRow("at the limit") << maxItemDepth << true;
    QTest::newRow("one deeper") << maxItemDepth + 1 << false;
}

void TestItemRecord::nestingLimit()
{
    QFETCH(int, depth);
    QFETCH(bool, readable);
    auto root = std::make_unique<tstarter>();
    tstarter *deepest = root.get();
    // Counting the root, the loop builds a single chain of exactly depth items.
    for (int level = 1; level < depth; ++level)
        deepest = deepest->addChild(std::make_unique<tstarter>());
    RecordingNotifier notifier;
    StreamReader in(GuideBytes().item(*root, 38).bytes());
    const auto read = readItem(in, 38, notifier);
    // Too deep a tree makes readItem return null and set the stream's error, without any message
    // to the user.
    QCOMPARE(read != nullptr, readable);
    QCOMPARE(in.hasError(), !readable);
    QVERIFY(notifier.isEmpty());
}

void TestItemRecord::childCountThatCannotFit()
{
    GuideBytes bytes;
    // The count claims 0x7FFFFFFF children, but only 100 zero bytes follow, and the check matches,
    // so only the count is at fault.
    bytes.text(QStringLiteral("wortel")).int32(0x7FFFFFFF).int32(static_cast<qint32>(bytes.size() + 4));
    bytes.raw(QByteArray(100, '\0'));
    RecordingNotifier notifier;
    StreamReader in(bytes.bytes());
    QVERIFY(!readItem(in, 38, notifier));
    // Failure shows as a stream error and a null result, with no notifier message.
    QVERIFY(in.hasError());
    QVERIFY(notifier.isEmpty());
}

// What the writer makes, the reader takes back: a tree at the limit is written and read back whole, a deeper
// one is not written at all (saving names the limit and leaves the file alone). A tree far too deep for any
// recursion is measured, refused and destroyed without exhausting the stack.
void TestItemRecord::writerKeepsTheLimit_data()
{
    QTest::addColumn<int>("depth");
    QTest::newRow("at the limit") << maxItemDepth;
    QTest::newRow("one deeper") << maxItemDepth + 1;
    QTest::newRow("far too deep") << 200000;
}

void TestItemRecord::writerKeepsTheLimit()
{
    QFETCH(int, depth);
    QTemporaryDir dir;
    auto guide = defaultNewGuide();
    guide->filePath = dir.filePath(QStringLiteral("diep.lsr"));
    tstarter *deepest = guide->root.get();
    for (int level = 1; level < depth; ++level)
        deepest = deepest->addChild(std::make_unique<tstarter>());
    // subtreeDepth counts the root as one level, and itemLevel of the deepest item gives the same
    // number.
    QCOMPARE(subtreeDepth(*guide->root), depth);
    QCOMPARE(itemLevel(*deepest), depth);

    RecordingNotifier notifier;
    QString error;
    const bool fits = depth <= maxItemDepth;
    // Saving succeeds only up to maxItemDepth.
    QCOMPARE(saveGuide(*guide, notifier, &error), fits);
    if (!fits) {
        QCOMPARE(error, QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen. Items kunnen niet dieper dan "
                                       "999 niveaus genest worden.")
                            .arg(guide->filePath));
        // A refused save creates no file at all.
        QVERIFY(!QFile::exists(guide->filePath));
        QBuffer device;
        device.open(QIODevice::WriteOnly);
        // writeGuide also refuses the tree and leaves the device empty, so the refusal does not
        // depend on the file path.
        QVERIFY(!writeGuide(device, *guide));
        QCOMPARE(device.size(), 0);
        return;
    }
    const GuideLoadResult loaded = loadGuide(guide->filePath, notifier);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    // The reloaded tree has the same depth, so the writer and the reader agree on the limit.
    QCOMPARE(subtreeDepth(*loaded.guide->root), depth);
}

LESLOPER_TEST_GUILESS_MAIN(TestItemRecord)
#include "tst_itemrecord.moc"
