/*
 * Checks locateMissingPrograms, which searches for the statistics and graphing programs of a guide
 * when they are not in the program folder. It writes what it finds to both the settings and the
 * ini file. Also checks rememberingMisses, which wraps a finder so names that were not found are
 * not searched again. The finder lambda logs each name it is asked for and answers from name=path
 * pairs, so each row states which names must be asked and in what order. guideWithItems nests the
 * items so the search has to walk the whole tree.
 */
#include "document/settings.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "launch/missingprograms.h"
#include "util/recordingnotifier.h"
#include "util/testmain.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestMissingPrograms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void search_data();
    void search();
    void missesAreRemembered();
};

namespace {

// Each item becomes the child of the one before, so that finding them needs the whole depth.
tstartplanning guideWithItems(const QList<int> &kinds, const QList<int> &graphSections)
{
    tstartplanning guide;
    guide.root = std::make_unique<tstarter>();
    tstarter *parent = guide.root.get();
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        parent = parent->addChild(newItem(guide));
        parent->kind = kinds[i];
        // QList::value gives -1 past the end of graphSections, so rows that list only kinds get no
        // graphing section.
        parent->graphSection = graphSections.value(i, -1);
    }
    return guide;
}

} // namespace

void TestMissingPrograms::search_data()
{
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QList<int>>("graphSections");
    QTest::addColumn<bool>("programsInstalled");
    QTest::addColumn<QStringList>("found"); // name=hit
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("statProgram");
    QTest::addColumn<QString>("graphProgram");

    const QString tellix = u"TELLIX.EXE"_s;
    const QString plotta = u"PLOTTA.EXE"_s;
    QTest::newRow("statistics program found")
        << QList<int>{0, kindStatistics} << QList<int>{} << false << QStringList{u"TELLIX.EXE=/opt/t/TELLIX.EXE"_s}
        << QStringList{tellix} << u"/opt/t/TELLIX.EXE"_s << plotta;
    QTest::newRow("programs in place") << QList<int>{kindStatistics, kindGraphing} << QList<int>{-1, 5} << true
                                       << QStringList{} << QStringList{} << tellix << plotta;
    QTest::newRow("graphing, new name found") << QList<int>{kindGraphing} << QList<int>{5} << false
                                              << QStringList{u"PLOTTA.EXE=/p/PLOTTA.EXE"_s, u"PL=/p/PL"_s}
                                              << QStringList{plotta} << tellix << u"/p/PLOTTA.EXE"_s;
    // The old name PL is asked only after PLOTTA.EXE has missed. In the row above it, PL is never
    // asked because the new name hits first.
    QTest::newRow("graphing, old name found")
        << QList<int>{kindGraphing} << QList<int>{5} << false << QStringList{u"PL=/p/PL"_s}
        << QStringList{plotta, u"PL"_s} << tellix << u"/p/PL"_s;
    // One graphing item with section 2001 is enough to rule out PL, even though the other item has
    // section 5.
    QTest::newRow("section above 2000 rules out the old name")
        << QList<int>{kindGraphing, kindGraphing} << QList<int>{5, 2001} << false << QStringList{u"PL=/p/PL"_s}
        << QStringList{plotta} << tellix << plotta;
    QTest::newRow("other kinds are not searched")
        << QList<int>{kindMindMap, kindLessons, kindMap, kindExtraProgram} << QList<int>{} << false << QStringList{}
        << QStringList{} << tellix << plotta;
    QTest::newRow("nothing found") << QList<int>{kindStatistics} << QList<int>{} << false << QStringList{}
                                   << QStringList{tellix} << tellix << plotta;
}

void TestMissingPrograms::search()
{
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, graphSections);
    QFETCH(bool, programsInstalled);
    QFETCH(QStringList, found);
    QFETCH(QStringList, asked);
    QFETCH(QString, statProgram);
    QFETCH(QString, graphProgram);
    QTemporaryDir programFolder;
    // Empty files with the programs' names are enough for them to count as present, so no name is
    // asked.
    if (programsInstalled) {
        for (const QString &name : {u"TELLIX.EXE"_s, u"PLOTTA.EXE"_s}) {
            QFile program(programFolder.filePath(name));
            QVERIFY(program.open(QIODevice::WriteOnly));
        }
    }
    const QString iniPath = programFolder.filePath(u"guide.INI"_s);
    // The ini does not exist yet. It is read again after the search to see what was stored.
    InstallationSettings settings = readSettings(iniPath, programFolder.path());
    RecordingNotifier notifier;
    QStringList askedNames;
    const auto finder = [&](const QString &name) {
        askedNames << name;
        for (const QString &answer : found) {
            // A pair matches only on the full name plus =, so PL does not answer for PLOTTA.EXE.
            if (answer.startsWith(name + u'='))
                return answer.mid(name.size() + 1);
        }
        return QString();
    };

    locateMissingPrograms(guideWithItems(kinds, graphSections), settings, iniPath, notifier, finder);

    QCOMPARE(askedNames, asked);
    QCOMPARE(settings.statProgram, statProgram);
    QCOMPARE(settings.graphProgram, graphProgram);
    // No row, found or not, leads to a message for the user.
    QVERIFY(notifier.isEmpty());
    const InstallationSettings stored = readSettings(iniPath, programFolder.path());
    QCOMPARE(stored.statProgram, statProgram);
    QCOMPARE(stored.graphProgram, graphProgram);
    // The path held in memory and the one derived from the stored ini must agree.
    QCOMPARE(settings.statProgramPath, stored.statProgramPath);
}

void TestMissingPrograms::missesAreRemembered()
{
    QStringList searched;
    const ProgramFinder find = rememberingMisses([&searched](const QString &name) {
        searched << name;
        return name == u"PLOTTA.EXE"_s ? u"/p/PLOTTA.EXE"_s : QString();
    });
    // Over three rounds, TELLIX.EXE, a miss, is searched once, while PLOTTA.EXE, a hit, is
    // searched every time.
    for (int open = 0; open < 3; ++open) {
        QCOMPARE(find(u"TELLIX.EXE"_s), QString());
        QCOMPARE(find(u"PLOTTA.EXE"_s), u"/p/PLOTTA.EXE"_s);
    }
    // A hit is looked for again: the program may have been moved or removed since.
    QCOMPARE(searched, (QStringList{u"TELLIX.EXE"_s, u"PLOTTA.EXE"_s, u"PLOTTA.EXE"_s, u"PLOTTA.EXE"_s}));
}

LESLOPER_TEST_GUILESS_MAIN(TestMissingPrograms)
#include "tst_missingprograms.moc"
