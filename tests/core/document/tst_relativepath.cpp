/*
 * Checks how names stored in a guide are made relative to the guide's own file. makeRelative works
 * on two paths, and makeRelativeToGuide applies it to one name using the guide's filePath.
 * convertItemNames applies it to chosen groups of fields of one item, and convertGuide walks the
 * items under the guide's root. savedGuide and fillAllNames give tests a guide saved in C:\a\b and
 * items whose names all point into that folder.
 */
#include "document/relativepath.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "util/testmain.h"

#include <QTest>

using namespace Lesloper;

class TestRelativePath : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void makeRelative_data();
    void makeRelative();
    void namesOnlyBecomeRelativeWhenAbsolute_data();
    void namesOnlyBecomeRelativeWhenAbsolute();
    void groupsConvertOnlyTheirFields_data();
    void groupsConvertOnlyTheirFields();
    void wholeGuideReachesEveryItemAndIsStable();
};

void TestRelativePath::makeRelative_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    const QString base = QStringLiteral("C:\\a\\b\\guide.lsr");
    QTest::newRow("same folder") << base << QStringLiteral("C:\\a\\b\\x.txs") << QStringLiteral("x.txs");
    QTest::newRow("subfolder") << base << QStringLiteral("C:\\a\\b\\sub\\x.txs") << QStringLiteral("sub\\x.txs");
    QTest::newRow("parent") << base << QStringLiteral("C:\\a\\x.txs") << QStringLiteral("..\\x.txs");
    QTest::newRow("sibling branch") << base << QStringLiteral("C:\\a\\c\\d\\x.txs")
                                    << QStringLiteral("..\\c\\d\\x.txs");
    QTest::newRow("two up") << base << QStringLiteral("C:\\e\\x.txs") << QStringLiteral("..\\..\\e\\x.txs");
    // Drive letters and folder names match regardless of case, yet the relative result keeps the
    // letters of the target.
    QTest::newRow("case of folders ignored") << base << QStringLiteral("c:\\A\\B\\x.txs") << QStringLiteral("x.txs");
    QTest::newRow("target keeps its letters")
        << QStringLiteral("c:\\a\\b\\guide.lsr") << QStringLiteral("C:\\A\\B\\X.TXS") << QStringLiteral("X.TXS");
    // No relative path leads from one drive or network share to another, so such a target comes
    // back unchanged.
    QTest::newRow("other drive") << base << QStringLiteral("D:\\a\\b\\x.txs") << QStringLiteral("D:\\a\\b\\x.txs");
    QTest::newRow("network target") << base << QStringLiteral("\\\\server\\share\\x.txs")
                                    << QStringLiteral("\\\\server\\share\\x.txs");
    QTest::newRow("same network share") << QStringLiteral("\\\\server\\share\\a\\guide.lsr")
                                        << QStringLiteral("\\\\SERVER\\share\\a\\b\\x.txs")
                                        << QStringLiteral("b\\x.txs");
    QTest::newRow("other network share") << QStringLiteral("\\\\server\\one\\guide.lsr")
                                         << QStringLiteral("\\\\server\\two\\x.txs")
                                         << QStringLiteral("\\\\server\\two\\x.txs");
    QTest::newRow("base in drive root") << QStringLiteral("C:\\guide.lsr") << QStringLiteral("C:\\a\\x.txs")
                                        << QStringLiteral("a\\x.txs");
    // The empty name between the two backslashes counts as a folder of its own, so after going up
    // from b the rest of the target, doubled backslash included, is kept.
    QTest::newRow("doubled backslash keeps later folders")
        << base << QStringLiteral("C:\\a\\\\c\\x.txs") << QStringLiteral("..\\\\c\\x.txs");
    // Paths starting with / use forward slashes and match case-sensitively, so gids and Gids are
    // different folders.
    QTest::newRow("posix parent") << QStringLiteral("/home/les/gids/guide.lsr")
                                  << QStringLiteral("/home/les/data/x.txs") << QStringLiteral("../data/x.txs");
    QTest::newRow("posix compares case") << QStringLiteral("/home/les/gids/guide.lsr")
                                         << QStringLiteral("/home/les/Gids/x.txs") << QStringLiteral("../Gids/x.txs");
    // A base and a target in different path styles, or a web address, leave the target untouched.
    QTest::newRow("posix base, windows target")
        << QStringLiteral("/gids/guide.lsr") << QStringLiteral("C:\\x.txs") << QStringLiteral("C:\\x.txs");
    QTest::newRow("posix base, web address")
        << QStringLiteral("/gids/guide.lsr") << QStringLiteral("http://www.example.nl/a.html")
        << QStringLiteral("http://www.example.nl/a.html");
}

void TestRelativePath::makeRelative()
{
    QFETCH(QString, base);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    QCOMPARE(Lesloper::makeRelative(base, target), expected);
}

void TestRelativePath::namesOnlyBecomeRelativeWhenAbsolute_data()
{
    QTest::addColumn<QString>("filePath");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    const QString saved = QStringLiteral("C:\\a\\b\\guide.lsr");
    QTest::newRow("absolute") << saved << QStringLiteral("C:\\a\\data\\x.txs") << QStringLiteral("..\\data\\x.txs");
    // Names that are already relative or on a network share pass through unchanged.
    QTest::newRow("already relative") << saved << QStringLiteral("..\\x.txs") << QStringLiteral("..\\x.txs");
    QTest::newRow("network name") << saved << QStringLiteral("\\\\srv\\share\\x.txs")
                                  << QStringLiteral("\\\\srv\\share\\x.txs");
    QTest::newRow("posix guide, posix name")
        << QStringLiteral("/gids/guide.lsr") << QStringLiteral("/gids/sub/x.txs") << QStringLiteral("sub/x.txs");
    // A guide with no filePath has no folder to be relative to, so even an absolute name is kept.
    QTest::newRow("never saved") << QString() << QStringLiteral("/gids/x.txs") << QStringLiteral("/gids/x.txs");
}

void TestRelativePath::namesOnlyBecomeRelativeWhenAbsolute()
{
    QFETCH(QString, filePath);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    tstartplanning guide;
    guide.filePath = filePath;
    QCOMPARE(makeRelativeToGuide(guide, name), expected);
}

namespace {

const QString absoluteName = QStringLiteral("C:\\a\\b\\x.txs");
const QString relativeName = QStringLiteral("x.txs");

tstartplanning savedGuide()
{
    tstartplanning guide;
    guide.filePath = QStringLiteral("C:\\a\\b\\guide.lsr");
    // The root item must exist because wholeGuideReachesEveryItemAndIsStable adds children to it.
    guide.root = std::make_unique<tstarter>();
    return guide;
}

void fillAllNames(tstarter &item)
{
    // Sets seven name fields to the same absolute name in C:\a\b, which converting against
    // savedGuide turns into relativeName.
    for (QString *name : {&item.statDataFile, &item.statIniFile, &item.extraProgram, &item.extraProgramFile,
                          &item.mapOnTopFile, &item.graphIniFile, &item.linkedGuide})
        *name = absoluteName;
}

} // namespace

void TestRelativePath::groupsConvertOnlyTheirFields_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("settingsFiles");
    QTest::addColumn<bool>("program");

    QTest::newRow("files") << true << false << false;
    QTest::newRow("settings files") << false << true << false;
    QTest::newRow("program only") << false << false << true;
    QTest::newRow("all") << true << true << true;
}

void TestRelativePath::groupsConvertOnlyTheirFields()
{
    QFETCH(bool, files);
    QFETCH(bool, settingsFiles);
    QFETCH(bool, program);
    const tstartplanning guide = savedGuide();
    tstarter item;
    fillAllNames(item);

    // The braces fill the groups in the order files, settings files, program. Files covers the
    // data, program-file, map and linked-guide names, settings files the two ini names, and
    // program only extraProgram.
    convertItemNames(item, guide, {files, settingsFiles, program});

    const auto expect = [](bool converted) { return converted ? relativeName : absoluteName; };
    QCOMPARE(item.statDataFile, expect(files));
    QCOMPARE(item.extraProgramFile, expect(files));
    QCOMPARE(item.mapOnTopFile, expect(files));
    QCOMPARE(item.linkedGuide, expect(files));
    QCOMPARE(item.statIniFile, expect(settingsFiles));
    QCOMPARE(item.graphIniFile, expect(settingsFiles));
    QCOMPARE(item.extraProgram, expect(program));
}

void TestRelativePath::wholeGuideReachesEveryItemAndIsStable()
{
    tstartplanning guide = savedGuide();
    // Items three levels deep and a second top item check that convertGuide goes down every
    // branch, not only the first.
    tstarter *top = guide.root->addChild(newItem(guide, QStringLiteral("top")));
    tstarter *child = top->addChild(newItem(guide, QStringLiteral("child")));
    tstarter *grandChild = child->addChild(newItem(guide, QStringLiteral("grandchild")));
    tstarter *second = guide.root->addChild(newItem(guide, QStringLiteral("second")));
    for (tstarter *item : {top, child, grandChild, second})
        fillAllNames(*item);
    // A name on drive D: cannot be made relative to a guide on C:, so it must survive both passes
    // unchanged.
    second->mediaFile = QStringLiteral("D:\\films\\x.mpg");

    convertGuide(guide, NameGroups::all());
    for (const tstarter *item : {top, child, grandChild, second}) {
        QCOMPARE(item->statDataFile, relativeName);
        QCOMPARE(item->extraProgram, relativeName);
    }
    QCOMPARE(second->mediaFile, QStringLiteral("D:\\films\\x.mpg"));

    // A second pass over names that are already relative must leave them as they are.
    convertGuide(guide, NameGroups::all());
    QCOMPARE(grandChild->statIniFile, relativeName);
    QCOMPARE(second->mediaFile, QStringLiteral("D:\\films\\x.mpg"));
}

LESLOPER_TEST_GUILESS_MAIN(TestRelativePath)
#include "tst_relativepath.moc"
