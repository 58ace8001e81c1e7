#include "document/atomicsave.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

class tst_AtomicSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void replacesContent();
    void failedWriteKeepsOldFile();
    void missingFolder();

private:
    QByteArray contentOf(const QString &path);
    QTemporaryDir m_dir;
};

QByteArray tst_AtomicSave::contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void tst_AtomicSave::replacesContent()
{
    const QString path = m_dir.filePath(QStringLiteral("a.lsr"));
    QString error;
    QVERIFY(writeFileAtomically(path, QByteArray("oud en langer"), &error));
    QVERIFY(writeFileAtomically(path, QByteArray("nieuw"), &error));
    QCOMPARE(contentOf(path), QByteArray("nieuw"));
    QVERIFY(error.isEmpty());
}

void tst_AtomicSave::failedWriteKeepsOldFile()
{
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
    QCOMPARE(contentOf(path), QByteArray("goed"));
    QVERIFY(error.startsWith(QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen").arg(path)));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList(QStringLiteral("b.lsr")));
}

void tst_AtomicSave::missingFolder()
{
    const QString path = m_dir.filePath(QStringLiteral("nergens/c.lsr"));
    QString error;
    QVERIFY(!writeFileAtomically(path, QByteArray("x"), &error));
    QVERIFY(
        error.startsWith(QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen. De map \"%2\" bestaat niet.\n(")
                             .arg(path, m_dir.filePath(QStringLiteral("nergens")))));
}

QTEST_GUILESS_MAIN(tst_AtomicSave)
#include "tst_atomicsave.moc"
