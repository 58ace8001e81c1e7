/*
 * Checks writeFileAtomically in three cases. A second write replaces a longer file completely. A
 * writer that reports failure leaves the earlier content and no stray files. A path in a missing
 * folder fails with a message naming that folder.
 */
#include "document/atomicsave.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

class TestAtomicSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesContent();
    void failedWriteKeepsOldFile();
    void missingFolder();

private:
    QTemporaryDir m_dir;
};

void TestAtomicSave::replacesContent()
{
    const QString path = m_dir.filePath(QStringLiteral("a.lsr"));
    QString error;
    QVERIFY(writeFileAtomically(path, QByteArray("oud en langer"), &error));
    QVERIFY(writeFileAtomically(path, QByteArray("nieuw"), &error));
    QCOMPARE(readFileBytes(path), QByteArray("nieuw"));
    QVERIFY(error.isEmpty());
}

void TestAtomicSave::failedWriteKeepsOldFile()
{
    // This test uses a directory of its own, so the file listing below sees only this test's
    // files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.lsr"));
    QString error;
    QVERIFY(writeFileAtomically(path, QByteArray("goed"), &error));
    const bool saved = writeFileAtomically(
        path,
        [](QIODevice &device) {
            device.write("half geschreven");
            return false;
        },
        &error);
    QVERIFY(!saved);
    QCOMPARE(readFileBytes(path), QByteArray("goed"));
    QVERIFY(error.startsWith(QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen").arg(path)));
    // Only the target file remains, so whatever the failed save wrote elsewhere was removed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(QStringLiteral("b.lsr")));
}

void TestAtomicSave::missingFolder()
{
    const QString path = m_dir.filePath(QStringLiteral("nergens/c.lsr"));
    QString error;
    QVERIFY(!writeFileAtomically(path, QByteArray("x"), &error));
    QVERIFY(
        error.startsWith(QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen. De map \"%2\" bestaat niet.\n(")
                             .arg(path, m_dir.filePath(QStringLiteral("nergens")))));
}

LESLOPER_TEST_GUILESS_MAIN(TestAtomicSave)
#include "tst_atomicsave.moc"
