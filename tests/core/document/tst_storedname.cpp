/*
 * Checks how a name stored in a guide is found on disk. resolveStoredName returns the full path of
 * an existing file or an empty string, while expandFileName returns a full path even for a file
 * that does not exist. Relative names start from the guide folder Gids, in any letter case, and
 * drive letters are looked up through the Wine prefix's dosdevices links.
 */
#include "document/storedname.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

// A guide folder "Gids" beside a folder "Data", as a guide made on Windows would name them in any case, and
// a Wine prefix "wine" whose C: holds a program and whose D: is mapped to "Data".
class TestStoredName : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void resolve_data();
    void resolve();
    void expandKeepsMissingNamesAsFullPaths_data();
    void expandKeepsMissingNamesAsFullPaths();

private:
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
    QString guideFolder() const { return path(QStringLiteral("Gids/")); }

    QTemporaryDir m_dir;
};

void TestStoredName::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Gids/Week 1")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Data")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("wine/drive_c/Program Files/Tellix")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("wine/dosdevices")));
    // c: is a relative link into drive_c and d: an absolute link to Data, so both kinds of link
    // must be followed; secret.txt lies in the prefix outside any drive.
    QVERIFY(QFile::link(QStringLiteral("../drive_c"), path(QStringLiteral("wine/dosdevices/c:"))));
    QVERIFY(QFile::link(path(QStringLiteral("Data")), path(QStringLiteral("wine/dosdevices/d:"))));
    qputenv("WINEPREFIX", QFile::encodeName(path(QStringLiteral("wine"))));
    // Gids holds both exact.txs and EXACT.txs, so a name matching one of them exactly must not
    // land on the other.
    for (const char *file : {"Gids/Week 1/Opgave1.txs", "Data/tekst.rvf", "Gids/exact.txs", "Gids/EXACT.txs",
                             "wine/drive_c/Program Files/Tellix/TELLIX.EXE", "wine/secret.txt"}) {
        QFile created(path(QLatin1String(file)));
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
}

void TestStoredName::resolve_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // relative to the temporary folder; empty: missing

    QTest::newRow("relative, backslashes")
        << QStringLiteral("Week 1\\Opgave1.txs") << QStringLiteral("Gids/Week 1/Opgave1.txs");
    QTest::newRow("other case, folder and file")
        << QStringLiteral("WEEK 1\\opgave1.TXS") << QStringLiteral("Gids/Week 1/Opgave1.txs");
    QTest::newRow("parent folder") << QStringLiteral("..\\data\\Tekst.rvf") << QStringLiteral("Data/tekst.rvf");
    QTest::newRow("exact case wins") << QStringLiteral("EXACT.txs") << QStringLiteral("Gids/EXACT.txs");
    QTest::newRow("missing") << QStringLiteral("Week 1\\Opgave2.txs") << QString();
    // A drive-letter name is looked up only on that drive in the Wine prefix, so it is missing
    // even though Gids/exact.txs exists beside the guide folder.
    QTest::newRow("drive letter, not in Wine's C:") << QStringLiteral("C:\\Gids\\exact.txs") << QString();
    QTest::newRow("drive C: in the Wine prefix")
        << QStringLiteral("C:\\PROGRAM FILES\\tellix\\Tellix.exe")
        << QStringLiteral("wine/dosdevices/c:/Program Files/Tellix/TELLIX.EXE");
    QTest::newRow("drive D: through its link")
        << QStringLiteral("d:\\TEKST.rvf") << QStringLiteral("wine/dosdevices/d:/tekst.rvf");
    QTest::newRow("drive that Wine does not have") << QStringLiteral("E:\\tekst.rvf") << QString();
    QTest::newRow("parent folders stop at the drive") << QStringLiteral("C:\\..\\..\\secret.txt") << QString();
    QTest::newRow("network name") << QStringLiteral("\\\\server\\share\\exact.txs") << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestStoredName::resolve()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QCOMPARE(resolveStoredName(stored, guideFolder()), expected.isEmpty() ? QString() : path(expected));
}

void TestStoredName::expandKeepsMissingNamesAsFullPaths_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("existing in other case")
        << QStringLiteral("week 1\\OPGAVE1.txs") << QStringLiteral("@Gids/Week 1/Opgave1.txs");
    // A missing name has its folder steps worked out, sub\.. cancelling out, and becomes a full
    // path under the guide folder.
    QTest::newRow("missing") << QStringLiteral("sub\\..\\nieuw.txs") << QStringLiteral("@Gids/nieuw.txs");
    QTest::newRow("absolute, missing") << QStringLiteral("/nowhere/x.txs") << QStringLiteral("/nowhere/x.txs");
    // Going up past / stops at the root, so both this relative name and /../../ end at
    // /nowhere/x.txs.
    QTest::newRow("above the root") << QStringLiteral("..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\..\\nowhere\\x.txs")
                                    << QStringLiteral("/nowhere/x.txs");
    QTest::newRow("absolute, above the root")
        << QStringLiteral("/../../nowhere/x.txs") << QStringLiteral("/nowhere/x.txs");
    // A missing name with a drive letter is kept as written.
    QTest::newRow("windows-only") << QStringLiteral("C:\\Gids\\x.txs") << QStringLiteral("C:\\Gids\\x.txs");
    QTest::newRow("empty") << QString() << QString();
}

void TestStoredName::expandKeepsMissingNamesAsFullPaths()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // An expected value starting with "@" is completed with the temporary folder, which exists
    // only at run time.
    if (expected.startsWith(QLatin1Char('@')))
        expected = path(expected.mid(1));
    QCOMPARE(expandFileName(name, guideFolder()), expected);
}

LESLOPER_TEST_GUILESS_MAIN(TestStoredName)
#include "tst_storedname.moc"
