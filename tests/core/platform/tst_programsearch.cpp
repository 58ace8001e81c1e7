/*
 * Tests findProgramOnDisk, which searches folder trees for a program by name. Each find row builds
 * a tree in the notation of the class comment through createTree and createEntry, then searches
 * its root folder with programSearchMinimum. Other cases check several roots searched in turn, the
 * progress callback and cancelling through it, and a program lying deeper than PATH_MAX.
 */
#include "platform/programsearch.h"
#include "util/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Trees are described as entries relative to a temporary folder: "a/b" a program modified now (a Windows
// program when its name ends in ".exe", else an executable), "a/b@old" one from 2002, "a/b!" a data file
// that is no program, "a/" a folder, "a->target" a symbolic link. The search runs over its "root" folder.
class TestProgramSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void find_data();
    void find();
    void rootsInTurn();
    void progressAndCancel();
    void findsBeyondThePathLimit();
};

namespace {

// Returns false at the first step that fails, so createTree can stop at once. For "a->target" only
// the link's parent folder is made, and the target is stored as written, which for a symbolic link
// resolves relative to the link's own folder.
bool createEntry(const QDir &base, const QString &entry)
{
    if (entry.contains(QLatin1String("->"))) {
        const QStringList parts = entry.split(QLatin1String("->"));
        return base.mkpath(QFileInfo(parts[0]).path()) && QFile::link(parts[1], base.filePath(parts[0]));
    }
    if (entry.endsWith(QLatin1Char('/')))
        return base.mkpath(entry);
    const bool old = entry.endsWith(QLatin1String("@old"));
    const bool data = entry.endsWith(QLatin1Char('!'));
    // Suffixes are stripped before the path is built: "root/TELLIX.EXE@old" creates
    // root/TELLIX.EXE.
    const QString path = base.filePath(old ? entry.chopped(4) : data ? entry.chopped(1) : entry);
    QFile file(path);
    if (!base.mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly))
        return false;
    // The .exe check looks at the path, but data comes first, so "TELLIX.EXE!" gets data content
    // and neither Windows bytes nor an execute bit.
    const bool windows = path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    if (data)
        file.write("pl keyboard layout\n");
    else if (windows)
        file.write("MZ\x90\x00");
    else if (!file.setPermissions(file.permissions() | QFileDevice::ExeOwner))
        return false;
    // Written out first: a write at closing would make the file new again.
    return !old || (file.flush() &&
                    file.setFileTime(QDateTime(QDate(2002, 1, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
}

bool createTree(const QDir &base, const QStringList &entries)
{
    // The root folder is made even when every entry lies elsewhere, so the search always has a
    // folder to start from.
    if (!base.mkpath(QStringLiteral("root")))
        return false;
    for (const QString &entry : entries) {
        if (!createEntry(base, entry))
            return false;
    }
    return true;
}

} // namespace

void TestProgramSearch::find_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    // A newer copy beats an older one wherever it lies; expected paths are relative to the
    // temporary folder.
    QTest::newRow("older copy in root, newer below") << QStringList{u"root/TELLIX.EXE@old"_s, u"root/sub/TELLIX.EXE"_s}
                                                     << u"TELLIX.EXE"_s << u"root/sub/TELLIX.EXE"_s;
    // With only copies from 2002 the search finds nothing under programSearchMinimum.
    QTest::newRow("only old copies") << QStringList{u"root/TELLIX.EXE@old"_s, u"root/a/TELLIX.EXE@old"_s}
                                     << u"TELLIX.EXE"_s << u""_s;
    QTest::newRow("first listed subfolder searched")
        << QStringList{u"root/a/b/PLOTTA.EXE"_s, u"root/z/"_s} << u"PLOTTA.EXE"_s << u"root/a/b/PLOTTA.EXE"_s;
    // The hit keeps the case found on disk, not the case asked for.
    QTest::newRow("name as the file system has it")
        << QStringList{u"root/x/tellix.exe"_s} << u"TELLIX.EXE"_s << u"root/x/tellix.exe"_s;
    // Among case variants, the one spelled exactly as asked wins.
    QTest::newRow("exact case preferred")
        << QStringList{u"root/ATLONA"_s, u"root/Atlona"_s, u"root/atlona"_s} << u"Atlona"_s << u"root/Atlona"_s;
    QTest::newRow("own entry before subfolders")
        << QStringList{u"root/a/IDEON.exe"_s, u"root/IDEON.exe"_s} << u"IDEON.exe"_s << u"root/IDEON.exe"_s;
    // The search goes depth-first: a/ is searched to its bottom before b/ is looked at.
    QTest::newRow("each subfolder whole, in order")
        << QStringList{u"root/b/QUIZZO"_s, u"root/a/deep/er/QUIZZO"_s} << u"QUIZZO"_s << u"root/a/deep/er/QUIZZO"_s;
    QTest::newRow("a folder of that name is no hit")
        << QStringList{u"root/a/pl/"_s, u"root/z/PL"_s} << u"PL"_s << u"root/z/PL"_s;
    QTest::newRow("a data file of that name is no hit")
        << QStringList{u"root/a/pl!"_s, u"root/b/PL"_s} << u"PL"_s << u"root/b/PL"_s;
    QTest::newRow("an .exe that is no Windows program is no hit")
        << QStringList{u"root/a/TELLIX.EXE!"_s, u"root/b/tellix.exe"_s} << u"TELLIX.EXE"_s << u"root/b/tellix.exe"_s;
    QTest::newRow("only data files") << QStringList{u"root/pl!"_s, u"root/x/PL!"_s} << u"PL"_s << u""_s;
    // The program lies only behind the linked folder, so it stays unfound.
    QTest::newRow("linked folder not followed")
        << QStringList{u"outside/QUIZZO"_s, u"root/link->../outside"_s} << u"QUIZZO"_s << u""_s;
    QTest::newRow("linked file is a hit")
        << QStringList{u"outside/QUIZZO"_s, u"root/QUIZZO->../outside/QUIZZO"_s} << u"QUIZZO"_s << u"root/QUIZZO"_s;
    // Case is matched beyond ASCII: É on disk matches é in the name.
    QTest::newRow("non-ascii name") << QStringList{u"root/x/\u00C9DITEUR"_s} << u"\u00E9diteur"_s
                                    << u"root/x/\u00C9DITEUR"_s;
}

void TestProgramSearch::find()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    QVERIFY(createTree(QDir(dir.path()), entries));
    // Only the root folder is searched, so entries under outside/ can be reached through links
    // alone.
    const QString hit = findProgramOnDisk(name, programSearchMinimum, {dir.filePath(QStringLiteral("root"))});
    QCOMPARE(hit, expected.isEmpty() ? QString() : dir.filePath(expected));
}

void TestProgramSearch::rootsInTurn()
{
    QTemporaryDir dir;
    QVERIFY(createTree(QDir(dir.path()), {u"first/"_s, u"second/a/TELLIX.EXE"_s, u"third/TELLIX.EXE"_s}));
    const QStringList roots{dir.filePath(QStringLiteral("first")), dir.filePath(QStringLiteral("second")),
                            dir.filePath(QStringLiteral("third"))};
    // The first root holds nothing, and the second root's hit is returned before the third root is
    // tried, even though the third's copy lies higher.
    QCOMPARE(findProgramOnDisk(QStringLiteral("TELLIX.EXE"), programSearchMinimum, roots),
             dir.filePath(QStringLiteral("second/a/TELLIX.EXE")));
}

void TestProgramSearch::progressAndCancel()
{
    QTemporaryDir dir;
    QStringList entries;
    // 200 folders, numbered 000 to 199, with the program only in the last one, so the search
    // reports progress many times before it finds the program.
    for (int i = 0; i < 200; ++i)
        entries << QStringLiteral("root/f%1/").arg(i, 3, 10, QLatin1Char('0'));
    entries << QStringLiteral("root/f199/QUIZZO");
    QVERIFY(createTree(QDir(dir.path()), entries));
    const QStringList roots{dir.filePath(QStringLiteral("root"))};

    QStringList reported;
    const QString hit =
        findProgramOnDisk(QStringLiteral("QUIZZO"), programSearchMinimum, roots, [&reported](const QString &folder) {
            reported << folder;
            return true;
        });
    QCOMPARE(hit, dir.filePath(QStringLiteral("root/f199/QUIZZO")));
    QVERIFY2(reported.size() >= 3, qPrintable(reported.join(QLatin1Char(' '))));
    // The first report is the root itself, with a trailing slash.
    QCOMPARE(reported.first(), roots.first() + QLatin1Char('/'));

    int calls = 0;
    // The callback returns true to go on; here the second call returns false, which cancels the
    // search, and no third call follows.
    const auto cancel = [&calls](const QString &) { return ++calls < 2; };
    QCOMPARE(findProgramOnDisk(QStringLiteral("QUIZZO"), programSearchMinimum, roots, cancel), QString());
    QCOMPARE(calls, 2);
}

// A program deeper than the longest path the kernel opens: the chain is built and removed one level at a
// time, relative to the level above, as no full path reaches the bottom.
void TestProgramSearch::findsBeyondThePathLimit()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"root"_s));
    const std::string level = "niveau0123";
    // Enough levels that the full path passes PATH_MAX by about ten levels: each level adds eleven
    // bytes, so with a PATH_MAX of 4096 this gives 372 + 10 = 382 levels.
    const int levels = PATH_MAX / int(level.size() + 1) + 10;
    // chain holds one open descriptor per level, starting with root; each new level is made and
    // opened relative to the descriptor of the one above.
    std::vector<int> chain{open(QFile::encodeName(dir.filePath(u"root"_s)).constData(), O_RDONLY | O_DIRECTORY)};
    // Runs on any exit, including a failed check part-way: it unlinks the file, then from the
    // bottom up closes each level and removes it through its parent's descriptor.
    const auto removeChain = qScopeGuard([&] {
        unlinkat(chain.back(), "TELLIX.EXE", 0);
        for (std::size_t index = chain.size() - 1; index > 0; --index) {
            close(chain[index]);
            unlinkat(chain[index - 1], level.c_str(), AT_REMOVEDIR);
        }
        close(chain.front());
    });
    QString expected = dir.filePath(u"root"_s);
    for (int index = 0; index < levels; ++index) {
        QVERIFY(mkdirat(chain.back(), level.c_str(), 0700) == 0);
        const int next = openat(chain.back(), level.c_str(), O_RDONLY | O_DIRECTORY);
        QVERIFY(next >= 0);
        chain.push_back(next);
        expected += u'/' + QString::fromStdString(level);
    }
    const int file = openat(chain.back(), "TELLIX.EXE", O_CREAT | O_WRONLY, 0600);
    QVERIFY(file >= 0);
    // The file gets no execute bit, so the hit rests on its content alone.
    QCOMPARE(write(file, "MZ", 2), 2);
    close(file);
    expected += u"/TELLIX.EXE"_s;
    // Checks the test itself: the expected path really is longer than PATH_MAX.
    QVERIFY(QFile::encodeName(expected).size() > PATH_MAX);
    // Asked for in lower case, the hit is the full path with the case found on disk.
    QCOMPARE(findProgramOnDisk(u"tellix.exe"_s, programSearchMinimum, {dir.filePath(u"root"_s)}), expected);
}

LESLOPER_TEST_GUILESS_MAIN(TestProgramSearch)
#include "tst_programsearch.moc"
