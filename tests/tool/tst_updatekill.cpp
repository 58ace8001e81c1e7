#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "util/archivebuilder.h"
#include "util/foldersnapshot.h"
#include "util/recordingnotifier.h"
#include "util/savedguide.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"
#include "util/updateserver.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <csignal>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// lesloper-tool update killed (-9) at each moment of its work: whoever opens the guide next finds its folder
// fully old or fully new, a guide that loads, and no staging folder.
class TestUpdateKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void killedAtEachMoment_data();
    void killedAtEachMoment();
    void killedAtRandomMoments_data();
    void killedAtRandomMoments();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Starts the update so that it stops itself at moment; false when it ended without getting there.
    bool startStoppingAt(QProcess &update, const QString &moment);
    // Starts the update stopping itself at moment, and kills it there; false when it never got there.
    bool killUpdateAt(const QString &moment);
    // Opens the guide as the tool does and tells which version the folder holds: "old", "new" or "mixed".
    QString openAfterKill();

    QTemporaryDir m_site;
    std::unique_ptr<UpdateServer> m_server;
    std::unique_ptr<QTemporaryDir> m_dir;
    QMap<QString, QByteArray> m_old;
    QMap<QString, QByteArray> m_new;
};

namespace {

constexpr int fileCount = 200;

QString fileName(int i)
{
    return u"les/deel%1.txt"_s.arg(i);
}

// Whether a killed update left the journal of its moves: it was killed while moving files.
bool leftJournal(const QString &folder)
{
    const QStringList staging = QDir(folder).entryList({u".lesloper-bijwerken-*"_s}, QDir::Dirs | QDir::Hidden);
    return std::any_of(staging.cbegin(), staging.cend(),
                       [&](const QString &name) { return QFile::exists(folder + u'/' + name + u"/journaal"_s); });
}

bool isStopped(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state follows the program's name, which is in parentheses.
    const qsizetype at = line.lastIndexOf(')');
    return at > 0 && line.mid(at + 2, 1) == "T";
}

} // namespace

void TestUpdateKill::initTestCase()
{
    QVERIFY(m_site.isValid());
    m_server = std::make_unique<UpdateServer>(m_site.path());
    QVERIFY(m_server->isRunning());

    // The guide names its update address, so each version carries it.
    QList<TestArchiveEntry> entries;
    m_new.insert(u"les"_s, "<folder>");
    m_new.insert(u"nieuw"_s, "<folder>");
    for (int i = 0; i < fileCount; ++i) {
        entries.append({fileName(i), "nieuw " + QByteArray::number(i)});
        m_new.insert(fileName(i), entries.last().data);
    }
    entries.append({u"nieuw/extra.txt"_s, "extra"});
    m_new.insert(u"nieuw/extra.txt"_s, "extra");
    auto guide = defaultNewGuide();
    guide->filePath = m_site.filePath(u"Week1.lsr"_s);
    guide->line1Text = u"nieuwe gids"_s;
    guide->updateAddress = m_server->url();
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*guide, notifier, &error), qPrintable(error));
    entries.append({u"WEEK1.LSR"_s, readFileBytes(guide->filePath)});
    m_new.insert(u"Week1.lsr"_s, entries.last().data);
    QVERIFY(writeTestArchive(m_site.filePath(u"week1.zip"_s), entries));
    m_new.insert(u"week1.zip"_s, readFileBytes(m_site.filePath(u"week1.zip"_s)));
}

void TestUpdateKill::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(u"les"_s));
    for (int i = 0; i < fileCount; i += 2)
        QVERIFY(writeFileBytes(path(fileName(i)), "oud " + QByteArray::number(i)));
    auto guide = defaultNewGuide();
    guide->filePath = path(u"Week1.lsr"_s);
    guide->line1Text = u"oude gids"_s;
    guide->updateAddress = m_server->url();
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*guide, notifier, &error), qPrintable(error));
    m_old = folderSnapshot(m_dir->path());
}

bool TestUpdateKill::startStoppingAt(QProcess &update, const QString &moment)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LESLOPER_TEST_PAUSE_AT"_s, moment);
    update.setProcessEnvironment(environment);
    update.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    update.start(QStringLiteral(LESLOPER_TOOL), {u"update"_s, path(u"Week1.lsr"_s)});
    if (!update.waitForStarted())
        return false;
    QElapsedTimer waited;
    waited.start();
    while (!isStopped(update.processId())) {
        if (update.waitForFinished(5) || waited.elapsed() > 60000)
            return false;
    }
    return true;
}

bool TestUpdateKill::killUpdateAt(const QString &moment)
{
    QProcess update;
    const bool stopped = startStoppingAt(update, moment);
    ::kill(pid_t(update.processId()), SIGKILL);
    update.waitForFinished();
    return stopped;
}

void TestUpdateKill::killedAtEachMoment_data()
{
    QTest::addColumn<QString>("moment");
    QTest::addColumn<bool>("updated");

    QTest::newRow("during the download") << u"download"_s << false;
    QTest::newRow("after the check") << u"checked"_s << false;
    QTest::newRow("journal written") << u"journal"_s << false;
    QTest::newRow("after the first move") << u"first-move"_s << false;
    QTest::newRow("before the guide's move") << u"before-guide"_s << false;
    QTest::newRow("after the guide's move, before the journal is dropped") << u"after-guide"_s << true;
    QTest::newRow("after the journal is dropped") << u"dropped"_s << true;
}

QString TestUpdateKill::openAfterKill()
{
    // Opening the guide (here through the tool's check) puts the folder in order first.
    const ToolRun check = runTool({u"check"_s, path(u"Week1.lsr"_s)});
    const auto snapshot = folderSnapshot(m_dir->path());
    RecordingNotifier notifier;
    const GuideLoadResult loaded = loadGuide(path(u"Week1.lsr"_s), notifier);
    if (check.exitCode != 0 || !loaded.ok())
        return u"mixed"_s;
    if (snapshot == m_old && loaded.guide->line1Text == u"oude gids"_s)
        return u"old"_s;
    return snapshot == m_new && loaded.guide->line1Text == u"nieuwe gids"_s ? u"new"_s : u"mixed"_s;
}

void TestUpdateKill::killedAtEachMoment()
{
    QFETCH(QString, moment);
    QFETCH(bool, updated);
    QVERIFY(killUpdateAt(moment));
    QCOMPARE(openAfterKill(), updated ? u"new"_s : u"old"_s);
}

void TestUpdateKill::killedAtRandomMoments_data()
{
    QTest::addColumn<QString>("from"); // the moment the clock starts at; empty: the start of the process
    QTest::newRow("anywhere") << QString();
    QTest::newRow("while the files move") << u"checked"_s;
}

// Kills at moments no table names: from the start (or a named moment) to a little after an update's usual
// end. A few by default; LESLOPER_RANDOM_KILLS sets how many, and the counts of each outcome are printed.
void TestUpdateKill::killedAtRandomMoments()
{
    QFETCH(QString, from);
    const auto startUpdate = [&](QProcess &update) {
        if (from.isEmpty()) {
            update.start(QStringLiteral(LESLOPER_TOOL), {u"update"_s, path(u"Week1.lsr"_s)});
            return update.waitForStarted();
        }
        const bool stopped = startStoppingAt(update, from);
        ::kill(pid_t(update.processId()), SIGCONT);
        return stopped;
    };
    QElapsedTimer timer;
    {
        QProcess update;
        QVERIFY(startUpdate(update));
        timer.start();
        QVERIFY(update.waitForFinished());
        QCOMPARE(update.exitCode(), 0);
    }
    const qint64 whole = timer.elapsed();
    const int runs =
        qEnvironmentVariableIsSet("LESLOPER_RANDOM_KILLS") ? qEnvironmentVariableIntValue("LESLOPER_RANDOM_KILLS") : 5;
    QMap<QString, int> outcomes;
    int movesCut = 0;
    for (int run = 0; run < runs; ++run) {
        init();
        QProcess update;
        QVERIFY(startUpdate(update));
        QThread::usleep(QRandomGenerator::global()->bounded(quint64(whole) * 1200 + 1));
        ::kill(pid_t(update.processId()), SIGKILL);
        update.waitForFinished();
        movesCut += leftJournal(m_dir->path());
        ++outcomes[openAfterKill()];
    }
    qInfo("%d kills in %lld ms, %d of them while files were moved: %d old, %d new, %d mixed", runs, whole, movesCut,
          outcomes.value(u"old"_s), outcomes.value(u"new"_s), outcomes.value(u"mixed"_s));
    QCOMPARE(outcomes.value(u"mixed"_s), 0);
}

LESLOPER_TEST_GUILESS_MAIN(TestUpdateKill)
#include "tst_updatekill.moc"
