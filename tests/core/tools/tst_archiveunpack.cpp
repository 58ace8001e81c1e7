/*
 * Tests the archive unpacker against a prepared folder: init fills m_dir with gids.lsr, sub/a.txt
 * and a link named buiten that leads into m_outside. Each test writes a zip into m_archives with
 * writeTestArchive, then unpacks or stages it into m_dir. Results are judged by folderSnapshot
 * maps of relative paths to contents, taken before and after, so a refused archive must leave
 * every file, folder and link as found. m_outside must stay empty, which shows that nothing was
 * written through the link.
 */
#include "tools/archivecheck.h"
#include "tools/archiveunpack.h"
#include "util/archivebuilder.h"
#include "util/foldersnapshot.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Unpacking an archive from outside: the names it may hold, a good archive over existing files, and hostile
// or damaged archives that must leave the folder exactly as it was.
class TestArchiveUnpack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void safeNames_data();
    void safeNames();
    void unpacksOverExistingFiles();
    void refusedArchiveChangesNothing_data();
    void refusedArchiveChangesNothing();
    void limitsAreKept();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Target folder of every unpack, shared by all tests for the life of the test object.
    QTemporaryDir m_dir;
    // Holds the zips outside the target, so the archive itself never shows up in a snapshot of
    // m_dir.
    QTemporaryDir m_archives;
    // Where the buiten link leads; any file appearing here was written through the link.
    QTemporaryDir m_outside;
};

// QtTest calls init before every test function and every data row, but the temporary folders
// outlive it, so files added by an earlier test stay; init writes the two files back to their old
// contents.
void TestArchiveUnpack::init()
{
    QVERIFY(m_dir.isValid() && m_archives.isValid() && m_outside.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(u"sub"_s));
    QVERIFY(writeFileBytes(path(u"gids.lsr"_s), "oude gids"));
    QVERIFY(writeFileBytes(path(u"sub/a.txt"_s), "oude a"));
    // A folder link that leads out of the folder: nothing may be written through it.
    QFile::link(m_outside.path(), path(u"buiten"_s));
}

void TestArchiveUnpack::safeNames_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("unpacked"); // empty: refused

    QTest::newRow("plain") << u"gids.lsr"_s << u"gids.lsr"_s;
    QTest::newRow("backslashes are folders") << u"sub\\a.txt"_s << u"sub/a.txt"_s;
    // Both the leading "." and the empty segment between the two slashes are dropped, leaving
    // sub/a.txt.
    QTest::newRow("dot and empty segments dropped") << u"./sub//a.txt"_s << u"sub/a.txt"_s;
    QTest::newRow("folder entry") << u"sub/"_s << u"sub"_s;
    // Neither "a..b" nor "..c" is a segment that is exactly "..", so both pass unchanged.
    QTest::newRow("dots inside a name are a name") << u"a..b/..c"_s << u"a..b/..c"_s;
    // One step down into sub and two steps up end one level above the root, so the name is
    // refused.
    QTest::newRow("climbing") << u"sub/../../x"_s << QString();
    QTest::newRow("climbing with backslashes") << u"..\\x"_s << QString();
    QTest::newRow("absolute") << u"/etc/passwd"_s << QString();
    QTest::newRow("absolute with a backslash") << u"\\etc\\passwd"_s << QString();
    QTest::newRow("drive letter") << u"C:\\x.txt"_s << QString();
    QTest::newRow("drive letter without separator") << u"c:x.txt"_s << QString();
    // Once "." and the empty segment after the slash are dropped, no segment is left.
    QTest::newRow("nothing left") << u"./"_s << QString();
}

void TestArchiveUnpack::safeNames()
{
    QFETCH(QString, stored);
    QFETCH(QString, unpacked);
    // value_or turns a refused name (no value) into an empty string, which is how the data column
    // marks refusal.
    QCOMPARE(safeEntryName(stored).value_or(QString()), unpacked);
}

void TestArchiveUnpack::unpacksOverExistingFiles()
{
    const QString archive = m_archives.filePath(u"gids.zip"_s);
    // The upper-case names and the backslash must land on the existing gids.lsr and sub/a.txt: the
    // expected map has no GIDS.LSR or SUB key. S_IFDIR | 0755 marks the "nieuw/" entry as a
    // folder.
    QVERIFY(writeTestArchive(archive, {{u"GIDS.LSR"_s, "nieuwe gids"},
                                       {u"SUB\\A.TXT"_s, "nieuwe a", true},
                                       {u"nieuw/"_s, {}, false, S_IFDIR | 0755},
                                       {u"nieuw/b.txt"_s, QByteArray(100000, 'b')}}));
    const ArchiveResult unpacked = unpackArchive(archive, m_dir.path());
    QVERIFY2(unpacked.ok(), qPrintable(unpacked.error));
    // Folders, and the buiten link, appear in a snapshot as "<folder>" instead of contents.
    auto expected = QMap<QString, QByteArray>{
        {u"gids.lsr"_s, "nieuwe gids"}, {u"buiten"_s, "<folder>"}, {u"sub"_s, "<folder>"},
        {u"sub/a.txt"_s, "nieuwe a"},   {u"nieuw"_s, "<folder>"},  {u"nieuw/b.txt"_s, QByteArray(100000, 'b')}};
    QCOMPARE(folderSnapshot(m_dir.path()), expected);
}

void TestArchiveUnpack::refusedArchiveChangesNothing_data()
{
    QTest::addColumn<QList<TestArchiveEntry>>("entries");
    QTest::addColumn<QString>("reason");

    const TestArchiveEntry good{u"gids.lsr"_s, "nieuwe gids"};
    // Each row puts a good entry before a hostile one, and the good gids.lsr must not be written
    // either, so the whole archive has to be refused before any entry is put in place.
    QTest::newRow("zip slip") << QList<TestArchiveEntry>{good, {u"../buiten.txt"_s, "x"}} << u"../buiten.txt"_s;
    QTest::newRow("zip slip with backslashes")
        << QList<TestArchiveEntry>{good, {u"sub\\..\\..\\buiten.txt"_s, "x"}} << u"buiten.txt"_s;
    QTest::newRow("absolute name") << QList<TestArchiveEntry>{good, {u"/tmp/buiten.txt"_s, "x"}} << u"/tmp/"_s;
    QTest::newRow("drive letter") << QList<TestArchiveEntry>{good, {u"C:/buiten.txt"_s, "x"}} << u"C:/"_s;
    // S_IFLNK in the entry's mode makes it a link whose target is the stored data, placed over the
    // existing sub/a.txt.
    QTest::newRow("link") << QList<TestArchiveEntry>{good, {u"sub/a.txt"_s, "/etc/passwd", true, S_IFLNK | 0777}}
                          << u"koppeling"_s;
    // 20 << 20 is 20 MiB of zero bytes, far more than the 1 MiB of zeros that limitsAreKept shows
    // is accepted.
    QTest::newRow("bomb") << QList<TestArchiveEntry>{good, {u"bom.txt"_s, QByteArray(20 << 20, '\0')}} << u"zip-bom"_s;
    // After backslashes become folders, both entries name SUB/a.txt.
    QTest::newRow("one name twice") << QList<TestArchiveEntry>{good, {u"SUB/a.txt"_s, "x"}, {u"SUB\\a.txt"_s, "y"}}
                                    << u"meer dan eens"_s;
    QTest::newRow("a file where a folder is")
        << QList<TestArchiveEntry>{good, {u"sub"_s, "geen map"}} << u"in de weg"_s;
    QTest::newRow("a folder where a file is")
        << QList<TestArchiveEntry>{good, {u"sub/a.txt/b.txt"_s, "x"}} << u"in de weg"_s;
    QTest::newRow("one file twice in another letter case")
        << QList<TestArchiveEntry>{good, {u"sub/a.txt"_s, "x"}, {u"SUB/A.TXT"_s, "y"}} << u"meer dan eens"_s;
    QTest::newRow("through a folder link")
        << QList<TestArchiveEntry>{good, {u"buiten/kwaad.txt"_s, "x"}} << u"koppeling \"buiten\""_s;
    QTest::newRow("through a folder link in another letter case")
        << QList<TestArchiveEntry>{good, {u"BUITEN/kwaad.txt"_s, "x"}} << u"koppeling \"buiten\""_s;
    QTest::newRow("posing as a staging folder")
        << QList<TestArchiveEntry>{good, {u".lesloper-bijwerken-abc/journaal"_s, "x"}} << u"zelf gebruikt"_s;
}

void TestArchiveUnpack::refusedArchiveChangesNothing()
{
    QFETCH(QList<TestArchiveEntry>, entries);
    QFETCH(QString, reason);
    const QString archive = m_archives.filePath(u"gids.zip"_s);
    QVERIFY(writeTestArchive(archive, entries));
    const auto before = folderSnapshot(m_dir.path());
    const ArchiveResult unpacked = unpackArchive(archive, m_dir.path());
    QVERIFY(!unpacked.ok());
    // The error must contain the row's reason text, so each row also pins down which check refused
    // it.
    QVERIFY2(unpacked.error.contains(reason), qPrintable(unpacked.error));
    QCOMPARE(folderSnapshot(m_dir.path()), before);
    // The first zip-slip row aims at this path, just outside m_dir.
    QVERIFY(!QFileInfo::exists(m_dir.filePath(u"../buiten.txt"_s)));
    QVERIFY(folderSnapshot(m_outside.path()).isEmpty());
}

void TestArchiveUnpack::limitsAreKept()
{
    const QString archive = m_archives.filePath(u"gids.zip"_s);
    const auto before = folderSnapshot(m_dir.path());
    // Counts as refused only when preparing the staging succeeds and staging with the given limits
    // fails, so a failure to prepare never passes for a refusal.
    const auto refused = [&](const ArchiveLimits &limits) {
        StagedArchive staged(m_dir.path());
        return staged.prepare().ok() && !staged.stage(archive, limits).ok();
    };
    QVERIFY(writeTestArchive(archive, {{u"a"_s, "1"}, {u"b"_s, "2"}, {u"c"_s, "3"}}));
    // The archive holds three entries of one byte each: a limit of 2 entries refuses it, and a
    // limit of 3 allows exactly three.
    QVERIFY(refused({.maxEntries = 2}));
    QVERIFY(!refused({.maxEntries = 3}));
    // 2 bytes in total is less than the 3 bytes the three entries hold.
    QVERIFY(refused({.maxTotalSize = 2}));
    // Compressible but not a bomb: under the size at which the ratio counts.
    QVERIFY(writeTestArchive(archive, {{u"nullen"_s, QByteArray(1 << 20, '\0')}}));
    // {} stages with the default limits.
    QVERIFY(!refused({}));

    // A flipped byte in stored data: the checksum finds it while unpacking, before anything is in place.
    QVERIFY(writeTestArchive(archive, {{u"gids.lsr"_s, "nieuwe gids", true}, {u"sub/a.txt"_s, "nieuwe a", true}}));
    QByteArray bytes = readFileBytes(archive);
    // indexOf finds the entry's text as raw bytes in the archive file; changing 'n' to 'N' keeps
    // the size but breaks the checksum.
    const qsizetype at = bytes.indexOf("nieuwe a");
    bytes[at] = 'N';
    QVERIFY(writeFileBytes(archive, bytes));
    const ArchiveResult unpacked = unpackArchive(archive, m_dir.path());
    // The error names the damaged entry, and the snapshot shows that even the intact gids.lsr
    // before it was not put in place.
    QVERIFY2(unpacked.error.contains(u"sub/a.txt"_s), qPrintable(unpacked.error));
    QCOMPARE(folderSnapshot(m_dir.path()), before);
}

LESLOPER_TEST_GUILESS_MAIN(TestArchiveUnpack)
#include "tst_archiveunpack.moc"
