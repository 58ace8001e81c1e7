/*
 * Tests RecoveryStore, which keeps copies of unsaved guides and text documents in a folder, each
 * beside a note giving the original path, the time taken, the pid and the host. copies lists them,
 * and isOffered decides whether one is offered back. A copy is offered when its writer has gone on
 * this computer and the copy is newer than the file or the file is gone, and also when its note
 * cannot be read. killDuringWriteKeepsWholeCopy starts this test program again running only
 * writeUntilKilled, kills it at random moments and checks that every copy left is whole.
 */
#include "recovery/notefile.h"
#include "recovery/recoverystore.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

namespace {

// Above the largest process id Linux hands out, so never a running process.
constexpr qint64 goneProcess = 0x7ffffff0;

// noteForThisProgram fills in this program's own pid and host, so the rows that need another
// writer build their note here.
RecoveryNote noteOf(const QString &original, const QDateTime &taken, qint64 pid, const QString &host)
{
    return {original, taken, pid, host};
}

} // namespace

class TestRecoveryStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesAreListedNewestFirst();
    void offeredOnlyWhenLeftBehindAndNewer_data();
    void offeredOnlyWhenLeftBehindAndNewer();
    void textDocumentCopyKeepsItsKind();
    void damagedNoteIsListedNotLost();
    void keepingAsideNeverOverwrites();
    void noteValuesSurviveLineBreaks();
    void killDuringWriteKeepsWholeCopy();
    void writeUntilKilled();
};

// Copies come newest first: the copy from noteForThisProgram, taken now, comes before "oud", taken
// a minute earlier, and it is the one of size 2.
void TestRecoveryStore::copiesAreListedNewestFirst()
{
    QTemporaryDir folder;
    const RecoveryStore store(folder.filePath(QStringLiteral("herstel")));
    const QString guide = folder.filePath(QStringLiteral("les.lsr"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QString error;
    QVERIFY(store.write(store.copyPathFor(QStringLiteral("oud")), noteOf(guide, now.addSecs(-60), 1, {}), "A", &error));
    QVERIFY2(store.write(store.copyPathFor(guide), noteForThisProgram(guide), "BB", &error), qPrintable(error));

    const QList<RecoveryCopy> copies = store.copies();
    QCOMPARE(copies.size(), 2);
    QCOMPARE(copies.at(0).size, 2);
    QCOMPARE(copies.at(0).note.originalPath, guide);
    QCOMPARE(copies.at(0).note.processId, QCoreApplication::applicationPid());
    // The writer of the newest copy is this test itself, so it is running and the copy is not
    // offered.
    QVERIFY(copies.at(0).writerRunning());
    QVERIFY(!copies.at(0).isOffered());
    QCOMPARE(readFileBytes(store.newestFor(guide)->copyPath), QByteArray("BB"));
    QVERIFY(!store.newestFor(folder.filePath(QStringLiteral("ander.lsr"))));
    // The folder holds other people's work: only its owner may look.
    QCOMPARE(QFile::permissions(store.folder()) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

    // Removing the newest copy leaves only the one for "oud".
    RecoveryStore::remove(copies.at(0).copyPath);
    QCOMPARE(store.copies().size(), 1);
}

void TestRecoveryStore::offeredOnlyWhenLeftBehindAndNewer_data()
{
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("secondsAfterFile"); // when the copy was taken, relative to the file's last change
    QTest::addColumn<bool>("guideExists");
    QTest::addColumn<bool>("offered");

    const qint64 self = QCoreApplication::applicationPid();
    const QString here = QSysInfo::machineHostName();
    // A gone writer on this host with a copy 30 seconds after the file's last change is offered;
    // 30 seconds before means the file was saved after the copy.
    QTest::newRow("crashed, newer than the file") << goneProcess << here << 30 << true << true;
    QTest::newRow("crashed, older than the file") << goneProcess << here << -30 << true << false;
    // With no guide file the copy is offered even though its time is earlier than the reference
    // time.
    QTest::newRow("crashed, guide gone since") << goneProcess << here << -30 << false << true;
    QTest::newRow("writer still running") << self << here << 30 << true << false;
    QTest::newRow("written on another computer") << goneProcess << QStringLiteral("elders") << 30 << true << false;
}

void TestRecoveryStore::offeredOnlyWhenLeftBehindAndNewer()
{
    QFETCH(qint64, pid);
    QFETCH(QString, host);
    QFETCH(int, secondsAfterFile);
    QFETCH(bool, guideExists);
    QFETCH(bool, offered);

    QTemporaryDir folder;
    const QString guide = folder.filePath(QStringLiteral("les.lsr"));
    if (guideExists)
        QVERIFY(writeFileBytes(guide, "gids"));
    // Without a guide file the current time is the reference, so -30 gives a copy taken half a
    // minute ago.
    const QDateTime fileTime = guideExists ? QFileInfo(guide).lastModified() : QDateTime::currentDateTimeUtc();
    const RecoveryStore store(folder.filePath(QStringLiteral("herstel")));
    QString error;
    QVERIFY(store.write(store.copyPathFor(guide), noteOf(guide, fileTime.addSecs(secondsAfterFile), pid, host), "x",
                        &error));
    QCOMPARE(store.copies().value(0).isOffered(), offered);
}

// A copy of a text document is told apart from a guide's, by its note and by its name, and lives and goes
// with its note like a guide's copy.
void TestRecoveryStore::textDocumentCopyKeepsItsKind()
{
    QTemporaryDir folder;
    const RecoveryStore store(folder.path());
    const QString document = folder.filePath(QStringLiteral("opdracht.rvf"));
    const QString guide = folder.filePath(QStringLiteral("les.lsr"));
    QString error;
    // The second arguments to copyPathFor and noteForThisProgram mark the copy as a text document,
    // which gives it an .rvf name and sets textDocument in its note.
    QVERIFY2(store.write(store.copyPathFor(document, true), noteForThisProgram(document, true), "tekst", &error),
             qPrintable(error));
    QVERIFY(store.write(store.copyPathFor(guide), noteForThisProgram(guide), "gids", &error));

    const std::optional<RecoveryCopy> text = store.newestFor(document);
    QVERIFY(text);
    QVERIFY(text->noteReadable);
    QVERIFY(text->note.textDocument);
    QVERIFY(text->copyPath.endsWith(QStringLiteral(".rvf")));
    QCOMPARE(readFileBytes(text->copyPath), QByteArray("tekst"));
    QVERIFY(!store.newestFor(guide)->note.textDocument);

    RecoveryStore::remove(text->copyPath);
    QCOMPARE(store.copies().size(), 1);
    // Two files remain, the guide copy and its note, so removing the text copy also removed its
    // note.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 2);
}

void TestRecoveryStore::damagedNoteIsListedNotLost()
{
    QTemporaryDir folder;
    const RecoveryStore store(folder.path());
    // A copy path for a guide ends in .lsr, and its note has the same name ending in .note, which
    // the replace relies on.
    const QString copyPath = store.copyPathFor(QStringLiteral("x"));
    QVERIFY(writeFileBytes(copyPath, "kopie"));
    QString notePath = copyPath;
    notePath.replace(QStringLiteral(".lsr"), QStringLiteral(".note"));
    // Bytes that the note reader cannot parse, so the note counts as unreadable.
    QVERIFY(writeFileBytes(notePath, "\xff\xfe rommel"));

    const QList<RecoveryCopy> copies = store.copies();
    QCOMPARE(copies.size(), 1);
    QVERIFY(!copies.at(0).noteReadable);
    QVERIFY(copies.at(0).isOffered()); // so that it is reported
}

void TestRecoveryStore::keepingAsideNeverOverwrites()
{
    QTemporaryDir folder;
    const RecoveryStore store(folder.path());
    QString error;
    // Both rounds write to the same copy path for x, and keepAside moves each copy into apart
    // under its own name, so both contents survive.
    for (const char *content : {"eerste", "tweede"}) {
        QVERIFY(store.write(store.copyPathFor(QStringLiteral("x")), noteForThisProgram({}), content, &error));
        QVERIFY2(store.keepAside(store.copies().at(0), &error), qPrintable(error));
    }
    QVERIFY(store.copies().isEmpty());
    const QDir aside(folder.filePath(QStringLiteral("apart")));
    QStringList kept;
    for (const QString &name : aside.entryList({QStringLiteral("*.lsr")}, QDir::Files))
        kept << QString::fromUtf8(readFileBytes(aside.filePath(name)));
    kept.sort();
    QCOMPARE(kept, (QStringList{QStringLiteral("eerste"), QStringLiteral("tweede")}));
    QCOMPARE(aside.entryList({QStringLiteral("*.note")}, QDir::Files).size(), 2);
}

void TestRecoveryStore::noteValuesSurviveLineBreaks()
{
    QTemporaryDir folder;
    // The value holds a backslash, a line break, an equals sign and a literal backslash-n, which
    // must all come back unchanged; the empty value must come back too.
    const NoteFields fields{{QStringLiteral("original"), QStringLiteral("/a\\b\nc=d\\n.lsr")},
                            {QStringLiteral("leeg"), QString()}};
    QString error;
    QVERIFY(writeNote(folder.filePath(QStringLiteral("n")), fields, &error));
    QCOMPARE(readNote(folder.filePath(QStringLiteral("n"))), fields);
}

// A child process writes copies of two sizes in turn until it is killed at a random moment; whatever
// moment that was, the copy there is one of the two whole, with a note that reads.
void TestRecoveryStore::killDuringWriteKeepsWholeCopy()
{
    QTemporaryDir folder;
    // The 8 MiB copy takes long enough to write that a kill can land in the middle of writing it.
    const QByteArray small(1000, 's'), large(8 * 1024 * 1024, 'L');
    for (int kill = 0; kill < 5; ++kill) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variable tells the child where to write, and it makes writeUntilKilled run instead
        // of skipping.
        environment.insert(QStringLiteral("LESLOPER_RECOVERY_CHILD"), folder.path());
        child.setProcessEnvironment(environment);
        // The child is this same test binary, running only the writeUntilKilled slot.
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("writeUntilKilled")});
        QVERIFY(child.waitForStarted());
        // Waits up to 20 seconds for the first copy, so the kill comes only after something was
        // written.
        QTRY_VERIFY_WITH_TIMEOUT(!RecoveryStore(folder.path()).copies().isEmpty(), 20000);
        // A random wait from 10 to 199 ms puts each kill at a different point of the writing.
        QTest::qWait(QRandomGenerator::global()->bounded(10, 200));
        child.kill();
        QVERIFY(child.waitForFinished());

        const QList<RecoveryCopy> copies = RecoveryStore(folder.path()).copies();
        QVERIFY(!copies.isEmpty());
        for (const RecoveryCopy &copy : copies) {
            QVERIFY(copy.noteReadable);
            const QByteArray bytes = readFileBytes(copy.copyPath);
            // A copy must equal one of the two contents exactly; a part-written copy fails and
            // shows its size.
            QVERIFY2(bytes == small || bytes == large, qPrintable(QString::number(bytes.size())));
        }
    }
}

void TestRecoveryStore::writeUntilKilled()
{
    const QString folder = qEnvironmentVariable("LESLOPER_RECOVERY_CHILD");
    if (folder.isEmpty())
        QSKIP("runs as the child of killDuringWriteKeepsWholeCopy");
    const RecoveryStore store(folder);
    const QByteArray small(1000, 's'), large(8 * 1024 * 1024, 'L');
    QString error;
    // The rounds alternate small and large copies under one copy path, so each write replaces the
    // last one; the loop ends only when the parent kills the process.
    for (int round = 0;; ++round)
        QVERIFY(store.write(store.copyPathFor(QStringLiteral("x")), noteForThisProgram({}), round % 2 ? large : small,
                            &error));
}

LESLOPER_TEST_GUILESS_MAIN(TestRecoveryStore)
#include "tst_recoverystore.moc"
