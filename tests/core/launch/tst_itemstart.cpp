/*
 * Drives startItem through a RecordingPlatform and checks the StartOutcome, the single call the
 * platform receives and the folder that call runs in. Linked-guide, end and unknown items never
 * reach the platform, and association and media items are opened rather than started. With
 * Starts::ForReal a statistics item becomes a real process running the argument recorder, whose
 * received arguments are read back. The last test swaps WINEPREFIX and PATH to check the message
 * given when a Windows program cannot be run.
 */
#include "document/tstarter.h"
#include "launch/commandline.h"
#include "launch/itemstart.h"
#include "util/recordedarguments.h"
#include "util/recordingplatform.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestItemStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void outcome_data();
    void outcome();
    void missingFolderStartsNothing();
    void itemReachesARealProcess();
    void wineMessageNamesTheConfiguredLocation();

private:
    QTemporaryDir m_guideFolder;
    InstallationSettings m_settings;
};

void TestItemStart::initTestCase()
{
    QVERIFY(m_guideFolder.isValid());
    // Statistics items started with m_settings run the recorder, so their arguments can be read
    // back.
    m_settings.statProgramPath = QStringLiteral(ARGRECORDER);
}

void TestItemStart::outcome_data()
{
    QTest::addColumn<qint32>("kind");
    QTest::addColumn<bool>("platformSucceeds");
    QTest::addColumn<StartOutcome>("expected");
    QTest::addColumn<int>("callKind"); // -1: no call
    QTest::addColumn<QString>("target");

    // The target is the recorder followed by the command line. With no files set, the empty fields
    // leave runs of spaces between 2001 and L23.
    QTest::newRow("statistics") << qint32(kindStatistics) << true << StartOutcome::Started
                                << int(RecordingPlatform::CallKind::Start)
                                << QStringLiteral(ARGRECORDER " 2001     L23 W40 T15 H35");
    // A failing platform still receives the call, but the outcome becomes NotStarted.
    QTest::newRow("not started") << qint32(kindStatistics) << false << StartOutcome::NotStarted
                                 << int(RecordingPlatform::CallKind::Start)
                                 << QStringLiteral(ARGRECORDER " 2001     L23 W40 T15 H35");
    QTest::newRow("association") << qint32(kindAssociation) << true << StartOutcome::Started
                                 << int(RecordingPlatform::CallKind::Open) << u"mijn werk.doc"_s;
    QTest::newRow("media") << qint32(kindMedia) << true << StartOutcome::Started
                           << int(RecordingPlatform::CallKind::Open) << u"https://example.nl/film"_s;
    // Kind none still reaches the platform once, with an empty Start target, and counts as not
    // started.
    QTest::newRow("geen") << qint32(kindNone) << true << StartOutcome::NotStarted
                          << int(RecordingPlatform::CallKind::Start) << QString();
    QTest::newRow("linked guide") << qint32(kindGuide) << true << StartOutcome::EnterLinkedGuide << -1 << QString();
    QTest::newRow("einde") << qint32(kindEnd) << true << StartOutcome::LeaveGuide << -1 << QString();
    QTest::newRow("unknown kind") << qint32(42) << true << StartOutcome::NotStarted << -1 << QString();
}

void TestItemStart::outcome()
{
    QFETCH(qint32, kind);
    QFETCH(bool, platformSucceeds);
    QFETCH(StartOutcome, expected);
    QFETCH(int, callKind);
    QFETCH(QString, target);
    tstarter item;
    item.kind = kind;
    item.statSection = 2001;
    item.associationFile = u"mijn werk.doc"_s;
    item.mediaFile = u"https://example.nl/film"_s;
    item.linkedGuide = u"ander.lsr"_s;
    RecordingPlatform platform;
    platform.setSucceeds(platformSucceeds);
    FirstLaunchFlags flags;

    QCOMPARE(startItem(item, m_settings, flags, m_guideFolder.path(), platform), expected);
    if (callKind < 0) {
        QVERIFY(platform.isEmpty());
        return;
    }
    QCOMPARE(platform.calls().size(), 1);
    const RecordingPlatform::Call &call = platform.calls().first();
    QCOMPARE(int(call.kind), callKind);
    QCOMPARE(call.target, target);
    QCOMPARE(call.workingFolder, m_guideFolder.path());
}

void TestItemStart::missingFolderStartsNothing()
{
    tstarter item;
    item.kind = kindStatistics;
    RecordingPlatform platform;
    FirstLaunchFlags flags;
    QCOMPARE(startItem(item, m_settings, flags, m_guideFolder.filePath(u"weg"_s), platform),
             StartOutcome::FolderMissing);
    QVERIFY(platform.isEmpty());
    // A start that never happened must not mark statistics as launched, or the next start would
    // carry the time check.
    QVERIFY(!flags.statLaunched);
}

// From the item through the settings, the command line and the platform to a process that writes down what
// it received: names with spaces arrive as one argument, empty pieces as none.
void TestItemStart::itemReachesARealProcess()
{
    QTemporaryDir guideFolder(QDir::tempPath() + u"/les map XXXXXX"_s);
    QVERIFY(QDir(guideFolder.path()).mkpath(u"Week 1"_s));
    QFile data(guideFolder.filePath(u"Week 1/Opgave 1.TXS"_s));
    QVERIFY(data.open(QIODevice::WriteOnly));
    tstarter item;
    item.kind = kindStatistics;
    item.statSection = 2001;
    // Written with backslashes and in a different letter case from the file on disk, this name
    // comes back as the real Week 1/Opgave 1.TXS path. tekst.rvf does not exist and is kept as
    // given.
    item.statDataFile = u"week 1\\opgave 1.txs"_s;
    item.statOnTopFile = u"tekst.rvf"_s;
    FirstLaunchFlags flags;
    // Marking statistics as launched makes TIJDSCONTROLE appear among the arguments.
    flags.statLaunched = true;
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);

    QCOMPARE(startItem(item, m_settings, flags, guideFolder.path() + u'/', platform), StartOutcome::Started);

    const QString folder = QDir(guideFolder.path()).canonicalPath();
    // The recorder writes its canonical working folder first. The empty ini and lesson fields
    // yield no arguments at all, while the space in the folder name does not split any.
    QCOMPARE(waitForRecordedArguments(guideFolder.path()),
             (QStringList{folder, u"2001"_s, guideFolder.filePath(u"Week 1/Opgave 1.TXS"_s),
                          guideFolder.filePath(u"tekst.rvf"_s), u"TIJDSCONTROLE"_s, u"L23"_s, u"W40"_s, u"T15"_s,
                          u"H35"_s}));
}

// A companion program installed under Wine: its location resolves into the Wine prefix, but the student reads
// the location as the settings name it.
void TestItemStart::wineMessageNamesTheConfiguredLocation()
{
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(u"drive_c/Prog"_s));
    QVERIFY(writeFileBytes(prefix.filePath(u"drive_c/Prog/TELLIX.EXE"_s), "MZ"));
    const QByteArray oldPrefix = qgetenv("WINEPREFIX");
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("WINEPREFIX", QFile::encodeName(prefix.path()));
    qputenv("PATH", "/nonexistent"); // no Wine
    InstallationSettings settings;
    settings.statProgram = u"C:\\Prog\\TELLIX.EXE"_s;
    updateProgramPaths(settings);
    tstarter item;
    item.kind = kindStatistics;
    FirstLaunchFlags flags;
    RecordingPlatform platform(RecordingPlatform::Starts::ForReal);
    QString failure;
    const StartOutcome outcome = startItem(item, settings, flags, m_guideFolder.path(), platform, &failure);
    // The environment is restored before any check, since a failing QCOMPARE returns at once and
    // would leave the changed values for later tests.
    qputenv("WINEPREFIX", oldPrefix);
    qputenv("PATH", oldPath);

    QCOMPARE(outcome, StartOutcome::NotStarted);
    // The path used for starting resolves into the prefix, while the message quotes the C: name
    // from the settings.
    QVERIFY2(settings.statProgramPath.startsWith(prefix.path()), qPrintable(settings.statProgramPath));
    QCOMPARE(failure, u"Het programma \"C:\\Prog\\TELLIX.EXE\" is een Windows-programma. Om het te starten is Wine "
                      "nodig, en Wine is niet geïnstalleerd."_s);
}

LESLOPER_TEST_GUILESS_MAIN(TestItemStart)
#include "tst_itemstart.moc"
