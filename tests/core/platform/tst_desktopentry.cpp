/*
 * Checks the text written into a desktop entry: desktopEntryString for plain values,
 * desktopEntryExec for the Exec line, and desktopEntryCanHold for values that cannot be written at
 * all. Each Exec case is first compared as text. launchThroughGio then writes it to a .desktop
 * file, has desktop-file-validate check it where present and starts it with gio launch, so the
 * recorder proves the quoting survives a real start. Tests that need gio skip when it is missing.
 */
#include "platform/desktopentry.h"
#include "util/desktopfolders.h"
#include "util/recordedarguments.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Exec lines are read by the desktop's own parser, so every argument is also started for real through
// GLib's ("gio launch", where installed) and has to reach the program as it was.
class TestDesktopEntry : public QObject
{
    Q_OBJECT

private:
    static void launchThroughGio(const QString &exec, const QStringList &arguments);

private Q_SLOTS:
    void stringValue_data();
    void stringValue();
    void execArgument_data();
    void execArgument();
    void fieldCodeStaysOutsideQuotes();
    void programWithPercentStarts();
    void valuesAnEntryCannotHold_data();
    void valuesAnEntryCannotHold();
};

void TestDesktopEntry::stringValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"Week 1"_s << u"Week 1"_s;
    // Only backslash, newline, tab and return are escaped. Other text, non-ASCII included, passes
    // unchanged.
    QTest::newRow("backslash, newline, tab, return") << u"a\\b\nc\td\re"_s << u"a\\\\b\\nc\\td\\re"_s;
    QTest::newRow("not ASCII") << u"Wereldoriëntatie"_s << u"Wereldoriëntatie"_s;
}

void TestDesktopEntry::stringValue()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(desktopEntryString(value), expected);
}

void TestDesktopEntry::execArgument_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("expected"); // the Exec value after the program

    QTest::newRow("plain path") << u"/home/juf/les.lsr"_s << u"/home/juf/les.lsr"_s;
    QTest::newRow("blank") << u"/home/juf/Les 1/week.lsr"_s << u"\"/home/juf/Les 1/week.lsr\""_s;
    // Inside quotes, a double quote, dollar, backtick or backslash gets a backslash, and string
    // escaping then doubles every backslash. So " is written \\" and a single backslash becomes
    // four.
    QTest::newRow("double quote") << u"/a/\"b\".lsr"_s << u"\"/a/\\\\\"b\\\\\".lsr\""_s;
    QTest::newRow("single quote") << u"/a/juf's.lsr"_s << u"\"/a/juf's.lsr\""_s;
    // Percent is doubled to %% whether or not the argument is quoted, and a percent alone does not
    // force quotes.
    QTest::newRow("percent, bare") << u"/a/100%.lsr"_s << u"/a/100%%.lsr"_s;
    QTest::newRow("field code in a name") << u"/a/%f %u.lsr"_s << u"\"/a/%%f %%u.lsr\""_s;
    QTest::newRow("dollar") << u"/a/$HOME.lsr"_s << u"\"/a/\\\\$HOME.lsr\""_s;
    QTest::newRow("backslash") << u"/a/b\\c.lsr"_s << u"\"/a/b\\\\\\\\c.lsr\""_s;
    QTest::newRow("backtick") << u"/a/`ls`.lsr"_s << u"\"/a/\\\\`ls\\\\`.lsr\""_s;
    // Newline and tab become \n and \t string escapes and force quotes.
    QTest::newRow("newline and tab") << u"/a/b\nc\td.lsr"_s << u"\"/a/b\\nc\\td.lsr\""_s;
    QTest::newRow("shell characters") << u"/a/~x;y|z&(1)<2>*?#.lsr"_s << u"\"/a/~x;y|z&(1)<2>*?#.lsr\""_s;
    QTest::newRow("not ASCII") << u"/a/Wereldoriëntatie.lsr"_s << u"/a/Wereldoriëntatie.lsr"_s;
    // An empty argument becomes an empty quoted pair so it still arrives as one argument.
    QTest::newRow("empty") << QString() << u"\"\""_s;
    QTest::newRow("everything at once") << u"/a b/\"x\" 100% $HOME \\n`.lsr"_s
                                        << u"\"/a b/\\\\\"x\\\\\" 100%% \\\\$HOME \\\\\\\\n\\\\`.lsr\""_s;
}

void TestDesktopEntry::execArgument()
{
    QFETCH(QString, argument);
    QFETCH(QString, expected);
    const QString recorder = QStringLiteral(ARGRECORDER);
    const QString exec = desktopEntryExec({recorder, argument});
    QCOMPARE(exec, recorder + u' ' + expected);

    launchThroughGio(exec, {argument});
}

// Writes an entry with the Exec value, checks it, starts it through GLib and compares what the recorder got.
void TestDesktopEntry::launchThroughGio(const QString &exec, const QStringList &arguments)
{
    QTemporaryDir folder;
    const QString entry = folder.filePath(u"start.desktop"_s);
    QVERIFY(writeFileBytes(entry, "[Desktop Entry]\nType=Application\nName=Start\nExec=" + exec.toUtf8() + '\n'));
    const auto validation = desktopToolOutput(u"desktop-file-validate"_s, {entry});
    // desktopToolOutput gives no value when the tool is absent, so validation is then skipped.
    // When the tool runs, any output fails the test.
    if (validation)
        QCOMPARE(*validation, QString());
    // gio starts the program in its own working folder, where the recorder writes.
    QProcess gio;
    gio.setWorkingDirectory(folder.path());
    if (!desktopToolOutput(u"gio"_s, {u"version"_s}))
        QSKIP("gio is not installed");
    gio.start(u"gio"_s, {u"launch"_s, entry});
    QVERIFY(gio.waitForFinished(30000));
    // The recorder's list starts with its canonical working folder, followed by the arguments
    // exactly as given.
    QCOMPARE(waitForRecordedArguments(folder.path()), QStringList{QDir(folder.path()).canonicalPath()} + arguments);
}

void TestDesktopEntry::fieldCodeStaysOutsideQuotes()
{
    // The field code is appended unquoted after the program words, and paths without special
    // characters stay bare.
    QCOMPARE(desktopEntryExec({u"/usr/bin/wine"_s, u"/home/juf/.wine/drive_c/Tellix/TELLIX.EXE"_s}, u"%f"_s),
             u"/usr/bin/wine /home/juf/.wine/drive_c/Tellix/TELLIX.EXE %f"_s);
    QCOMPARE(desktopEntryExec({u"/opt/Les loper/lesloper"_s}, u"%f"_s), u"\"/opt/Les loper/lesloper\" %f"_s);
}

// GLib looks for the program as written, "%%" and all, so such a program starts through env.
void TestDesktopEntry::programWithPercentStarts()
{
    QTemporaryDir programs;
    const QString program = programs.filePath(u"100% zeker/recorder"_s);
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    QVERIFY(QFile::copy(QStringLiteral(ARGRECORDER), program));
    const QString exec = desktopEntryExec({program, u"a%b"_s});
    // The program path, holding a space and a percent, is quoted after env with its % doubled. The
    // argument's % is doubled too.
    QCOMPARE(exec, u"env \"%1\" a%%b"_s.arg(QString(program).replace(u'%', u"%%"_s)));
    launchThroughGio(exec, {u"a%b"_s});
}

void TestDesktopEntry::valuesAnEntryCannotHold_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("canHold");
    QTest::newRow("newline, tab, return are escaped") << u"a\nb\tc\rd"_s << true;
    QTest::newRow("not ASCII") << u"Wereldoriëntatie"_s << true;
    // Escape, delete, NUL, C1 controls and U+FFFD cannot be held. Newline, tab and return can,
    // because they have escapes.
    QTest::newRow("escape") << u"a\x1b[2Jb"_s << false;
    QTest::newRow("delete") << u"a\x7f"_s << false;
    QTest::newRow("nul") << QString(QChar(0)) << false;
    QTest::newRow("C1 control") << u"a\u009b"_s << false;
    QTest::newRow("replacement character") << u"a\uFFFD"_s << false;
}

void TestDesktopEntry::valuesAnEntryCannotHold()
{
    QFETCH(QString, value);
    QFETCH(bool, canHold);
    QCOMPARE(desktopEntryCanHold(value), canHold);
}

LESLOPER_TEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
