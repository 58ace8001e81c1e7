/*
 * Runs lesloper-tool's relative, settings and commandlines commands as a separate process, on ini
 * files and guides written into a temporary folder kept for the test object's life. relative turns
 * a target path into one relative to a guide's folder. settings prints the program names and flags
 * read from an ini file, followed by each program's full path. commandlines prints, for every
 * item, its caption, its kind number and the command line that would start it. Each test checks
 * stdout line by line, and stderr and the exit code where they matter.
 */
#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// lesloper-tool relative, settings and commandlines, run as the separate program that authors use.
class TestLaunchCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void relative_data();
    void relative();
    void settingsFromHandEditedFile();
    void settingsWithoutFileAreDefaults();
    void commandLinesInStartOrder();
    void commandLinesOfUnreadableGuide();
    void commandLinesShowControlCharacters();
    void wrongArgumentsShowUsage_data();
    void wrongArgumentsShowUsage();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

// Returns an empty path when writing fails, so the tool run that follows fails instead of the test
// stopping here.
QString TestLaunchCommands::writeFile(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir.filePath(name);
    return writeFileBytes(path, bytes) ? path : QString();
}

void TestLaunchCommands::relative_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");

    // From C:\a\b, up one folder to C:\a, then down into c\d: "..\c\d\x.txs", with Windows
    // separators kept whatever system runs the test.
    QTest::newRow("sibling branch") << u"C:\\a\\b\\guide.lsr"_s << u"C:\\a\\c\\d\\x.txs"_s << u"..\\c\\d\\x.txs"_s;
    // No relative path crosses drives, so the target comes back unchanged.
    QTest::newRow("other drive") << u"C:\\a\\b\\guide.lsr"_s << u"D:\\a\\b\\x.txs"_s << u"D:\\a\\b\\x.txs"_s;
    QTest::newRow("posix") << u"/home/les/gids/guide.lsr"_s << u"/home/les/data/x.txs"_s << u"../data/x.txs"_s;
}

void TestLaunchCommands::relative()
{
    QFETCH(QString, base);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    const ToolRun run = runTool({u"relative"_s, base, target});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, expected + u'\n');
}

void TestLaunchCommands::settingsFromHandEditedFile()
{
    // Has a comment line, CRLF line ends and mixed-case section and key names.
    const QString ini = writeFile(u"hand.ini"_s, "; school\r\n[Lesloper]\r\ntellix=Tools\\TELLIX.EXE\r\n"
                                                 "menulesloper=0\r\nbewaarrelatief=1\r\nGC=/opt/plotta/PLOTTA\r\n");
    const ToolRun run = runTool({u"settings"_s, u"--ini"_s, ini});
    QCOMPARE(run.exitCode, 0);
    // Programs given without a folder are looked up next to the tool itself, whose path is
    // LESLOPER_TOOL.
    const QString programFolder = QFileInfo(QStringLiteral(LESLOPER_TOOL)).absolutePath() + u'/';
    // The order is fixed: seven program names, two flags, then the seven full paths.
    // Tools\TELLIX.EXE keeps its backslash as a name but becomes Tools/TELLIX.EXE under the tool's
    // folder; the absolute GC value is used as it stands.
    QCOMPARE(run.out.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{u"statProgram=Tools\\TELLIX.EXE"_s, u"graphProgram=/opt/plotta/PLOTTA"_s,
                          u"textEditorProgram=tekstpen.exe"_s, u"lessonMakerProgram=Quizbouw"_s,
                          u"mindMapProgram=IDEON.exe"_s, u"mapProgram=Atlona"_s, u"lessonsProgram=QUIZZO"_s,
                          u"showMainMenu=false"_s, u"defaultStoreRelative=true"_s,
                          u"statProgramPath="_s + programFolder + u"Tools/TELLIX.EXE"_s,
                          u"graphProgramPath=/opt/plotta/PLOTTA"_s,
                          u"textEditorProgramPath="_s + programFolder + u"tekstpen.exe"_s,
                          u"lessonMakerProgramPath="_s + programFolder + u"Quizbouw"_s,
                          u"mindMapProgramPath="_s + programFolder + u"IDEON.exe"_s,
                          u"mapProgramPath="_s + programFolder + u"Atlona"_s,
                          u"lessonsProgramPath="_s + programFolder + u"QUIZZO"_s}));
}

void TestLaunchCommands::settingsWithoutFileAreDefaults()
{
    // This ini file is never created.
    const ToolRun run = runTool({u"settings"_s, u"--ini"_s, m_dir.filePath(u"none.ini"_s)});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    // The same 16 lines as with a file; only a few defaults are checked, in any order.
    QCOMPARE(lines.size(), 16);
    for (const QString &line :
         {u"statProgram=TELLIX.EXE"_s, u"mapProgram=Atlona"_s, u"showMainMenu=true"_s, u"defaultStoreRelative=false"_s})
        QVERIFY2(lines.contains(line), qPrintable(line));
}

void TestLaunchCommands::commandLinesInStartOrder()
{
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    tstarter *first = guide->root->addChild(newItem(*guide, u"Tellix 1"_s));
    first->kind = kindStatistics;
    first->statSection = 2001;
    first->statDataFile = u"opgave1.txs"_s;
    tstarter *child = first->addChild(newItem(*guide, u"Kaart"_s));
    child->kind = kindMap;
    child->mapFile = u"k.map"_s;
    tstarter *second = guide->root->addChild(newItem(*guide, u"Tellix 2"_s));
    second->kind = kindStatistics;
    second->showOnTop = false;
    // Left at the kind that newItem gives it; its line below has kind 0 and no command.
    guide->root->addChild(newItem(*guide, u"Niets"_s));
    guide->filePath = m_dir.filePath(u"gids.lsr"_s);
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*guide, notifier, &error), qPrintable(error));
    // Upper-case section and keys here and lower-case in the hand-edited file above; both are
    // read.
    const QString ini = writeFile(u"programs.ini"_s, "[LESLOPER]\nTELLIX=/prog/TELLIX.EXE\nKAART=/prog/ATLONA\n");

    const ToolRun run = runTool({u"commandlines"_s, guide->filePath, u"--ini"_s, ini});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QString folder = m_dir.path() + u'/';
    // Items come in start order, a parent before its children and then the next sibling. Data and
    // map files are made absolute against the guide's folder, and Tellix 2, with showOnTop turned
    // off, gets NOSHOW.
    QCOMPARE(
        run.out.split(u'\n', Qt::SkipEmptyParts),
        (QStringList{u"Tellix 1\t1\t/prog/TELLIX.EXE 2001 "_s + folder + u"opgave1.txs    L23 W40 T15 H35"_s,
                     u"Kaart\t9\t/prog/ATLONA "_s + folder + u"k.map   P3 L23 W40 T15 H35"_s,
                     u"Tellix 2\t1\t/prog/TELLIX.EXE      TIJDSCONTROLE L23 W40 T15 H35 NOSHOW"_s, u"Niets\t0\t"_s}));
}

void TestLaunchCommands::commandLinesOfUnreadableGuide()
{
    // Bytes that cannot be loaded as a guide.
    const QString damaged = writeFile(u"kapot.lsr"_s, "\x26\x00");
    const ToolRun run = runTool({u"commandlines"_s, damaged, u"--ini"_s, m_dir.filePath(u"none.ini"_s)});
    // Status 1 with the path on stderr and nothing on stdout, so a script reading the lines gets
    // none.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(damaged), qPrintable(run.err));
    QCOMPARE(run.out, QString());
}

void TestLaunchCommands::commandLinesShowControlCharacters()
{
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    // A newline and a tab in the caption would split the line and add a field if printed as they
    // are.
    tstarter *page = guide->root->addChild(newItem(*guide, u"Twee\nregels\tmet tab"_s));
    page->kind = kindAssociation;
    page->associationFile = u"les\x1b[2J\u0090.htm"_s;
    guide->filePath = m_dir.filePath(u"vreemd.lsr"_s);
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*guide, notifier, &error), qPrintable(error));

    const ToolRun run = runTool({u"commandlines"_s, guide->filePath, u"--ini"_s, m_dir.filePath(u"none.ini"_s)});
    QCOMPARE(run.exitCode, 0);
    // Control characters are printed as escapes: \n, \t, \x1b, and \x90 for U+0090. Each item
    // therefore stays one line of three tab-separated fields; the association file is printed as
    // stored.
    QCOMPARE(run.out, u"Twee\\nregels\\tmet tab\t3\tles\\x1b[2J\\x90.htm\n"_s);
}

void TestLaunchCommands::wrongArgumentsShowUsage_data()
{
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("relative, one name") << QStringList{u"relative"_s, u"C:\\a.lsr"_s};
    // --ini as the last word, with no file after it.
    QTest::newRow("settings, no file after --ini") << QStringList{u"settings"_s, u"--ini"_s};
    QTest::newRow("settings, stray word") << QStringList{u"settings"_s, u"extra"_s};
    QTest::newRow("commandlines, no guide") << QStringList{u"commandlines"_s};
}

void TestLaunchCommands::wrongArgumentsShowUsage()
{
    QFETCH(QStringList, arguments);
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, 2);
    // startsWith means the usage text must come first on stderr.
    QVERIFY2(run.err.startsWith(u"usage: lesloper-tool "_s + arguments.first()), qPrintable(run.err));
}

LESLOPER_TEST_GUILESS_MAIN(TestLaunchCommands)
#include "tst_launchcommands.moc"
