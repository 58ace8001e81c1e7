#include "platform/linuxplatform.h"
#include "util/recordedarguments.h"
#include "util/recordingplatform.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// The folder holds the executables "Bin/Tool", "Bin/Prog.exe" and "Tool2" and the film "Sub/Film.MPG". In expected
// values "@" stands for that folder.
class TestLinuxPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void programToStart_data();
    void programToStart();
    void desktopUrl_data();
    void desktopUrl();
    void argumentsArriveAsBuilt();
    void windowsProgramStartsThroughWine();
    void failuresSayWhy_data();
    void failuresSayWhy();
    void desktopFailureNamesTheFile();

private:
    QString expand(const QString &expected) const;

    QTemporaryDir m_folder;
};

void TestLinuxPlatform::initTestCase()
{
    QVERIFY(QDir(m_folder.path()).mkpath(u"Bin"_s));
    QVERIFY(QDir(m_folder.path()).mkpath(u"Sub"_s));
    for (const QString &name : {u"Bin/Tool"_s, u"Bin/Prog.exe"_s, u"Tool2"_s, u"Sub/Film.MPG"_s}) {
        QFile file(m_folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (!name.endsWith(u".MPG"_s))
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

    QTest::newRow("relative, backslash, other case") << u"bin\\TOOL"_s << u"@/Bin/Tool"_s;
    QTest::newRow("bare name in the working folder") << u"tool2"_s << u"@/Tool2"_s;
    QTest::newRow("bare name on PATH") << u"sh"_s << QStandardPaths::findExecutable(u"sh"_s);
    QTest::newRow("absolute") << QStringLiteral(ARGRECORDER) << QStringLiteral(ARGRECORDER);
    QTest::newRow("drive letter") << u"C:\\Prog\\TELLIX.EXE"_s << QString();
    QTest::newRow("missing with folder part") << u"bin\\weg"_s << QString();
}

void TestLinuxPlatform::programToStart()
{
    QFETCH(QString, program);
    QFETCH(QString, expected);
    QCOMPARE(Lesloper::programToStart(program, m_folder.path()), expand(expected));
}

void TestLinuxPlatform::desktopUrl_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected"); // empty: nothing to open

    QTest::newRow("web address") << u"https://www.example.nl/les?a=1"_s << u"https://www.example.nl/les?a=1"_s;
    QTest::newRow("mail address") << u"mailto:juf@example.nl"_s << u"mailto:juf@example.nl"_s;
    QTest::newRow("quoted file, other case") << u"\"sub\\film.mpg\""_s << u"file://@/Sub/Film.MPG"_s;
    QTest::newRow("drive letter is no scheme") << u"C:\\film.mpg"_s << QString();
    QTest::newRow("missing file") << u"weg.mpg"_s << QString();
}

void TestLinuxPlatform::desktopUrl()
{
    QFETCH(QString, target);
    QFETCH(QString, expected);
    expected.replace(u"file://@"_s, u"file://"_s + m_folder.path());
    const QUrl url = Lesloper::desktopUrl(target, m_folder.path());
    QCOMPARE(url.isValid() ? url.toString() : QString(), expected);
}

// No shell and no splitting of text: each argument arrives exactly as built, whatever it holds.
void TestLinuxPlatform::argumentsArriveAsBuilt()
{
    QTemporaryDir folder;
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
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
    QCOMPARE(waitForRecordedArguments(folder.path()), QStringList{QDir(folder.path()).canonicalPath()} + arguments);
}

// A Windows program starts through Wine with the same arguments and working folder.
void TestLinuxPlatform::windowsProgramStartsThroughWine()
{
    QTemporaryDir folder;
    QTemporaryDir bin;
    QVERIFY(QFile::copy(QStringLiteral(ARGRECORDER), bin.filePath(u"wine"_s)));
    const QString program = folder.filePath(u"TELLIX.EXE"_s);
    QVERIFY(writeFileBytes(program, "MZ\x90\x00 a Windows program"));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ':' + oldPath);
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QString failure;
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

    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks") << u"   "_s << QString();
    QTest::newRow("missing program") << u"weg"_s << u"Het programma \"@\" is niet gevonden."_s;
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
    qputenv("PATH", "/nonexistent"); // no Wine
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QString reported;
    const bool started = platform.startProgram({program, {}, program}, m_folder.path(), &reported);
    qputenv("PATH", oldPath);
    QVERIFY(!started);
    // The system's own reason may follow in brackets.
    const QString expected = QString(failure).replace(u'@', program);
    QVERIFY2(expected.isEmpty() ? reported.isEmpty() : reported.startsWith(expected), qPrintable(reported));
}

void TestLinuxPlatform::desktopFailureNamesTheFile()
{
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QString reported;
    QVERIFY(!platform.openWithDesktop(u"weg.mpg"_s, m_folder.path(), &reported));
    QCOMPARE(reported, u"Het bestand \"weg.mpg\" is niet gevonden."_s);
}

LESLOPER_TEST_GUILESS_MAIN(TestLinuxPlatform)
#include "tst_linuxplatform.moc"
