/*
 * Tests applying a journal of folder moves from a staging folder, and recovering from it
 * afterwards. For each kill case a forked child stages the new files, builds a FolderJournal and
 * calls applyFolderMoves with a callback that exits the child when a named moment is reached. The
 * parent then calls finishPendingFolderTransaction and compares a folder snapshot with the old or
 * the new contents. init gives every test a fresh temporary folder of known old files, and m_old
 * and m_new hold the snapshots expected after a rollback and after a full update. Other cases
 * cover a failing move, journals that do not belong to the folder, and a staging folder still in
 * use.
 */
#include "platform/folderjournal.h"
#include "platform/foldertransaction.h"
#include "platform/stagingfolder.h"
#include "util/foldersnapshot.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Registered so the outcome enum can be a column of QTest data, which needs a metatype for the
// type.
Q_DECLARE_METATYPE(Lesloper::PendingFolderResult::Outcome)

// The moves of an update as a transaction: a process that dies at any moment of it leaves a folder that the
// next one to touch it puts fully back or fully forward, with no staging folder left; a journal that was not
// written for its folder moves nothing.
class TestFolderTransaction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void killedAtAnyMoment_data();
    void killedAtAnyMoment();
    void failedMovePutsEverythingBack();
    void foreignJournalMovesNothing_data();
    void foreignJournalMovesNothing();
    void stagingInUseIsLeftAlone();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Stages the new files and applies them, in a child process that ends at moment as if killed.
    int updateInChild(const QByteArray &moment);

    // Replaced by init before every test function, so each test starts from the same old tree; the
    // previous temporary folder goes away with the old object.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The tree as init leaves it, which is also the state expected after a rollback.
    QMap<QString, QByteArray> m_old;
    // The state expected after a completed update; folders carry the value "<folder>" so the map
    // can equal a snapshot of the updated tree.
    QMap<QString, QByteArray> m_new;
};

void TestFolderTransaction::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(u"sub"_s));
    QVERIFY(writeFileBytes(path(u"gids.lsr"_s), "oude gids"));
    QVERIFY(writeFileBytes(path(u"a.txt"_s), "oud a"));
    QVERIFY(writeFileBytes(path(u"sub/b.txt"_s), "oud b"));
    m_old = folderSnapshot(m_dir->path());
    m_new = {{u"gids.lsr"_s, "nieuwe gids"},    {u"a.txt"_s, "nieuw a"},  {u"sub"_s, "<folder>"},
             {u"sub/b.txt"_s, "nieuw b"},       {u"nieuw"_s, "<folder>"}, {u"nieuw/diep"_s, "<folder>"},
             {u"nieuw/diep/c.txt"_s, "nieuw c"}};
}

int TestFolderTransaction::updateInChild(const QByteArray &moment)
{
    // A real child process makes the kill real: _exit ends it without running destructors, so the
    // staging folder and its journal stay on disk as a killed process would leave them.
    const pid_t child = fork();
    if (child == 0) {
        QString error;
        const auto staging = StagingFolder::create(m_dir->path(), &error);
        // The first list holds "nieuw" and "nieuw/diep", the folders that exist only in m_new; the
        // moves are appended in the loop below.
        FolderJournal journal{{u"nieuw"_s, u"nieuw/diep"_s}, {}};
        // gids.lsr is moved last, so the expected outcomes turn on whether its move has happened:
        // a kill before it rolls back, a kill after it finishes forward.
        for (const QString &name : {u"a.txt"_s, u"sub/b.txt"_s, u"nieuw/diep/c.txt"_s, u"gids.lsr"_s}) {
            // Staged copies sit under "nieuw/" inside the staging folder, e.g. a.txt is staged as
            // nieuw/a.txt and then moved to a.txt.
            const QString source = u"nieuw/"_s + name;
            QDir().mkpath(QFileInfo(staging->filePath(source)).path());
            writeFileBytes(staging->filePath(source), m_new.value(name));
            // The third field says whether the target existed in the old tree: true for a.txt,
            // sub/b.txt and gids.lsr, false for nieuw/diep/c.txt.
            journal.moves.push_back({source, name, m_old.contains(name)});
        }
        // Exits with status 0, so the caller's check of the status passes for a killed child just
        // as for one that finished.
        const auto die = [&moment](const char *reached) {
            if (moment == reached)
                _exit(0);
        };
        _exit(applyFolderMoves(*staging, journal, die, &error) ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // A child that did not exit normally gives -1, which fails the caller's comparison with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void TestFolderTransaction::killedAtAnyMoment_data()
{
    QTest::addColumn<QByteArray>("moment");
    QTest::addColumn<bool>("updated");
    QTest::addColumn<PendingFolderResult::Outcome>("outcome");

    using Outcome = PendingFolderResult::Outcome;
    // Each moment is a name that applyFolderMoves passes to the callback; rows up to before-guide
    // expect the old tree back, the later ones the new tree.
    QTest::newRow("journal written") << QByteArray("journal") << false << Outcome::RolledBack;
    QTest::newRow("after the first move") << QByteArray("first-move") << false << Outcome::RolledBack;
    QTest::newRow("before the guide's move") << QByteArray("before-guide") << false << Outcome::RolledBack;
    QTest::newRow("after the guide's move") << QByteArray("after-guide") << true << Outcome::Finished;
    // Once the journal is dropped, nothing is pending any more, so recovery reports Nothing while
    // the new tree is in place.
    QTest::newRow("journal dropped") << QByteArray("dropped") << true << Outcome::Nothing;
    // An empty moment matches no name the callback is given, so the child runs to the end.
    QTest::newRow("not killed") << QByteArray() << true << Outcome::Nothing;
}

void TestFolderTransaction::killedAtAnyMoment()
{
    QFETCH(QByteArray, moment);
    QFETCH(bool, updated);
    QFETCH(PendingFolderResult::Outcome, outcome);
    QCOMPARE(updateInChild(moment), 0);
    // Recovery runs in the parent on whatever the child left, as the next process to touch the
    // folder would.
    const PendingFolderResult result = finishPendingFolderTransaction(m_dir->path());
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(folderSnapshot(m_dir->path()), updated ? m_new : m_old);
    // Finishing twice, as after a kill during the first finish, changes nothing more.
    QCOMPARE(finishPendingFolderTransaction(m_dir->path()).outcome, PendingFolderResult::Outcome::Nothing);
    QCOMPARE(folderSnapshot(m_dir->path()), updated ? m_new : m_old);
}

void TestFolderTransaction::failedMovePutsEverythingBack()
{
    QString error;
    auto staging = StagingFolder::create(m_dir->path(), &error);
    QVERIFY2(staging, qPrintable(error));
    QVERIFY(QDir().mkpath(staging->filePath(u"nieuw"_s)));
    QVERIFY(writeFileBytes(staging->filePath(u"nieuw/a.txt"_s), "nieuw a"));
    QVERIFY(writeFileBytes(staging->filePath(u"nieuw/gids.lsr"_s), "nieuwe gids"));
    // The second move finds a file where none was when the archive was staged.
    QVERIFY(writeFileBytes(path(u"d.txt"_s), "intussen"));
    // The second move targets d.txt as a name that did not exist before, yet it now holds a file;
    // by then the first move has already replaced a.txt, and the expected snapshot shows a.txt
    // restored.
    const FolderJournal journal{{},
                                {{u"nieuw/a.txt"_s, u"a.txt"_s, true},
                                 {u"nieuw/gids.lsr"_s, u"d.txt"_s, false},
                                 {u"nieuw/gids.lsr"_s, u"gids.lsr"_s, true}}};
    QVERIFY(!applyFolderMoves(*staging, journal, {}, &error));
    QVERIFY2(error.contains(u"d.txt"_s), qPrintable(error));
    // Ending the staging object before taking the snapshot, so that only the old tree and d.txt
    // are compared.
    staging.reset();
    auto expected = m_old;
    expected.insert(u"d.txt"_s, "intussen");
    QCOMPARE(folderSnapshot(m_dir->path()), expected);
}

void TestFolderTransaction::foreignJournalMovesNothing_data()
{
    QTest::addColumn<QByteArray>("journal");
    // Only the identity of the folder differs from a real journal: this one was copied here.
    QTest::newRow("copied from elsewhere") << QByteArray("lesloper-mapwijziging 1\nvoor\t1:1\nzet\t0\tx\tgids.lsr\n");
    // The target is the percent-encoded form of "../buiten"; that file is created beside the
    // temporary folder below, so any move out of the folder would show.
    QTest::newRow("a name climbing out") << QByteArray(
        "lesloper-mapwijziging 1\nvoor\tIDENTITY\nzet\t0\tx\t..%2Fbuiten\n");
    // The zet line has one field fewer than in the other rows.
    QTest::newRow("damaged") << QByteArray("lesloper-mapwijziging 1\nvoor\tIDENTITY\nzet\t0\tx\n");
}

void TestFolderTransaction::foreignJournalMovesNothing()
{
    QFETCH(QByteArray, journal);
    QString error;
    {
        const auto staging = StagingFolder::create(m_dir->path(), &error);
        QVERIFY2(staging, qPrintable(error));
        // The placeholder becomes the staging folder's real identity, so these rows fail on their
        // content alone.
        journal.replace("IDENTITY", staging->identity().toLatin1());
        QVERIFY(writeFileBytes(staging->filePath(u"journaal"_s), journal));
        // Kept past its object, as a killed process leaves it.
        QVERIFY(QDir().rename(staging->path(), path(u".lesloper-bijwerken-achter"_s)));
        QVERIFY(QDir().mkpath(staging->path()));
    }
    // Placed outside the temporary folder, so a move through "../buiten" would change it; the
    // check below expects it untouched.
    QVERIFY(writeFileBytes(path(u"../buiten"_s), "buiten"));
    const PendingFolderResult result = finishPendingFolderTransaction(m_dir->path());
    QVERIFY(result.ok());
    QCOMPARE(result.outcome, PendingFolderResult::Outcome::Nothing);
    QCOMPARE(folderSnapshot(m_dir->path()), m_old);
    QCOMPARE(readFileBytes(path(u"../buiten"_s)), "buiten");
    QFile::remove(path(u"../buiten"_s));
}

void TestFolderTransaction::stagingInUseIsLeftAlone()
{
    QString error;
    const auto staging = StagingFolder::create(m_dir->path(), &error);
    QVERIFY2(staging, qPrintable(error));
    QVERIFY(writeFileBytes(staging->filePath(u"archief.zip"_s), "half binnen"));
    // A staging folder whose object is still alive is in use: recovery treats it as nothing
    // pending and leaves its half-written archive as it is.
    QCOMPARE(finishPendingFolderTransaction(m_dir->path()).outcome, PendingFolderResult::Outcome::Nothing);
    QCOMPARE(readFileBytes(staging->filePath(u"archief.zip"_s)), "half binnen");
}

LESLOPER_TEST_GUILESS_MAIN(TestFolderTransaction)
#include "tst_foldertransaction.moc"
