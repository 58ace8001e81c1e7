/*
 * Tests collectFiles, which copies the files that a guide's items name into a folder beside the
 * guide and rewrites those names. init puts files with known contents in les/sub, elders and ander
 * under a fresh temporary home. guideNaming then builds and saves a guide at les/Gids.lsr with one
 * item per file. Each test collects and checks the new item names, the result's changes, failures,
 * report and saved guides, and what the folders hold. swapNames applied to result.changes undoes
 * the renaming, and applying it again redoes it.
 */
#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "tools/collectfiles.h"
#include "util/foldersnapshot.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Collecting a guide's files into a folder beside it: which names change and to what, names that clash
// without anything being overwritten, identical files copied once, linked guides on request, and undoing.
class TestCollectFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void namesAfterCollecting_data();
    void namesAfterCollecting();
    void clashesNeverOverwrite();
    void linkedGuides_data();
    void linkedGuides();
    void unreadableLinkedGuideIsReported();

private:
    QString home(const QString &name) const { return m_home->filePath(name); }
    std::unique_ptr<tstartplanning> guideNaming(const QStringList &mediaFiles, const QString &linked = {});
    void writeLinkedGuide(const QString &path, const QString &mediaFile);

    // Held by pointer so that init can replace it with a new folder on every run.
    std::unique_ptr<QTemporaryDir> m_home;
    // Passed to every save, load and collect; linkedGuides expects nothing to have reached it.
    RecordingNotifier m_notifier;
};

void TestCollectFiles::init()
{
    // A new temporary home for each test and data row, so every run starts from the same files.
    // elders/kaart.jpg and ander/kopie.jpg share the contents "europa", and ander/kaart.jpg has
    // the same name with other contents; the clash test relies on both.
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    for (const QString &folder : {u"les/sub"_s, u"elders"_s, u"ander"_s})
        QVERIFY(QDir(m_home->path()).mkpath(folder));
    QVERIFY(writeFileBytes(home(u"les/sub/a.txt"_s), "a"));
    QVERIFY(writeFileBytes(home(u"elders/kaart.jpg"_s), "europa"));
    QVERIFY(writeFileBytes(home(u"elders/werkblad.pdf"_s), "werkblad"));
    QVERIFY(writeFileBytes(home(u"elders/som.png"_s), "som"));
    QVERIFY(writeFileBytes(home(u"ander/kaart.jpg"_s), "azie"));
    QVERIFY(writeFileBytes(home(u"ander/kopie.jpg"_s), "europa"));
}

// A guide in les/ with a media item per file and, when given, an item linking that guide.
std::unique_ptr<tstartplanning> TestCollectFiles::guideNaming(const QStringList &mediaFiles, const QString &linked)
{
    auto guide = defaultNewGuide();
    // filePath and fileName are both set; the folder that names are resolved against is derived
    // from filePath.
    guide->filePath = guide->fileName = home(u"les/Gids.lsr"_s);
    guide->folder = guideFolder(guide->filePath);
    // The default items are cleared so that children[i] is the i-th media file, with the linked
    // item, if any, last.
    guide->root->children.clear();
    for (const QString &file : mediaFiles) {
        tstarter *item = guide->root->addChild(newItem(*guide, u"item"_s));
        item->kind = kindMedia;
        item->mediaFile = file;
    }
    if (!linked.isEmpty()) {
        tstarter *item = guide->root->addChild(newItem(*guide, u"gekoppeld"_s));
        item->kind = kindGuide;
        item->linkedGuide = linked;
    }
    QString error;
    // On failure QVERIFY2 does a plain return, which cannot compile in a function that returns a
    // unique_ptr. The lambda gives it a void context: a failure ends only the lambda but still
    // marks the test as failed.
    [&] { QVERIFY2(saveGuide(*guide, m_notifier, &error), qPrintable(error)); }();
    return guide;
}

void TestCollectFiles::writeLinkedGuide(const QString &path, const QString &mediaFile)
{
    auto guide = defaultNewGuide();
    guide->filePath = path;
    guide->root->children.clear();
    tstarter *item = guide->root->addChild(newItem(*guide, u"som"_s));
    item->kind = kindMedia;
    item->mediaFile = mediaFile;
    QString error;
    QVERIFY2(saveGuide(*guide, m_notifier, &error), qPrintable(error));
}

void TestCollectFiles::namesAfterCollecting_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("collected");
    // "~/" stands for the temporary home folder, made for each row.
    QTest::newRow("outside, absolute") << u"~/elders/kaart.jpg"_s << u"materiaal/kaart.jpg"_s;
    // A name relative to les/, written with backslashes, reaches the same file as the row before
    // and gets the same collected name.
    QTest::newRow("outside, through dots") << u"..\\elders\\kaart.jpg"_s << u"materiaal/kaart.jpg"_s;
    // A file already inside the guide's folder is not copied; its name only becomes relative.
    QTest::newRow("inside, absolute") << u"~/les/sub/a.txt"_s << u"sub/a.txt"_s;
    QTest::newRow("inside, through dots") << u"../les/sub/a.txt"_s << u"sub/a.txt"_s;
    // A relative name inside the folder is kept as written, with its case and backslashes, so no
    // change is recorded.
    QTest::newRow("inside, relative: as written") << u"SUB\\A.TXT"_s << u"SUB\\A.TXT"_s;
    QTest::newRow("missing: as written") << u"~/elders/weg.jpg"_s << u"~/elders/weg.jpg"_s;
    QTest::newRow("web address: as written")
        << u"http://www.example.org/kaart.jpg"_s << u"http://www.example.org/kaart.jpg"_s;
}

void TestCollectFiles::namesAfterCollecting()
{
    QFETCH(QString, stored);
    QFETCH(QString, collected);
    // The placeholder is replaced in both columns, so the absolute rows compare against real
    // paths.
    stored.replace(u"~/"_s, m_home->path() + u'/');
    collected.replace(u"~/"_s, m_home->path() + u'/');
    const auto guide = guideNaming({stored});
    CollectResult result = collectFiles(*guide, {}, m_notifier);
    QVERIFY2(result.ok(), qPrintable(result.failures.join(u'\n')));
    tstarter &item = *guide->root->children[0];
    QCOMPARE(item.mediaFile, collected);
    // One change per renamed item, and none when the name stays as it was.
    QCOMPARE(result.changes.size(), std::size_t(stored == collected ? 0 : 1));
    // The outside file is copied, not moved, and keeps its contents.
    QCOMPARE(readFileBytes(home(u"elders/kaart.jpg"_s)), QByteArray("europa"));
    // Undone, the name is back; done again, it is the collected one.
    swapNames(result.changes);
    QCOMPARE(item.mediaFile, stored);
    swapNames(result.changes);
    QCOMPARE(item.mediaFile, collected);
}

void TestCollectFiles::clashesNeverOverwrite()
{
    // An existing Kaart.JPG with other contents takes the name kaart.jpg; the existing
    // werkblad.pdf has the same contents as elders/werkblad.pdf.
    QVERIFY(QDir(home(u"les"_s)).mkpath(u"materiaal"_s));
    QVERIFY(writeFileBytes(home(u"les/materiaal/Kaart.JPG"_s), "al daar"));
    QVERIFY(writeFileBytes(home(u"les/materiaal/werkblad.pdf"_s), "werkblad"));
    const auto guide =
        guideNaming({home(u"elders/kaart.jpg"_s), home(u"ander/kaart.jpg"_s), home(u"elders/werkblad.pdf"_s),
                     home(u"ander/kopie.jpg"_s), home(u"elders/kaart.jpg"_s)});
    const CollectResult result = collectFiles(*guide, {}, m_notifier);
    QVERIFY2(result.ok(), qPrintable(result.failures.join(u'\n')));
    QStringList names;
    for (const auto &item : guide->root->children)
        names << item->mediaFile;
    // Another letter case is the same name on the computers the folder may travel to; the same content is
    // one file, whatever its name.
    QCOMPARE(names,
             (QStringList{u"materiaal/kaart (2).jpg"_s, u"materiaal/kaart (3).jpg"_s, u"materiaal/werkblad.pdf"_s,
                          u"materiaal/kaart (2).jpg"_s, u"materiaal/kaart (2).jpg"_s}));
    // Four lines for five items: the second elders/kaart.jpg, already collected, adds no line.
    // "Gekopieerd" reports a copy and "Al aanwezig" a file whose contents were already in the
    // folder.
    QCOMPARE(result.report(guide->folder),
             (QStringList{u"Gekopieerd: %1 naar materiaal/kaart (2).jpg"_s.arg(home(u"elders/kaart.jpg"_s)),
                          u"Gekopieerd: %1 naar materiaal/kaart (3).jpg"_s.arg(home(u"ander/kaart.jpg"_s)),
                          u"Al aanwezig: %1 in materiaal/werkblad.pdf"_s.arg(home(u"elders/werkblad.pdf"_s)),
                          u"Al aanwezig: %1 in materiaal/kaart (2).jpg"_s.arg(home(u"ander/kopie.jpg"_s))}));
    // The existing Kaart.JPG keeps its contents; only the two files with new contents were added.
    const auto folder = folderSnapshot(home(u"les/materiaal"_s));
    QCOMPARE(folder, (QMap<QString, QByteArray>{{u"Kaart.JPG"_s, "al daar"},
                                                {u"kaart (2).jpg"_s, "europa"},
                                                {u"kaart (3).jpg"_s, "azie"},
                                                {u"werkblad.pdf"_s, "werkblad"}}));
}

void TestCollectFiles::linkedGuides_data()
{
    QTest::addColumn<bool>("withLinked");
    QTest::addColumn<QString>("linkedPath");
    QTest::addColumn<QString>("linkName");    // the item's name afterwards
    QTest::addColumn<QString>("linkedGuide"); // the guide the item then leads to
    QTest::addColumn<QString>("sumName");     // that guide's name for its outside file
    // "~/" stands for the temporary home folder, made for each row.
    const QString outside = u"~/elders/rekenen.lsr"_s;
    const QString inside = u"~/les/sub/rekenen.lsr"_s;
    // Without the option, the link keeps its absolute name and nothing is copied.
    QTest::newRow("not asked: left alone") << false << outside << outside << outside << u"som.png"_s;
    QTest::newRow("outside: a copy beside its files")
        << true << outside << u"materiaal/rekenen.lsr"_s << u"~/les/materiaal/rekenen.lsr"_s << u"som.png"_s;
    QTest::newRow("inside: saved with its new names")
        << true << inside << u"sub/rekenen.lsr"_s << inside << u"../materiaal/som.png"_s;
}

void TestCollectFiles::linkedGuides()
{
    QFETCH(bool, withLinked);
    QFETCH(QString, linkedPath);
    QFETCH(QString, linkName);
    QFETCH(QString, linkedGuide);
    QFETCH(QString, sumName);
    for (QString *name : {&linkedPath, &linkName, &linkedGuide})
        name->replace(u"~/"_s, m_home->path() + u'/');
    // The inside guide names som.png by its absolute path, so collecting it has to rename it. The
    // outside guide names "som.png" relative to itself in elders.
    writeLinkedGuide(linkedPath, linkedPath.contains(u"/les/"_s) ? home(u"elders/som.png"_s) : u"som.png"_s);
    const QByteArray original = readFileBytes(linkedPath);
    // The guide has no media items, only the link to the prepared guide.
    const auto guide = guideNaming({}, linkedPath);
    CollectOptions options;
    options.linkedGuides = withLinked;
    const CollectResult result = collectFiles(*guide, options, m_notifier);
    QVERIFY2(result.ok(), qPrintable(result.failures.join(u'\n')));
    QCOMPARE(guide->root->children[0]->linkedGuide, linkName);
    // The linked file keeps its bytes unless the option is on and it is rewritten in place, as in
    // the inside row.
    if (!withLinked || linkedGuide != linkedPath)
        QCOMPARE(readFileBytes(linkedPath), original);
    // The guide that the link now leads to must load, and it must name its media file as sumName.
    const GuideLoadResult linked = loadGuide(linkedGuide, m_notifier);
    QVERIFY2(linked.ok(), qPrintable(linked.error));
    QCOMPARE(linked.guide->root->children[0]->mediaFile, sumName);
    // savedGuides lists exactly the guide that was written, whether a copy or the original
    // rewritten; without the option it is empty.
    QCOMPARE(result.savedGuides, withLinked ? QStringList{linkedGuide} : QStringList{});
    QVERIFY(m_notifier.isEmpty());
}

// A linked guide that cannot be read is named; the item keeps its name and the rest is collected.
void TestCollectFiles::unreadableLinkedGuideIsReported()
{
    // The file exists but does not hold a guide, so loading it fails.
    QVERIFY(writeFileBytes(home(u"elders/kapot.lsr"_s), "geen lesloper"));
    const auto guide = guideNaming({home(u"elders/kaart.jpg"_s)}, home(u"elders/kapot.lsr"_s));
    CollectOptions options;
    options.linkedGuides = true;
    const CollectResult result = collectFiles(*guide, options, m_notifier);
    // Exactly one failure, and it names the unreadable guide.
    QCOMPARE(result.failures.size(), 1);
    QVERIFY2(result.failures[0].contains(home(u"elders/kapot.lsr"_s)), qPrintable(result.failures[0]));
    // The media item is collected in spite of the failure.
    QCOMPARE(guide->root->children[0]->mediaFile, u"materiaal/kaart.jpg"_s);
    QCOMPARE(guide->root->children[1]->linkedGuide, home(u"elders/kapot.lsr"_s));
    // The unreadable guide is not copied beside the collected files.
    QVERIFY(!QFile::exists(home(u"les/materiaal/kapot.lsr"_s)));
}

LESLOPER_TEST_GUILESS_MAIN(TestCollectFiles)
#include "tst_collectfiles.moc"
