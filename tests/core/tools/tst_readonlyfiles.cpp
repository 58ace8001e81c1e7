/*
 * Checks that markInside, through readOnlyTargets and setFilesReadOnly, adds or removes write
 * permission on a guide's files and keeps the other mode bits. It also checks which of an item's
 * file fields are chosen for that change. Each test creates real files in a temporary folder with
 * makeFile and builds a guide rooted there with guideIn and addItem. It then marks the guide and
 * reads the resulting modes back with modeOf.
 */
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "tools/readonlyfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestReadOnlyFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void permissions_data();
    void permissions();
    void onlyTheListedFieldsOfThisGuide();

private:
    // Creates an empty file under the temporary folder, making its parent folders first, then sets
    // its mode with chmod. Failures to create the file or to chmod it are not checked here, so a
    // wrong result shows up only in a later mode comparison.
    QString makeFile(const QString &name, mode_t mode) const;
    // Returns the permission bits plus set-user-id, set-group-id and sticky (mask 07777 drops the
    // file-type bits), or 0 when stat fails, so a missing file never matches an expected mode.
    mode_t modeOf(const QString &name) const;

    QTemporaryDir m_dir;
};

namespace {

std::unique_ptr<tstartplanning> guideIn(const QString &folder)
{
    auto guide = std::make_unique<tstartplanning>();
    guide->root = std::make_unique<tstarter>();
    guide->folder = folder + u'/';
    return guide;
}

// Every file of the guide lies in its folder here.
QStringList markInside(const tstartplanning &guide, bool readOnly)
{
    const ReadOnlyTargets targets = readOnlyTargets(guide);
    // When any target lies outside the folder, those paths are returned and nothing is changed, so
    // a non-empty result means no file was touched.
    if (!targets.outside.isEmpty())
        return targets.outside;
    // Otherwise the result is whatever setFilesReadOnly reports; the tests expect an empty list.
    return setFilesReadOnly(targets.inside, readOnly);
}

// Adds a child of the given kind and writes name into the field chosen by the member pointer. With
// a null field the item gets only a kind, as the empty link below does. Returns what addChild
// returns, so further children can be added beneath it.
tstarter *addItem(tstarter &parent, int kind, QString tstarter::*field = nullptr, const QString &name = {})
{
    auto item = std::make_unique<tstarter>();
    item->kind = kind;
    if (field)
        item.get()->*field = name;
    return parent.addChild(std::move(item));
}

} // namespace

QString TestReadOnlyFiles::makeFile(const QString &name, mode_t mode) const
{
    const QString path = m_dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.close();
    chmod(QFile::encodeName(path).constData(), mode);
    return path;
}

mode_t TestReadOnlyFiles::modeOf(const QString &name) const
{
    struct stat info;
    return stat(QFile::encodeName(m_dir.filePath(name)).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

void TestReadOnlyFiles::permissions_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("after");

    // Worked case: 0666 minus the write bits 0222 leaves 0444; 04755 loses only the owner's 0200
    // and becomes 04555, so set-user-id and execute survive.
    QTest::newRow("read-only takes every write permission") << 0666 << true << 0444;
    QTest::newRow("read-only keeps execute and set-user-id") << 04755 << true << 04555;
    QTest::newRow("read-only twice changes nothing") << 0444 << true << 0444;
    // Making a file writable adds only the owner's write bit 0200: 0444 becomes 0644 and 03550
    // becomes 03750, so group and others stay read-only.
    QTest::newRow("writable gives the owner write back") << 0444 << false << 0644;
    QTest::newRow("writable keeps set-group-id and sticky") << 03550 << false << 03750;
}

void TestReadOnlyFiles::permissions()
{
    QFETCH(int, before);
    QFETCH(bool, readOnly);
    QFETCH(int, after);

    makeFile(u"data.txs"_s, mode_t(before));
    auto guide = guideIn(m_dir.path());
    addItem(*guide->root, kindStatistics, &tstarter::statDataFile, u"data.txs"_s);
    // The empty list shows that data.txs was taken as inside the folder.
    QCOMPARE(markInside(*guide, readOnly), QStringList());
    QCOMPARE(int(modeOf(u"data.txs"_s)), after);
}

void TestReadOnlyFiles::onlyTheListedFieldsOfThisGuide()
{
    // Every file starts at 0644, so afterwards 0444 marks a file that was chosen and 0644 one that
    // was passed over.
    for (const QString &name : {u"mindmap.txt"_s, u"ontop.rvf"_s, u"program"_s, u"file.txt"_s, u"linked.lsr"_s,
                                u"sub/Kind.TXT"_s, u"WWW.school.nl"_s, u"under-empty-link.txt"_s})
        makeFile(name, 0644);
    auto guide = guideIn(m_dir.path());
    tstarter *mindMap = addItem(*guide->root, kindMindMap, &tstarter::mindMapFile, u"mindmap.txt"_s);
    mindMap->mindMapOnTopFile = u"ontop.rvf"_s;
    tstarter *extra = addItem(*guide->root, kindExtraProgram, &tstarter::extraProgram, u"program"_s);
    extra->extraProgramFile = u"file.txt"_s;
    tstarter *link = addItem(*guide->root, kindGuide, &tstarter::linkedGuide, u"linked.lsr"_s);
    // Fields of other kinds count too, and children are visited below every item.
    addItem(*link, kindNone, &tstarter::mapFile, u"SUB\\kind.txt"_s);
    addItem(*guide->root, kindMedia, &tstarter::mediaFile, u"www.school.nl"_s);
    // A network-style path; the empty result below shows it is not listed as outside the folder.
    addItem(*guide->root, kindAssociation, &tstarter::associationFile, u"\\\\server\\share\\file.txt"_s);
    tstarter *emptyLink = addItem(*guide->root, kindGuide);
    addItem(*emptyLink, kindMedia, &tstarter::mediaFile, u"under-empty-link.txt"_s);

    // Expected: the on-top, extra-program, linked-guide, map and under-empty-link files turn
    // read-only, while the mind map file, the program and the web-like media name stay writable.
    // The lower-case "SUB\\kind.txt" with a backslash reaches sub/Kind.TXT.
    QCOMPARE(markInside(*guide, true), QStringList());
    for (const QString &name :
         {u"ontop.rvf"_s, u"file.txt"_s, u"linked.lsr"_s, u"sub/Kind.TXT"_s, u"under-empty-link.txt"_s})
        QVERIFY2(modeOf(name) == 0444, qPrintable(name));
    for (const QString &name : {u"mindmap.txt"_s, u"program"_s, u"WWW.school.nl"_s})
        QVERIFY2(modeOf(name) == 0644, qPrintable(name));
}

LESLOPER_TEST_GUILESS_MAIN(TestReadOnlyFiles)
#include "tst_readonlyfiles.moc"
