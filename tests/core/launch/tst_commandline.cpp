/*
 * Checks how a guide item becomes command-line text: quoteArg on single values, makeCommandLine on
 * whole items of each kind, and the TIJDSCONTROLE token that FirstLaunchFlags adds once a program
 * has already been started. Each data row carries an ItemSetup that fills a default tstarter.
 * commandLine() expands the expected line before comparing. Every call gets a fresh flags object
 * except in the time-check test, where one object is shared across a whole sequence so earlier
 * calls change later ones.
 */
#include "document/tstarter.h"
#include "launch/commandline.h"
#include "util/testmain.h"

#include <QTest>

#include <functional>

using namespace Lesloper;
using namespace Qt::StringLiterals;

using ItemSetup = std::function<void(tstarter &)>;
// Registering the std::function type lets QTest carry a whole item setup in one data column, so
// each row sets only the fields it cares about.
Q_DECLARE_METATYPE(ItemSetup)

// Programs live in /prog and the guide in /gids, two folders that do not exist, so that every name expands
// to a plain full path. In the expected lines "P" stands for the item's program and "G/" for the guide's
// folder.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void quoteArg_data();
    void quoteArg();
    void commandLine_data();
    void commandLine();
    void onlyLaterStartsOfTheSameProgramCarryTimeCheck();

private:
    static InstallationSettings settings();
};

InstallationSettings TestCommandLine::settings()
{
    InstallationSettings settings;
    settings.statProgramPath = u"/prog/TELLIX.EXE"_s;
    settings.graphProgramPath = u"/prog/PLOTTA.EXE"_s;
    settings.mindMapProgramPath = u"/prog/IDEON.exe"_s;
    // This is the only program path with a space in it. Its row expects the quoted path written
    // out in full, because the P shorthand is not used for it.
    settings.lessonsProgramPath = u"/prog files/QUIZZO"_s;
    settings.mapProgramPath = u"/prog/ATLONA"_s;
    return settings;
}

void TestCommandLine::quoteArg_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("plain") << u"a.txs"_s << u"a.txs"_s;
    QTest::newRow("space inside") << u"mijn les.txs"_s << u"\"mijn les.txs\""_s;
    QTest::newRow("only outer blanks") << u"  a.txs  "_s << u"a.txs"_s;
    // Trimming removes the tab, return, newline and leading space and also the trailing U+0001,
    // leaving x y, which is quoted because of its inner space.
    QTest::newRow("control characters trimmed") << u"\t\r\n x y\u0001"_s << u"\"x y\""_s;
    QTest::newRow("tab inside is no space") << u"a\tb"_s << u"a\tb"_s;
    QTest::newRow("blanks only") << u"   "_s << QString();
    QTest::newRow("quotes cannot add arguments") << u"x\" --evil-option \"y"_s << u"\"x\\\" --evil-option \\\"y\""_s;
    QTest::newRow("backslashes before a quote") << u"a\\\"b\\"_s << u"\"a\\\\\\\"b\\\\\""_s;
}

void TestCommandLine::quoteArg()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Lesloper::quoteArg(text), expected);
}

void TestCommandLine::commandLine_data()
{
    QTest::addColumn<ItemSetup>("setup");
    QTest::addColumn<QString>("expected");

    // Fields come in the order section, data, ini, on-top, lesson. An empty field keeps its place,
    // hence the double spaces. A fresh flags object means no time-check token.
    QTest::newRow("statistics, first start") << ItemSetup([](tstarter &item) {
        item.kind = kindStatistics;
        item.statSection = 2001;
        item.statDataFile = u"opgave1.txs"_s;
        item.statOnTopFile = u"tekst.rvf"_s;
    }) << u"P 2001 G/opgave1.txs  G/tekst.rvf  L23 W40 T15 H35"_s;
    // Backslashes become slashes and the .. is resolved against /gids/, giving /ini/Les 1.ini,
    // which is quoted for its space. Height 0 is still written as H0 for statistics.
    QTest::newRow("statistics, main menu section") << ItemSetup([](tstarter &item) {
        item.kind = kindStatistics;
        item.statSection = 0;
        item.statIniFile = u"..\\ini\\Les 1.ini"_s;
        item.statLessonFile = u"sub\\les.les"_s;
        item.onTopHeight = 0;
    }) << u"P 0  \"/ini/Les 1.ini\"  G/sub/les.les L23 W40 T15 H0"_s;
    // A negative section leaves the section field empty. An on-top left or height of -1 drops the
    // L or H token, and showOnTop false adds NOSHOW.
    QTest::newRow("graphing, no section, placement partly unset") << ItemSetup([](tstarter &item) {
        item.kind = kindGraphing;
        item.graphSection = -1;
        item.graphDataFile = u"a.grf"_s;
        item.graphIniFile = u"b.ini"_s;
        item.graphOnTopFile = u"c.rvf"_s;
        item.graphLessonFile = u"d.les"_s;
        item.onTopLeft = -1;
        item.onTopHeight = -1;
        item.showOnTop = false;
    }) << u"P  G/a.grf G/b.ini G/c.rvf G/d.les W40 T15 NOSHOW"_s;
    QTest::newRow("graphing, section 0 is none") << ItemSetup([](tstarter &item) {
        item.kind = kindGraphing;
        item.graphSection = 0;
    }) << u"P      L23 W40 T15 H35"_s;
    QTest::newRow("association, not expanded") << ItemSetup([](tstarter &item) {
        item.kind = kindAssociation;
        item.associationFile = u" mijn werk.doc "_s;
    }) << u"\"mijn werk.doc\""_s;
    QTest::newRow("media, trimmed") << ItemSetup([](tstarter &item) {
        item.kind = kindMedia;
        item.mediaFile = u" film.mpg"_s;
    }) << u"film.mpg"_s;
    QTest::newRow("extra program") << ItemSetup([](tstarter &item) {
        item.kind = kindExtraProgram;
        item.extraProgram = u"C:\\Program Files\\x.exe"_s;
        item.extraProgramFile = u"data\\a b.txt"_s;
        item.showOnTop = false;
    }) << u"\"C:\\Program Files\\x.exe\" \"G/data/a b.txt\""_s;
    QTest::newRow("mind map") << ItemSetup([](tstarter &item) {
        item.kind = kindMindMap;
        item.mindMapFile = u"k.brm"_s;
    }) << u"P G/k.brm  L23 W40 T15 H35"_s;
    QTest::newRow("lessons, program with space") << ItemSetup([](tstarter &item) {
        item.kind = kindLessons;
        item.lessonsFile = u"q.les"_s;
        item.lessonsOnTopFile = u"o.rvf"_s;
    }) << u"\"/prog files/QUIZZO\" G/q.les G/o.rvf L23 W40 T15 H35"_s;
    QTest::newRow("map, defaults") << ItemSetup([](tstarter &item) {
        item.kind = kindMap;
        item.mapFile = u"k.map"_s;
        item.mapOnTopFile = u"o.rvf"_s;
    }) << u"P G/k.map  G/o.rvf P3 L23 W40 T15 H35"_s;
    // For maps, height 0 drops the H token, unlike statistics. Start view 0 prints P0 and level 2
    // adds LEVEL2.
    QTest::newRow("map, number, level, no height") << ItemSetup([](tstarter &item) {
        item.kind = kindMap;
        item.mapNumber = 12;
        item.mapStartView = 0;
        item.mapLevel = 2;
        item.onTopHeight = 0;
    }) << u"P    12 P0 LEVEL2 L23 W40 T15"_s;
    for (const qint32 kind : {qint32(kindNone), qint32(kindGuide), qint32(kindEnd), qint32(42)}) {
        QTest::addRow("kind %d starts nothing", kind) << ItemSetup([kind](tstarter &item) {
            item.kind = kind;
            item.linkedGuide = u"ander.lsr"_s;
        }) << QString();
    }
}

void TestCommandLine::commandLine()
{
    QFETCH(ItemSetup, setup);
    QFETCH(QString, expected);
    tstarter item;
    setup(item);
    const InstallationSettings programs = settings();
    QString program;
    // Only the four kinds the P shorthand stands for are mapped. For other kinds program stays
    // empty, which is harmless because none of their expected lines begins with "P ".
    for (const auto &[kind, path] : {std::pair{kindStatistics, programs.statProgramPath},
                                     {kindGraphing, programs.graphProgramPath},
                                     {kindMindMap, programs.mindMapProgramPath},
                                     {kindMap, programs.mapProgramPath}}) {
        if (item.kind == kind)
            program = path;
    }
    // G/ is expanded first, so G/a.grf becomes /gids/a.grf. Then only the first character is
    // replaced, leaving later P3 or P0 tokens untouched.
    expected.replace(u"G/"_s, u"/gids/"_s);
    if (expected.startsWith(u"P "_s))
        expected.replace(0, 1, program);

    FirstLaunchFlags flags;
    QCOMPARE(makeCommandLine(item, programs, flags, u"/gids/"_s).commandLine, expected);
}

void TestCommandLine::onlyLaterStartsOfTheSameProgramCarryTimeCheck()
{
    const InstallationSettings programs = settings();
    FirstLaunchFlags flags;
    QList<bool> timeChecked;
    // Worked sequence: the second statistics start is the first to carry TIJDSCONTROLE, and
    // lessons never do. Map, graphing and mind map each carry it from their second start on, and
    // the closing statistics start carries it again.
    for (const qint32 kind : {kindStatistics, kindStatistics, kindGraphing, kindLessons, kindLessons, kindMap,
                              kindMindMap, kindMap, kindGraphing, kindMindMap, kindStatistics}) {
        tstarter item;
        item.kind = kind;
        timeChecked << makeCommandLine(item, programs, flags, u"/gids/"_s).commandLine.contains(u" TIJDSCONTROLE"_s);
    }
    QCOMPARE(timeChecked, (QList<bool>{false, true, false, false, false, false, false, true, true, true, true}));
    QVERIFY(flags.statLaunched && flags.graphLaunched && flags.mindMapLaunched && flags.mapLaunched);
}

LESLOPER_TEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
