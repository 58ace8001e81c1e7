/*
 * Tests the tool's recover command on copies that the test writes straight into the recovery
 * folder through RecoveryStore. initTestCase moves the state folder into a temporary one, and init
 * empties the recovery folder, so each test sees only its own copies. writeCopy rewrites each
 * copy's path to carry the process id from its note, so a copy can look as if another process left
 * it. Each test then runs the tool with --list, or with a guide and an output file. It checks the
 * output, the exit status and the output file.
 */
#include "document/guidefile.h"
#include "document/guidewriter.h"
#include "recovery/recoverystore.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

namespace {

// Process id put in notes of copies made by another process; the list shows 0 in the fourth field
// for such a copy, against 1 for this program's own.
constexpr qint64 goneProcess = 0x7ffffff0;

QByteArray guideBytes(const QString &title)
{
    auto guide = defaultNewGuide();
    guide->line1Text = title;
    // A fully written guide whose first line text tells the copies apart.
    return writtenGuide(*guide);
}

} // namespace

// lesloper-tool recover: the recovery copies in the user's state folder, without the window.
class TestRecoverCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void listShowsEveryCopy();
    void newestCopyIsWritten();
    void missingOrDamagedCopyWritesNothing_data();
    void missingOrDamagedCopyWritesNothing();
    void wrongArgumentsShowUsage();

private:
    void writeCopy(const QString &identity, const RecoveryNote &note, const QByteArray &bytes);

    QTemporaryDir m_state;
    QTemporaryDir m_guides;
};

void TestRecoverCommand::initTestCase()
{
    // Set before any copy is written or the tool is started, so both work in the temporary state
    // folder.
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
}

void TestRecoverCommand::init()
{
    // Drops the previous test's copies; the exact line count and the choice of newest copy depend
    // on it.
    QDir(recoveryFolder()).removeRecursively();
}

void TestRecoverCommand::writeCopy(const QString &identity, const RecoveryNote &note, const QByteArray &bytes)
{
    const RecoveryStore store;
    QString copyPath = store.copyPathFor(identity);
    // The path from copyPathFor holds this program's pid; putting note.processId in its place
    // makes the copy look written by that process.
    copyPath.replace(QString::number(QCoreApplication::applicationPid()), QString::number(note.processId));
    QString error;
    QVERIFY2(store.write(copyPath, note, bytes, &error), qPrintable(error));
}

void TestRecoverCommand::listShowsEveryCopy()
{
    const QString guide = m_guides.filePath(QStringLiteral("les.lsr"));
    const QDateTime taken(QDate(2026, 12, 13), QTime(9, 5, 30));
    writeCopy(guide, {guide, taken, goneProcess, QSysInfo::machineHostName()}, guideBytes(QStringLiteral("a")));
    // A 3-byte copy of a guide never saved, noted as made by this running program.
    writeCopy(QStringLiteral("nieuw"), noteForThisProgram({}), "abc");

    const ToolRun run = runTool({QStringLiteral("recover"), QStringLiteral("--list")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // Newest first: this program's copy of a guide never saved, its writer running.
    const QStringList own = lines.at(0).split(QLatin1Char('\t'));
    // The first field, the guide's path, is empty for a guide that was never saved.
    QCOMPARE(own.mid(0, 1), QStringList{QString()});
    QCOMPARE(own.mid(2, 2), (QStringList{QStringLiteral("3"), QStringLiteral("1")}));
    const QStringList left = lines.at(1).split(QLatin1Char('\t'));
    QCOMPARE(left.mid(0, 2), (QStringList{guide, QStringLiteral("2026-12-13 09:05:30")}));
    QCOMPARE(left.at(2), QString::number(guideBytes(QStringLiteral("a")).size()));
    QCOMPARE(left.at(3), QStringLiteral("0"));
    // The fifth field is the copy's own path inside the recovery folder.
    QVERIFY(left.at(4).startsWith(recoveryFolder() + QLatin1Char('/')));
}

void TestRecoverCommand::newestCopyIsWritten()
{
    const QString guide = m_guides.filePath(QStringLiteral("les.lsr"));
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString here = QSysInfo::machineHostName();
    // Two copies of one guide under different identities: the one taken 60 seconds ago must win
    // over the one taken 120 seconds ago. The copy of ander.lsr, though newest of all, must not be
    // used.
    writeCopy(guide + QStringLiteral("1"), {guide, now.addSecs(-120), goneProcess, here},
              guideBytes(QStringLiteral("oud")));
    writeCopy(guide, {guide, now.addSecs(-60), goneProcess - 1, here}, guideBytes(QStringLiteral("nieuw")));
    writeCopy(QStringLiteral("ander"), {m_guides.filePath(QStringLiteral("ander.lsr")), now, goneProcess, here},
              guideBytes(QStringLiteral("ander")));

    const QString out = m_guides.filePath(QStringLiteral("terug.lsr"));
    const ToolRun run = runTool({QStringLiteral("recover"), guide, out});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(readFileBytes(out), guideBytes(QStringLiteral("nieuw")));
}

void TestRecoverCommand::missingOrDamagedCopyWritesNothing_data()
{
    QTest::addColumn<QByteArray>("copy"); // empty: no copy at all
    QTest::addColumn<QString>("message");
    QTest::newRow("no copy") << QByteArray() << QStringLiteral("Er is geen herstelkopie van");
    // A damaged copy gives an error naming the copy's path in the recovery folder.
    QTest::newRow("damaged copy") << QByteArray("\x26\x00\x00\x00 kapot", 10) << QStringLiteral("/Lesloper/herstel/");
}

void TestRecoverCommand::missingOrDamagedCopyWritesNothing()
{
    QFETCH(QByteArray, copy);
    QFETCH(QString, message);
    const QString guide = m_guides.filePath(QStringLiteral("les.lsr"));
    if (!copy.isEmpty())
        writeCopy(guide, {guide, QDateTime::currentDateTimeUtc(), goneProcess, QSysInfo::machineHostName()}, copy);
    const QString out = m_guides.filePath(QStringLiteral("terug.lsr"));
    // Filled in beforehand so the test can see that a failed recover leaves the output file
    // untouched.
    QVERIFY(writeFileBytes(out, "ongewijzigd"));
    const ToolRun run = runTool({QStringLiteral("recover"), guide, out});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(readFileBytes(out), QByteArray("ongewijzigd"));
}

void TestRecoverCommand::wrongArgumentsShowUsage()
{
    // No arguments, an unknown option and three names must each give usage with exit status 2.
    for (const QStringList &arguments : {QStringList{}, QStringList{QStringLiteral("--lijst")},
                                         QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}}) {
        const ToolRun run = runTool(QStringList{QStringLiteral("recover")} + arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.err.contains(QStringLiteral("usage: lesloper-tool recover --list | GUIDE OUT")));
    }
}

LESLOPER_TEST_GUILESS_MAIN(TestRecoverCommand)
#include "tst_recovercommand.moc"
