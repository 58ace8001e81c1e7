/*
 * Checks which file-system types count as fixed drives, and that the roots fixedDrives() returns
 * are real folders outside /proc and /sys with none listed twice. The data pair feeds each type
 * name and its expected verdict to isFixedFileSystemType. The second test runs against the mounts
 * of the machine it runs on.
 */
#include "platform/drives.h"
#include "util/testmain.h"

#include <QFileInfo>
#include <QTest>

using namespace Lesloper;

class TestDrives : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileSystemTypes_data();
    void fileSystemTypes();
    void drivesAreSearchableFolders();
};

void TestDrives::fileSystemTypes_data()
{
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<bool>("fixed");

    QTest::newRow("ext4") << QByteArray("ext4") << true;
    QTest::newRow("container root") << QByteArray("overlay") << true;
    QTest::newRow("usb stick") << QByteArray("vfat") << true;
    QTest::newRow("proc") << QByteArray("proc") << false;
    QTest::newRow("memory") << QByteArray("tmpfs") << false;
    QTest::newRow("network") << QByteArray("nfs4") << false;
    QTest::newRow("windows share") << QByteArray("cifs") << false;
    QTest::newRow("ssh") << QByteArray("fuse.sshfs") << false;
}

void TestDrives::fileSystemTypes()
{
    QFETCH(QByteArray, type);
    QFETCH(bool, fixed);
    QCOMPARE(isFixedFileSystemType(type), fixed);
}

void TestDrives::drivesAreSearchableFolders()
{
    const QStringList drives = fixedDrives();
    for (const QString &root : drives) {
        QVERIFY2(QFileInfo(root).isDir(), qPrintable(root));
        QVERIFY2(!root.startsWith(QLatin1String("/proc")) && !root.startsWith(QLatin1String("/sys")), qPrintable(root));
    }
    // Building a set from the list and comparing sizes catches duplicates: three roots with one
    // repeated give a set of two, and the comparison fails.
    QCOMPARE(drives.count(), QSet<QString>(drives.begin(), drives.end()).size());
}

LESLOPER_TEST_GUILESS_MAIN(TestDrives)
#include "tst_drives.moc"
