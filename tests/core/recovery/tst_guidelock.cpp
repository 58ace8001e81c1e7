/*
 * Tests GuideLocks, which marks a guide as open by writing a note beside it named .~lock.<name>#,
 * holding user, host, time and pid. writeLockBeside writes such a note as another program would
 * leave it, and holder reads it back. A note is stale when its host is this computer and its pid
 * is not running. When the guide's folder cannot be written, the note goes into the state folder's
 * sloten subfolder instead.
 */
#include "recovery/guidelock.h"
#include "recovery/notefile.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace Lesloper;

namespace {

// The pid written for a program that is no longer running; the stale cases rely on no process
// having it.
constexpr qint64 goneProcess = 0x7ffffff0;

void writeLockBeside(const QString &guide, qint64 pid, const QString &host)
{
    const QFileInfo info(guide);
    QString error;
    QVERIFY(writeNote(info.absolutePath() + QStringLiteral("/.~lock.") + info.fileName() + QLatin1Char('#'),
                      {{QStringLiteral("user"), QStringLiteral("juf")},
                       {QStringLiteral("host"), host},
                       {QStringLiteral("time"), QStringLiteral("2026-12-14T08:30:00.000Z")},
                       {QStringLiteral("pid"), QString::number(pid)}},
                      &error));
}

} // namespace

class TestGuideLock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ownNoteHoldsNobodyBack();
    void otherNotes_data();
    void otherNotes();
    void readOnlyFolderKeepsNoteInStateFolder();
};

// A note this program took is not returned by holder, so a program never holds itself back;
// release removes the file.
void TestGuideLock::ownNoteHoldsNobodyBack()
{
    QTemporaryDir folder;
    const QString guide = folder.filePath(QStringLiteral("les.lsr"));
    const GuideLocks locks(folder.filePath(QStringLiteral("state")));
    QVERIFY(!locks.holder(guide));
    QVERIFY(locks.take(guide));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral(".~lock.les.lsr#"))));
    QVERIFY(!locks.holder(guide));
    locks.release(guide);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral(".~lock.les.lsr#"))));
}

void TestGuideLock::otherNotes_data()
{
    QTest::addColumn<bool>("otherRunning");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("stale");

    // The pid decides only when the host is this computer; the note from lokaal-12 is not taken as
    // stale.
    QTest::newRow("program running here") << true << QSysInfo::machineHostName() << false;
    QTest::newRow("program gone here") << false << QSysInfo::machineHostName() << true;
    QTest::newRow("another computer") << false << QStringLiteral("lokaal-12") << false;
}

// A note of another program: told who and since when, stale only when its program is known to be gone, and
// never removed by a program that does not own it.
void TestGuideLock::otherNotes()
{
    QFETCH(bool, otherRunning);
    QFETCH(QString, host);
    QFETCH(bool, stale);

    QTemporaryDir folder;
    const QString guide = folder.filePath(QStringLiteral("les.lsr"));
    QProcess other;
    if (otherRunning) {
        // A real sleep process gives a pid that keeps running for the length of the row; it is
        // killed at the end.
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
        QVERIFY(other.waitForStarted());
    }
    writeLockBeside(guide, otherRunning ? other.processId() : goneProcess, host);
    const GuideLocks locks(folder.filePath(QStringLiteral("state")));
    const std::optional<LockNote> holder = locks.holder(guide);
    QVERIFY(holder);
    QCOMPARE(holder->user, QStringLiteral("juf"));
    QCOMPARE(holder->host, host);
    QCOMPARE(holder->since, QDateTime(QDate(2026, 12, 14), QTime(8, 30), QTimeZone::utc()));
    QCOMPARE(holder->isStale(), stale);
    // release leaves another program's note in place, so holder still finds it.
    locks.release(guide);
    QVERIFY(locks.holder(guide));
    other.kill();
    other.waitForFinished();
}

void TestGuideLock::readOnlyFolderKeepsNoteInStateFolder()
{
    // A "folder" that is a file cannot be written by anyone, root included (tests run as root in CI).
    QTemporaryDir folder;
    const QString guides = folder.filePath(QStringLiteral("alleenlezen"));
    QVERIFY(writeFileBytes(guides, "geen map"));
    const QString guide = guides + QStringLiteral("/les.lsr");
    const QString state = folder.filePath(QStringLiteral("state"));
    // take still succeeds, and writes exactly one note into state/sloten.
    QVERIFY(GuideLocks(state).take(guide));
    QCOMPARE(QDir(state + QStringLiteral("/sloten")).entryList(QDir::Files).size(), 1);

    // Another program of this user finds it there; once this one is gone, its note is stale and cleared.
    const QDir notes(state + QStringLiteral("/sloten"));
    const QString notePath = notes.filePath(notes.entryList(QDir::Files).at(0));
    NoteFields note = readNote(notePath);
    // Setting the pid to goneProcess makes the note's writer a process that is not running.
    note[QStringLiteral("pid")] = QString::number(goneProcess);
    QString error;
    QVERIFY(writeNote(notePath, note, &error));
    QVERIFY(GuideLocks(state).holder(guide)->isStale());
    GuideLocks(state).clearStale();
    QVERIFY(!QFile::exists(notePath));
}

LESLOPER_TEST_GUILESS_MAIN(TestGuideLock)
#include "tst_guidelock.moc"
