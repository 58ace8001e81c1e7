/*
 * Tests tbestand::fromFile, which turns a path into a file reference relative to a guide's
 * location. An existing file must yield its name, its folder relative to the guide's folder with a
 * trailing slash, its byte size and its modification time. A missing file, a directory or an
 * unreadable file must yield no reference and an error message that contains the path.
 */
#include "document/datetimevalue.h"
#include "document/tbestand.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

class TestTbestand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void referenceOfExistingFile_data();
    void referenceOfExistingFile();
    void missingOrUnreadableFileGivesMessage_data();
    void missingOrUnreadableFileGivesMessage();
};

void TestTbestand::referenceOfExistingFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("folder");

    // The guide lives at gids/guide.lsr, so a file beside it has an empty folder, and data/x.txs
    // is reached as ../data/.
    QTest::newRow("beside the guide") << QStringLiteral("gids/x.txs") << QString();
    QTest::newRow("subfolder") << QStringLiteral("gids/sub/x.txs") << QStringLiteral("sub/");
    QTest::newRow("outside the guide's folder") << QStringLiteral("data/x.txs") << QStringLiteral("../data/");
}

void TestTbestand::referenceOfExistingFile()
{
    QFETCH(QString, file);
    QFETCH(QString, folder);
    QTemporaryDir dir;
    const QString full = dir.filePath(file);
    // Creates any missing parent folders, then a 5-byte file, which refSize must report.
    QVERIFY(QDir().mkpath(QFileInfo(full).path()));
    QFile created(full);
    QVERIFY(created.open(QIODevice::WriteOnly));
    created.write("12345");
    created.close();

    QString error;
    const auto reference = tbestand::fromFile(full, dir.filePath(QStringLiteral("gids/guide.lsr")), &error);
    QVERIFY2(reference, qPrintable(error));
    QCOMPARE(reference->refName, QStringLiteral("x.txs"));
    QCOMPARE(reference->refFolder, folder);
    QCOMPARE(reference->refSize, 5);
    // The stored date is converted back with fromDateTimeValue and compared in whole seconds with
    // the file's modification time.
    QCOMPARE(fromDateTimeValue(reference->refDate).toSecsSinceEpoch(),
             QFileInfo(full).lastModified().toSecsSinceEpoch());
}

void TestTbestand::missingOrUnreadableFileGivesMessage_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("makeUnreadable");

    QTest::newRow("missing") << QStringLiteral("weg.txs") << false;
    // "." names the temporary folder itself, which is a directory and not a file.
    QTest::newRow("folder") << QStringLiteral(".") << false;
    QTest::newRow("unreadable") << QStringLiteral("geheim.txs") << true;
}

void TestTbestand::missingOrUnreadableFileGivesMessage()
{
    QFETCH(QString, name);
    QFETCH(bool, makeUnreadable);
    QTemporaryDir dir;
    const QString full = dir.filePath(name);
    if (makeUnreadable) {
        QFile created(full);
        QVERIFY(created.open(QIODevice::WriteOnly));
        created.close();
        // Leaves only owner write permission; if the file can still be opened for reading, as with
        // elevated rights, the case cannot be tested and is skipped.
        QVERIFY(created.setPermissions(QFileDevice::WriteOwner));
        if (QFile(full).open(QIODevice::ReadOnly))
            QSKIP("running with rights that read any file");
    }
    QString error;
    QVERIFY(!tbestand::fromFile(full, dir.filePath(QStringLiteral("guide.lsr")), &error));
    // The message must name the full path.
    QVERIFY2(error.contains(full), qPrintable(error));
}

LESLOPER_TEST_GUILESS_MAIN(TestTbestand)
#include "tst_tbestand.moc"
