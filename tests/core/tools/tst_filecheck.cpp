/*
 * Tests checkFiles, which walks a guide's items and returns one line for each missing file an item
 * names and for each broken program path that the used kinds need. Guides are built in memory
 * under a temporary folder with guideIn and addItem. Linked guides are first written with save, so
 * the check can load them. Lines are compared as exact strings, spacing included.
 * installedPrograms points every program path at an existing file, so program lines appear only
 * where a test breaks a path on purpose. A RecordingNotifier catches messages, and only an
 * unreadable linked guide is expected to produce one.
 */
#include "document/guidefile.h"
#include "document/settings.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "tools/filecheck.h"
#include "util/itemfields.h"
#include "util/recordingnotifier.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestFileCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function; m_dir lives as long as the test object, so the
    // same folder is refilled each time.
    void init();
    void itemLines_data();
    void itemLines();
    void programLines_data();
    void programLines();
    void linkedGuidesAreCheckedOnceInPlace();
    void unreadableLinkedGuideIsToldAndSkipped();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Creates the file empty, or empties an existing one.
    void touch(const QString &name) const;
    // Program folder with a trailing slash, and all four program paths naming one existing file.
    InstallationSettings installedPrograms() const;

    QTemporaryDir m_dir;
};

namespace {

// "field=value" pairs, so that a row shows which field holds which name.
tstarter *addItem(tstarter &parent, const tstartplanning &guide, int kind, const QStringList &fields,
                  const QString &caption = u"item"_s)
{
    // The new item takes its caption and its place in the guide from newItem, and its kind is then
    // set by hand.
    tstarter *item = parent.addChild(newItem(guide, caption));
    item->kind = kind;
    for (const QString &field : fields)
        setItemField(*item, field);
    return item;
}

std::unique_ptr<tstartplanning> guideIn(const QString &filePath)
{
    // Starts from a new default guide and gives it the path, bare file name and folder that names
    // are resolved against.
    auto guide = defaultNewGuide();
    guide->filePath = filePath;
    guide->fileName = QFileInfo(filePath).fileName();
    guide->folder = guideFolder(filePath);
    return guide;
}

// Writes the guide to disk, so another guide's link can load it; on failure the saver's error text
// is shown.
void save(tstartplanning &guide)
{
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(guide, notifier, &error), qPrintable(error));
}

} // namespace

void TestFileCheck::init()
{
    QVERIFY(m_dir.isValid());
    touch(u"aanwezig.txt"_s);
    // The "map" folder exists so that a field naming it can be shown not to count as a present
    // file.
    QDir(m_dir.path()).mkdir(u"map"_s);
}

void TestFileCheck::touch(const QString &name) const
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

InstallationSettings TestFileCheck::installedPrograms() const
{
    touch(u"programma"_s);
    InstallationSettings settings;
    settings.programFolder = m_dir.path() + u'/';
    settings.statProgramPath = settings.graphProgramPath = settings.mindMapProgramPath = settings.mapProgramPath =
        path(u"programma"_s);
    return settings;
}

void TestFileCheck::itemLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("lines");

    // The blanks between caption and file name depend on the field: four, five or six, as the rows
    // below use them.
    const QString l4 = u"gids.lsr  item    "_s;
    const QString l5 = u"gids.lsr  item     "_s;
    const QString l6 = u"gids.lsr  item      "_s;
    // The fields are set in reverse, yet the lines follow the check's own order: data, ini,
    // on-top, mind map on-top, lesson.
    QTest::newRow("statistics: every field in order")
        << int(kindStatistics)
        << QStringList{u"statLessonFile=e"_s, u"mindMapOnTopFile=d"_s, u"statOnTopFile=c"_s, u"statIniFile=b"_s,
                       u"statDataFile=a"_s}
        << QStringList{l6 + u"a"_s, l6 + u"b"_s, l6 + u"c"_s, l6 + u"d"_s, l6 + u"e"_s};
    // Names match whatever their letter case and with a ".\" prefix; statistics fields left empty
    // give no line.
    QTest::newRow("statistics: existing files, empty fields")
        << int(kindStatistics) << QStringList{u"statDataFile=aanwezig.txt"_s, u"statIniFile=.\\AANWEZIG.TXT"_s}
        << QStringList{};
    QTest::newRow("graphing: every field in order")
        << int(kindGraphing)
        << QStringList{u"graphLessonFile=d"_s, u"graphIniFile=c"_s, u"graphOnTopFile=b"_s, u"graphDataFile=a"_s}
        << QStringList{l6 + u"a"_s, l6 + u"b"_s, l6 + u"c"_s, l6 + u"d"_s};
    QTest::newRow("a folder is not a file")
        << int(kindGraphing) << QStringList{u"graphDataFile=map"_s} << QStringList{l6 + u"map"_s};
    // An empty association file still gives a line, with nothing after the blanks.
    QTest::newRow("association: empty") << int(kindAssociation) << QStringList{} << QStringList{l6};
    QTest::newRow("association: missing")
        << int(kindAssociation) << QStringList{u"associationFile=x.doc"_s} << QStringList{l6 + u"x.doc"_s};
    // Association addresses starting with http, https or www are skipped in any letter case; media
    // addresses are split by case in the rows below.
    QTest::newRow("association: http in capitals")
        << int(kindAssociation) << QStringList{u"associationFile=HTTP://school.nl/x"_s} << QStringList{};
    QTest::newRow("association: https in capitals")
        << int(kindAssociation) << QStringList{u"associationFile=HTTPS://school.nl/x"_s} << QStringList{};
    QTest::newRow("association: www in any case")
        << int(kindAssociation) << QStringList{u"associationFile=www.school.nl"_s} << QStringList{};
    // An empty media item gives a heading line without the guide's name; an extra program item
    // with no program gives one with it, followed by its file line.
    QTest::newRow("media: empty, without the guide's name")
        << int(kindMedia) << QStringList{} << QStringList{u"item Ontbrekende bestanden"_s};
    QTest::newRow("media: www in small letters is a file name")
        << int(kindMedia) << QStringList{u"mediaFile=www.school.nl"_s} << QStringList{l5 + u"www.school.nl"_s};
    QTest::newRow("media: WWW in capitals")
        << int(kindMedia) << QStringList{u"mediaFile=WWW.SCHOOL.NL"_s} << QStringList{};
    QTest::newRow("media: http in small letters")
        << int(kindMedia) << QStringList{u"mediaFile=http://school.nl"_s} << QStringList{};
    QTest::newRow("media: https in small letters")
        << int(kindMedia) << QStringList{u"mediaFile=https://www.qt.io/"_s} << QStringList{};
    QTest::newRow("media: HTTP in capitals is a file name")
        << int(kindMedia) << QStringList{u"mediaFile=HTTP://SCHOOL.NL"_s} << QStringList{l5 + u"HTTP://SCHOOL.NL"_s};
    QTest::newRow("extra program: empty, with the guide's name")
        << int(kindExtraProgram) << QStringList{u"extraProgramFile=f.txt"_s}
        << QStringList{u"gids.lsr  item Ontbrekende bestanden"_s, l5 + u"f.txt"_s};
    QTest::newRow("extra program: missing")
        << int(kindExtraProgram) << QStringList{u"extraProgram=p.exe"_s} << QStringList{l4 + u"p.exe"_s};
    QTest::newRow("mind map") << int(kindMindMap) << QStringList{u"mindMapOnTopFile=b"_s, u"mindMapFile=a"_s}
                              << QStringList{l5 + u"a"_s, l6 + u"b"_s};
    QTest::newRow("lessons") << int(kindLessons) << QStringList{u"lessonsOnTopFile=b"_s, u"lessonsFile=a"_s}
                             << QStringList{l5 + u"a"_s, l6 + u"b"_s};
    QTest::newRow("map") << int(kindMap) << QStringList{u"mapOnTopFile=b"_s, u"mapFile=a"_s}
                         << QStringList{l5 + u"a"_s, l6 + u"b"_s};
    QTest::newRow("guide: missing") << int(kindGuide) << QStringList{u"linkedGuide=weg.lsr"_s}
                                    << QStringList{l5 + u"weg.lsr"_s};
    // A guide item without a linked guide gives no line and its children are not walked at all.
    QTest::newRow("guide: empty hides its children") << int(kindGuide) << QStringList{} << QStringList{};
    // kindNone ignores file fields even when they name missing files.
    QTest::newRow("none and end test nothing")
        << int(kindNone) << QStringList{u"mapFile=a"_s, u"mediaFile=b"_s} << QStringList{};
}

void TestFileCheck::itemLines()
{
    QFETCH(int, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, lines);

    auto guide = guideIn(path(u"gids.lsr"_s));
    // One item under the root, its kind and fields taken from the row.
    tstarter *item = addItem(*guide->root, *guide, kind, fields);
    // A child with a missing file shows whether the walk went below the item.
    addItem(*item, *guide, kindMedia, {u"mediaFile=kind.wav"_s}, u"kind"_s);
    // The child's line is expected after the item's own lines, except under a guide item without a
    // link; a link to a missing guide still has its children walked.
    if (kind != kindGuide || !item->linkedGuide.isEmpty())
        lines << u"gids.lsr  kind     kind.wav"_s;

    RecordingNotifier notifier;
    // Every program path is valid, so only file lines can appear; a missing linked guide is a
    // line, not a message.
    QCOMPARE(checkFiles(*guide, installedPrograms(), notifier).lines, lines);
    QVERIFY(notifier.isEmpty());
}

void TestFileCheck::programLines_data()
{
    QTest::addColumn<QList<int>>("kinds");
    // Either column may be empty, and then that program is left as installedPrograms set it.
    QTest::addColumn<QString>("missingProgram"); // the program whose expanded location names nothing
    QTest::addColumn<QString>("emptyProgram");   // the program whose expanded location is empty
    QTest::addColumn<QStringList>("lines");

    // The four kinds that need a program; the items themselves name no files.
    const QList<int> all{kindMap, kindMindMap, kindGraphing, kindStatistics};
    QTest::newRow("all found") << all << QString() << QString() << QStringList{};
    // Texts are compared exactly, blanks included.
    QTest::newRow("statistics empty") << all << QString() << u"stat"_s
                                      << QStringList{u"Pad  naar tellix is onbekend"_s};
    QTest::newRow("graphing empty") << all << QString() << u"graph"_s << QStringList{u"Pad naar Plotta ontbreekt"_s};
    QTest::newRow("mind map empty") << all << QString() << u"mindMap"_s << QStringList{u"Pad naar Mindmap ontbreekt"_s};
    QTest::newRow("map empty") << all << QString() << u"map"_s << QStringList{u"Pad naar atlona ontbreekt"_s};
    // The line names the program as stored in the settings, not the expanded path the test broke.
    QTest::newRow("missing names the stored location")
        << all << u"graph"_s << QString() << QStringList{u"Programma PLOTTA.EXE onbekend"_s};
    // Lines follow the fixed order of the programs, with statistics first, although the map item
    // comes first in the guide.
    QTest::newRow("in order of the programs, not of the items")
        << all << u"map"_s << u"stat"_s
        << QStringList{u"Pad  naar tellix is onbekend"_s, u"Programma ATLONA onbekend"_s};
    // Lessons and none need no program, so broken paths for statistics and map report nothing.
    QTest::newRow("unused programs are not checked")
        << QList<int>{kindLessons, kindNone} << u"stat"_s << u"map"_s << QStringList{};
}

void TestFileCheck::programLines()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QString, missingProgram);
    QFETCH(QString, emptyProgram);
    QFETCH(QStringList, lines);

    InstallationSettings settings = installedPrograms();
    // Row keys mapped to the settings' own fields, so one row can break any program's path in
    // place.
    const std::map<QString, QString *> expanded{{u"stat"_s, &settings.statProgramPath},
                                                {u"graph"_s, &settings.graphProgramPath},
                                                {u"mindMap"_s, &settings.mindMapProgramPath},
                                                {u"map"_s, &settings.mapProgramPath}};
    if (!missingProgram.isEmpty())
        *expanded.at(missingProgram) = path(u"weg"_s);
    if (!emptyProgram.isEmpty())
        expanded.at(emptyProgram)->clear();
    auto guide = guideIn(path(u"gids.lsr"_s));
    // Items with empty fields add no file lines, as the "all found" row shows, so only program
    // lines remain.
    for (const int kind : kinds)
        addItem(*guide->root, *guide, kind, {});

    RecordingNotifier notifier;
    QCOMPARE(checkFiles(*guide, settings, notifier).lines, lines);
}

void TestFileCheck::linkedGuidesAreCheckedOnceInPlace()
{
    // a.lsr links to b.lsr (in a folder of its own) and b.lsr back to a.lsr; each resolves its names
    // against its own folder.
    QVERIFY(QDir(m_dir.path()).mkdir(u"b"_s));
    // The file exists only in b's folder, so the same name is present for b and missing for a.
    touch(u"b/alleen-in-b.txt"_s);
    auto b = guideIn(path(u"b/b.lsr"_s));
    addItem(*b->root, *b, kindMedia, {u"mediaFile=b-weg.wav"_s}, u"b1"_s);
    addItem(*b->root, *b, kindMedia, {u"mediaFile=alleen-in-b.txt"_s}, u"b2"_s);
    // Backslash and capitals: the link back must still reach a.lsr, which closes a cycle the check
    // must not follow again.
    addItem(*b->root, *b, kindGuide, {u"linkedGuide=..\\A.LSR"_s}, u"terug"_s);
    save(*b);
    auto a = guideIn(path(u"a.lsr"_s));
    // The link's own child is resolved against a's folder, where the file is missing.
    tstarter *link = addItem(*a->root, *a, kindGuide, {u"linkedGuide=b\\b.lsr"_s}, u"naar b"_s);
    addItem(*link, *a, kindMedia, {u"mediaFile=alleen-in-b.txt"_s}, u"a1"_s);
    // The same guide again, by another spelling of the path: it must not be checked twice.
    addItem(*a->root, *a, kindGuide, {u"linkedGuide=./b/b.lsr"_s}, u"nog eens b"_s);
    save(*a);

    RecordingNotifier notifier;
    // b's lines come in place, prefixed with the link as written, before the link's own child; b2
    // is present, and neither the link back nor the second link adds a line.
    QCOMPARE(checkFiles(*a, installedPrograms(), notifier).lines,
             (QStringList{u"b\\b.lsr  b1     b-weg.wav"_s, u"a.lsr  a1     alleen-in-b.txt"_s}));
    QVERIFY(notifier.isEmpty());
}

void TestFileCheck::unreadableLinkedGuideIsToldAndSkipped()
{
    // Content that is not a guide, so loading the link fails.
    QFile damaged(path(u"kapot.lsr"_s));
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write("geen gids");
    damaged.close();
    auto guide = guideIn(path(u"gids.lsr"_s));
    addItem(*guide->root, *guide, kindGuide, {u"linkedGuide=kapot.lsr"_s}, u"kapot"_s);
    // An item after the broken link shows the walk goes on.
    addItem(*guide->root, *guide, kindMedia, {u"mediaFile=weg.wav"_s}, u"daarna"_s);

    RecordingNotifier notifier;
    QCOMPARE(checkFiles(*guide, installedPrograms(), notifier).lines, QStringList{u"gids.lsr  daarna     weg.wav"_s});
    // One message naming the file, and no line for it among the results.
    QCOMPARE(notifier.messages().size(), 1);
    QVERIFY2(notifier.texts().first().contains(u"kapot.lsr"_s), qPrintable(notifier.texts().first()));
}

LESLOPER_TEST_GUILESS_MAIN(TestFileCheck)
#include "tst_filecheck.moc"
