#include "platform/linuxplatform.h"
#include "util/recordedarguments.h"
#include "util/recordingplatform.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// The folder holds the executables "Bin/Tool", "Bin/Prog.exe" and "Tool2", the film "Sub/Film.MPG" and the
// picture 'Sub/Foto "x".jpg'. In expected values "@" stands for that folder.
class TestLinuxPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void programToStart_data();
    void programToStart();
    void desktopTarget_data();
    void desktopTarget();
    void argumentsArriveAsBuilt();
    void windowsProgramStartsThroughWine();
    void failuresSayWhy_data();
    void failuresSayWhy();
    void desktopFailureNamesTheFile();
    void earlyFailureComesLater_data();
    void earlyFailureComesLater();
    void wineGetsAUtf8CharacterType_data();
    void wineGetsAUtf8CharacterType();

private:
    // Replaces only a leading "@" with the folder's path and returns other values, empty ones
    // included, unchanged; "@/Bin/Tool" becomes the folder's path followed by "/Bin/Tool".
    QString expand(const QString &expected) const;

    // Created once for the whole test case; every lookup row resolves against it.
    QTemporaryDir m_folder;
};

void TestLinuxPlatform::initTestCase()
{
    QVERIFY(QDir(m_folder.path()).mkpath(u"Bin"_s));
    QVERIFY(QDir(m_folder.path()).mkpath(u"Sub"_s));
    for (const QString &name :
         {u"Bin/Tool"_s, u"Bin/Prog.exe"_s, u"Tool2"_s, u"Sub/Film.MPG"_s, u"Sub/Foto \"x\".jpg"_s}) {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only files outside Sub get the owner's execute bit, so Film.MPG stays a plain file,
        // which the not-executable failure row relies on.
        if (!name.startsWith(u"Sub/"_s))
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
}

QString TestLinuxPlatform::expand(const QString &expected) const
{
    return expected.startsWith(u'@') ? m_folder.path() + expected.mid(1) : expected;
}

void TestLinuxPlatform::programToStart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");

    // Backslashes act as folder separators and each part matches regardless of case, so bin\TOOL
    // finds Bin/Tool.
    QTest::newRow("relative, backslash, other case") << u"bin\\TOOL"_s << u"@/Bin/Tool"_s;
    QTest::newRow("bare name in the working folder") << u"tool2"_s << u"@/Tool2"_s;
    // The expected value is wherever QStandardPaths finds sh on this machine, so the row holds on
    // any layout.
    QTest::newRow("bare name on PATH") << u"sh"_s << QStandardPaths::findExecutable(u"sh"_s);
    // ARGRECORDER is the absolute path of the helper that records its arguments; an absolute path
    // comes back as given.
    QTest::newRow("absolute") << QStringLiteral(ARGRECORDER) << QStringLiteral(ARGRECORDER);
    // A drive-letter path resolves to nothing, and so does a missing file behind a folder part.
    QTest::newRow("drive letter") << u"C:\\Prog\\TELLIX.EXE"_s << QString();
    QTest::newRow("missing with folder part") << u"bin\\weg"_s << QString();
}

void TestLinuxPlatform::programToStart()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QCOMPARE(Lesloper::programToStart(program, m_folder.path()), expand(expected));
}

void TestLinuxPlatform::desktopTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected"); // empty: nothing to open

    // A target with a scheme is passed through unchanged.
    QTest::newRow("web address") << u"https://www.example.nl/les?a=1"_s << u"https://www.example.nl/les?a=1"_s;
    QTest::newRow("mail address") << u"mailto:juf@example.nl"_s << u"mailto:juf@example.nl"_s;
    QTest::newRow("file, other case") << u"sub\\film.mpg"_s << u"@/Sub/Film.MPG"_s;
    QTest::newRow("quotes in the name") << u"sub\\foto \"x\".jpg"_s << u"@/Sub/Foto \"x\".jpg"_s;
    // Quotes around a name are kept as part of the name, and no such file exists.
    QTest::newRow("quotes are no command line") << u"\"sub\\film.mpg\""_s << QString();
    // The single letter before the colon is not read as a scheme the way https or mailto are.
    QTest::newRow("drive letter is no scheme") << u"C:\\film.mpg"_s << QString();
    QTest::newRow("missing file") << u"weg.mpg"_s << QString();
}

void TestLinuxPlatform::desktopTarget()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);
    QCOMPARE(Lesloper::desktopTarget(target, m_folder.path()), expand(expected));
}

// No shell and no splitting of text: each argument arrives exactly as built, whatever it holds.
void TestLinuxPlatform::argumentsArriveAsBuilt()
{
    QTemporaryDir folder;
    // ForReal lets the start reach a real process; the recorder's output is read back from the
    // working folder.
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    // Each argument holds something a shell or a naive splitter would change: spaces, unbalanced
    // quotes, a tab, a newline, variable and command syntax, and a glob.
    const QStringList arguments{u"a b"_s,
                                u"x\" --evil-option \"y"_s,
                                u"unbalanced \" L23 W40"_s,
                                u"tab\there"_s,
                                u"new\nline"_s,
                                u"$HOME;touch`x`"_s,
                                u"*"_s};
    QString failure;
    QVERIFY(platform.startProgram({QStringLiteral(ARGRECORDER), arguments, QString()}, folder.path(), &failure));
    QVERIFY(failure.isEmpty());
    // The recording starts with the program's working folder, canonical so that a linked temporary
    // path still compares equal, and is followed by the arguments in order.
    QCOMPARE(waitForRecordedArguments(folder.path()), QStringList{QDir(folder.path()).canonicalPath()} + arguments);
}

// A Windows program starts through Wine with the same arguments and working folder.
void TestLinuxPlatform::windowsProgramStartsThroughWine()
{
    QTemporaryDir folder;
    QTemporaryDir bin;
    // A copy of the recorder named wine, placed first on PATH, stands in for Wine and records what
    // it is given.
    QVERIFY(QFile::copy(QStringLiteral(ARGRECORDER), bin.filePath(u"wine"_s)));
    const QString program = folder.filePath(u"TELLIX.EXE"_s);
    // Written with content that the platform takes for a Windows program; the call below names it
    // in lower case.
    QVERIFY(writeFileBytes(program, "MZ\x90\x00 a Windows program"));
    const QByteArray oldPath = qgetenv("PATH");
    // PATH is restored right after the start, before any check can end the test early and leave it
    // changed.
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QString failure;
    // The expected recording shows that Wine gets the program's full path first, found despite the
    // different case, and then the arguments unchanged.
    const bool started =
        platform.startProgram({u"tellix.exe"_s, {u"2001"_s, u"a b.txs"_s}, QString()}, folder.path(), &failure);
    qputenv("PATH", oldPath);
    QVERIFY2(started, qPrintable(failure));
    QCOMPARE(waitForRecordedArguments(folder.path()),
             (QStringList{QDir(folder.path()).canonicalPath(), program, u"2001"_s, u"a b.txs"_s}));
}

void TestLinuxPlatform::failuresSayWhy_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("failure"); // "@" stands for the program as given

    // Empty and blank names fail without any message.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks") << u"   "_s << QString();
    QTest::newRow("missing program") << u"weg"_s << u"Het programma \"@\" is niet gevonden."_s;
    // Film.MPG exists but has no execute bit; the opened bracket at the end is where the system's
    // reason follows, so only this prefix is compared.
    QTest::newRow("not executable") << u"Sub\\Film.MPG"_s << u"Het programma \"@\" kan niet worden gestart.\n("_s;
    QTest::newRow("Windows program without Wine")
        << u"Bin\\Prog.exe"_s
        << u"Het programma \"@\" is een Windows-programma. Om het te starten is Wine nodig, en Wine is niet "
           "geïnstalleerd."_s;
}

void TestLinuxPlatform::failuresSayWhy()
{
    QFETCH(QString, program);
    QFETCH(QString, failure);
    const QByteArray oldPath = qgetenv("PATH");
    // A PATH holding no real folder makes Wine unfindable for the Windows-program row.
    qputenv("PATH", "/nonexistent"); // no Wine
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QString reported;
    const bool started = platform.startProgram({program, {}, program}, m_folder.path(), &reported);
    qputenv("PATH", oldPath);
    QVERIFY(!started);
    // The system's own reason may follow in brackets.
    const QString expected = QString(failure).replace(u'@', program);
    // An empty expectation requires an empty report; otherwise the report need only start with the
    // message.
    QVERIFY2(expected.isEmpty() ? reported.isEmpty() : reported.startsWith(expected), qPrintable(reported));
}

void TestLinuxPlatform::desktopFailureNamesTheFile()
{
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QString reported;
    // The message names the file as given, not a resolved path.
    QVERIFY(!platform.openWithDesktop(u"weg.mpg"_s, m_folder.path(), &reported));
    QCOMPARE(reported, u"Het bestand \"weg.mpg\" is niet gevonden."_s);
}

// Wine and the desktop's opener tell by their exit status, a moment after the start, that they could not run
// or open it: the failure is reported then, naming the program or file as given. Stand-ins on PATH exit with
// the status of the row.
void TestLinuxPlatform::earlyFailureComesLater_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("configuredName");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("expected"); // empty: no report

    // Wine's failure names the configured name rather than the target, and gives Wine's exit
    // status.
    QTest::newRow("Wine cannot run it")
        << false << u"bin\\prog.exe"_s << u"C:\\Prog\\PROG.EXE"_s << 53
        << u"Het Windows-programma \"C:\\Prog\\PROG.EXE\" kan niet worden gestart: Wine stopte met foutcode 53."_s;
    QTest::newRow("Windows program ends well") << false << u"bin\\prog.exe"_s << QString() << 0 << QString();
    QTest::newRow("program stops at once")
        << false << u"bin\\tool"_s << QString() << 1
        << u"Het programma \"bin\\tool\" stopte direct na het starten (foutcode 1)."_s;
    QTest::newRow("nothing opens the file")
        << true << u"sub\\foto \"x\".jpg"_s << QString() << 3
        << u"\"sub\\foto \"x\".jpg\" kan niet worden geopend: de computer heeft er geen programma voor."_s;
    QTest::newRow("the file opens") << true << u"sub\\film.mpg"_s << QString() << 0 << QString();
}

void TestLinuxPlatform::earlyFailureComesLater()
{
    QFETCH(bool, open);
    QFETCH(QString, target);
    QFETCH(QString, configuredName);
    QFETCH(int, exitStatus);
    QFETCH(QString, expected);
    QTemporaryDir bin;
    const QByteArray script = "#!/bin/sh\nexit " + QByteArray::number(exitStatus) + '\n';
    // One script serves as Wine, as the desktop opener and as Bin/Tool, so whichever one is
    // started ends with the row's status; Bin/Tool in the shared folder stays a script afterwards.
    for (const QString &path :
         {bin.filePath(u"wine"_s), bin.filePath(u"xdg-open"_s), m_folder.filePath(u"Bin/Tool"_s)}) {
        QVERIFY(writeFileBytes(path, script));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QStringList reports;
    const auto report = [&reports](const QString &failure) { reports << failure; };
    QString failure;
    const bool started =
        open ? platform.openWithDesktop(target, m_folder.path(), &failure, report)
             : platform.startProgram({target, {}, target, configuredName}, m_folder.path(), &failure, report);
    qputenv("PATH", oldPath);
    QVERIFY2(started, qPrintable(failure));
    // The call returns before the process's exit is known, so no report can be there yet; reports
    // arrive later through the event loop.
    QVERIFY(reports.isEmpty()); // nothing waits for the verdict
    if (expected.isEmpty()) {
        QTest::qWait(1000); // the stand-in has long ended by then
        QVERIFY(reports.isEmpty());
    } else {
        // QTRY_COMPARE runs the event loop until exactly this one report has arrived or its
        // timeout passes.
        QTRY_COMPARE(reports, QStringList{expected});
    }
}

void TestLinuxPlatform::wineGetsAUtf8CharacterType_data()
{
    // The values of LC_ALL, LC_CTYPE, LANG and LC_MESSAGES, "-" for a variable that is not set.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // A C character type, or none at all, becomes C.UTF-8 in LC_CTYPE while LANG is kept.
    QTest::newRow("LANG=C") << u"- - C -"_s << u"- C.UTF-8 C -"_s;
    QTest::newRow("nothing set") << u"- - - -"_s << u"- C.UTF-8 - -"_s;
    QTest::newRow("UTF-8 stays") << u"- - nl_NL.UTF-8 -"_s << u"- - nl_NL.UTF-8 -"_s;
    QTest::newRow("utf8 spelling stays") << u"- nl_NL.utf8 C -"_s << u"- nl_NL.utf8 C -"_s;
    // LC_CTYPE overrides LANG for the character type, so a POSIX LC_CTYPE is replaced even though
    // LANG is UTF-8.
    QTest::newRow("LC_CTYPE over a UTF-8 LANG") << u"- POSIX nl_NL.UTF-8 -"_s << u"- C.UTF-8 nl_NL.UTF-8 -"_s;
    QTest::newRow("Latin-1") << u"- - nl_NL.ISO-8859-1 -"_s << u"- C.UTF-8 nl_NL.ISO-8859-1 -"_s;
    // A non-UTF-8 LC_ALL is removed and its value C becomes LANG, LC_MESSAGES is dropped, and
    // LC_CTYPE gets C.UTF-8.
    QTest::newRow("LC_ALL rules every category") << u"C nl_NL.UTF-8 nl_NL.UTF-8 nl_NL.UTF-8"_s << u"- C.UTF-8 C -"_s;
    QTest::newRow("UTF-8 LC_ALL stays") << u"C.UTF-8 - C -"_s << u"C.UTF-8 - C -"_s;
}

void TestLinuxPlatform::wineGetsAUtf8CharacterType()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    const QStringList names{u"LC_ALL"_s, u"LC_CTYPE"_s, u"LANG"_s, u"LC_MESSAGES"_s};
    // Starts from an environment holding only PATH, so the result shows exactly what
    // withUtf8CharacterType adds, drops or keeps.
    QProcessEnvironment environment;
    environment.insert(u"PATH"_s, u"/usr/bin"_s);
    // Split on single spaces into four values, in the order of names.
    const QStringList values = before.split(u' ');
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (values.at(i) != u"-"_s)
            environment.insert(names.at(i), values.at(i));
    }
    const QProcessEnvironment result = withUtf8CharacterType(environment);
    QStringList resulting;
    for (const QString &name : names)
        resulting << result.value(name, u"-"_s);
    QCOMPARE(resulting.join(u' '), after);
    // Variables other than the locale ones pass through unchanged.
    QCOMPARE(result.value(u"PATH"_s), u"/usr/bin"_s);
}

LESLOPER_TEST_GUILESS_MAIN(TestLinuxPlatform)
#include "tst_linuxplatform.moc"
