#include "platform/linuxplatform.h"
#include "util/recordedarguments.h"
#include "util/recordingplatform.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// The folder holds the executables "Bin/Tool" and "Tool2" and the film "Sub/Film.MPG". In expected values "@" stands
// for that folder.
class TestLinuxPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void programToStart_data();
    void programToStart();
    void desktopUrl_data();
    void desktopUrl();
    void commandLineSplitsLikeWindowsWithoutShell();
    void nothingToStart_data();
    void nothingToStart();

private:
    QString expand(const QString &expected) const;

    QTemporaryDir m_folder;
};

void TestLinuxPlatform::initTestCase()
{
    QVERIFY(QDir(m_folder.path()).mkpath(u"Bin"_s));
    QVERIFY(QDir(m_folder.path()).mkpath(u"Sub"_s));
    for (const QString &name : {u"Bin/Tool"_s, u"Tool2"_s, u"Sub/Film.MPG"_s}) {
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

void TestLinuxPlatform::commandLineSplitsLikeWindowsWithoutShell()
{
    QTemporaryDir folder;
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    const QString commandLine =
        u"\""_s + QStringLiteral(ARGRECORDER) + u"\" \"a b\"  c \"\"\"q\"\"\" back\\slash $HOME;touch`x` *"_s;
    QVERIFY(platform.startCommandLine(commandLine, folder.path()));
    QCOMPARE(waitForRecordedArguments(folder.path()),
             (QStringList{QDir(folder.path()).canonicalPath(), u"a b"_s, u"c"_s, u"\"q\""_s, u"back\\slash"_s,
                          u"$HOME;touch`x`"_s, u"*"_s}));
}

void TestLinuxPlatform::nothingToStart_data()
{
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<bool>("warns");

    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks") << u"   "_s << false;
    QTest::newRow("missing program") << u"weg.exe arg"_s << true;
    QTest::newRow("not executable") << u"Sub\\Film.MPG"_s << true;
}

void TestLinuxPlatform::nothingToStart()
{
    QFETCH(QString, commandLine);
    QFETCH(bool, warns);
    if (warns)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"."_s));
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QVERIFY(!platform.startCommandLine(commandLine, m_folder.path()));
}

LESLOPER_TEST_GUILESS_MAIN(TestLinuxPlatform)
#include "tst_linuxplatform.moc"
