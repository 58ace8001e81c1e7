/*
 * Tests the zip command's collection and packing. guideWith builds a guide Gids.lsr in a temporary
 * folder whose items are each given as a kind plus field=value strings applied by setItemField.
 * keys runs collectZipFiles on such a guide and returns the ordered key of every collected file,
 * the guide itself first. Other tests inspect ZipFileEntry values directly, check zipArchivePath
 * and archiveEntryName, or call writeZipArchive on an archive that already exists, fails or has
 * leftover temporary files beside it. init rewrites the same small files before each test, each
 * holding its own name as bytes.
 */
#include "document/guidefile.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "tools/zipfiles.h"
#include "tools/zipwriter.h"
#include "util/archivebuilder.h"
#include "util/itemfields.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// What the zip command offers and how it packs: the collection rules per kind, the ticks, the names inside
// the archive and the archive's own name, and an archive that is updated or fails.
class TestZipFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void collectedPerKind_data();
    void collectedPerKind();
    void sharedFilesAndMapFiles();
    void linkedGuidesFilesFollowTheirRow();
    void missingDirectFieldIsAnError();
    void tickedOnlyBesideTheGuide();
    void archivePath_data();
    void archivePath();
    void entryNamesNeverClimbOut();
    void existingArchiveIsUpdated();
    void failedZipLeavesOldArchive();
    void staleTemporaryArchivesAreRemoved();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    std::unique_ptr<tstartplanning> guideWith(const QList<std::pair<int, QStringList>> &items) const;
    QStringList keys(const tstartplanning &guide) const;

    // Not recreated per test: init rewrites the text files, and archives written by one test stay
    // for the later ones.
    QTemporaryDir m_dir;
    // Holds buiten.txt, a file outside the guide's folder.
    QTemporaryDir m_outside;
};

namespace {

} // namespace

void TestZipFiles::init()
{
    QVERIFY(m_dir.isValid() && m_outside.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(u"sub"_s));
    // Each file's content is its own name, so sub/f.txt holds 9 bytes.
    for (const QString &name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s, u"e.txt"_s, u"sub/f.txt"_s})
        QVERIFY(writeFileBytes(path(name), name.toUtf8()));
    QVERIFY(writeFileBytes(m_outside.filePath(u"buiten.txt"_s), "buiten"));
}

// Each item: its kind and "field=value" pairs.
std::unique_ptr<tstartplanning> TestZipFiles::guideWith(const QList<std::pair<int, QStringList>> &items) const
{
    auto guide = defaultNewGuide();
    guide->filePath = path(u"Gids.lsr"_s);
    guide->fileName = guide->filePath;
    guide->folder = guideFolder(guide->filePath);
    guide->root->children.clear();
    for (const auto &[kind, fields] : items) {
        // Every item is named "item", and each field string is applied to it with setItemField.
        tstarter *item = guide->root->addChild(newItem(*guide, u"item"_s));
        item->kind = kind;
        for (const QString &field : fields)
            setItemField(*item, field);
    }
    // QVERIFY returns from its function, which must return void, so it is wrapped in a lambda; a
    // failure is still recorded. The guide file is written so that it exists to be collected.
    [&] { QVERIFY(writeFileBytes(guide->filePath, "gids")); }();
    return guide;
}

QStringList TestZipFiles::keys(const tstartplanning &guide) const
{
    const ZipFilesResult collected = collectZipFiles(guide);
    // Fails the current test if collection reports an error, but still returns whatever keys were
    // gathered.
    [&] { QVERIFY2(collected.ok(), qPrintable(collected.error)); }();
    QStringList result;
    for (const ZipFileEntry &file : collected.files)
        result << file.key;
    return result;
}

void TestZipFiles::collectedPerKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("keys");

    // The fields are set in reverse order, and one belongs to the mind map kind. Keys come in the
    // statistics kind's own order (data, on-top, lesson, ini), and only for its own fields.
    QTest::newRow("statistics: data, on-top, lesson, ini")
        << int(kindStatistics)
        << QStringList{u"statIniFile=d.txt"_s, u"statLessonFile=c.txt"_s, u"statOnTopFile=b.txt"_s,
                       u"statDataFile=a.txt"_s, u"mindMapOnTopFile=e.txt"_s}
        << QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s};
    // The ini name keeps the backslash and upper case it was written with.
    QTest::newRow("graphing: the ini file last, as it is")
        << int(kindGraphing)
        << QStringList{u"graphIniFile=sub\\F.TXT"_s, u"graphLessonFile=c.txt"_s, u"graphOnTopFile=b.txt"_s,
                       u"graphDataFile=a.txt"_s}
        << QStringList{u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"sub\\F.TXT"_s};
    // Surrounding spaces are trimmed; a missing file among these fields is skipped without an
    // error, unlike the direct field in missingDirectFieldIsAnError.
    QTest::newRow("tested names are trimmed, missing ones skipped")
        << int(kindMindMap) << QStringList{u"mindMapFile= a.txt "_s, u"mindMapOnTopFile=weg.txt"_s}
        << QStringList{u"a.txt"_s};
    // Both ./ and ../ names are left out, even though a.txt exists.
    QTest::newRow("names starting with a dot are never offered")
        << int(kindLessons) << QStringList{u"lessonsFile=./a.txt"_s, u"lessonsOnTopFile=../x/b.txt"_s} << QStringList{};
    // The extra program's file comes before the program itself, whatever order the fields were set
    // in.
    QTest::newRow("extra program: its file, then the program")
        << int(kindExtraProgram) << QStringList{u"extraProgram=b.txt"_s, u"extraProgramFile=sub/f.txt"_s}
        << QStringList{u"sub/f.txt"_s, u"b.txt"_s};
    // The key keeps the upper case as written, while the file on disk is a.txt.
    QTest::newRow("association") << int(kindAssociation) << QStringList{u"associationFile=A.TXT"_s}
                                 << QStringList{u"A.TXT"_s};
    QTest::newRow("media") << int(kindMedia) << QStringList{u"mediaFile=e.txt"_s} << QStringList{u"e.txt"_s};
    // Only the linked file's own key is listed; nothing is read from inside c.txt.
    QTest::newRow("linked guide, not its files")
        << int(kindGuide) << QStringList{u"linkedGuide=c.txt"_s} << QStringList{u"c.txt"_s};
    QTest::newRow("map: both, as they are") << int(kindMap) << QStringList{u"mapOnTopFile=b.txt"_s, u"mapFile=a.txt"_s}
                                            << QStringList{u"a.txt"_s, u"b.txt"_s};
    // A media field on an end item is ignored.
    QTest::newRow("none and end collect nothing") << int(kindEnd) << QStringList{u"mediaFile=a.txt"_s} << QStringList{};
}

void TestZipFiles::collectedPerKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, keys);
    const auto guide = guideWith({{kind, fields}});
    // Every expected list starts with the guide's own file name.
    QCOMPARE(this->keys(*guide), QStringList{u"Gids.lsr"_s} + keys);
}

void TestZipFiles::sharedFilesAndMapFiles()
{
    // The expected list has the media a.txt twice, once per item. The last map item adds nothing,
    // as its B.TXT and a.txt match names already listed regardless of case.
    const auto guide = guideWith({{kindMedia, {u"mediaFile=a.txt"_s}},
                                  {kindMedia, {u"mediaFile=a.txt"_s}},
                                  {kindMap, {u"mapFile=b.txt"_s}},
                                  {kindMap, {u"mapFile=B.TXT"_s, u"mapOnTopFile=a.txt"_s}}});
    // A map child with c.txt is placed under the first media item.
    guide->root->children[0]->addChild(newItem(*guide))->kind = kindMap;
    guide->root->children[0]->children[0]->mapFile = u"c.txt"_s;
    // Depth first: the child of the first item comes before the second item.
    QCOMPARE(keys(*guide), (QStringList{u"Gids.lsr"_s, u"a.txt"_s, u"c.txt"_s, u"a.txt"_s, u"b.txt"_s}));
}

// A linked guide's names belong to its own folder, dots included; a guide linked back is not entered again.
void TestZipFiles::linkedGuidesFilesFollowTheirRow()
{
    // The linked guide lives in sub/, so its relative names are taken from there.
    auto linked = defaultNewGuide();
    linked->filePath = path(u"sub/rekenen.lsr"_s);
    linked->root->children.clear();
    for (const QString &field :
         {u"mediaFile=..\\a.txt"_s, u"mapFile=f.txt"_s, u"linkedGuide=../Gids.lsr"_s, u"mediaFile=weg.txt"_s}) {
        tstarter *item = linked->root->addChild(newItem(*linked));
        // The kind follows the field's prefix.
        item->kind = field.startsWith(u"map"_s) ? kindMap : field.startsWith(u"linked"_s) ? kindGuide : kindMedia;
        setItemField(*item, field);
    }
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*linked, notifier, &error), qPrintable(error));
    const auto guide =
        guideWith({{kindGuide, {u"linkedGuide=sub/rekenen.lsr"_s}}, {kindMedia, {u"mediaFile=b.txt"_s}}});
    // Files named by the linked guide appear as full paths right after its own key, in the order
    // of its items. The link back adds only its full path, weg.txt is skipped, and the main guide
    // then continues with b.txt.
    QCOMPARE(keys(*guide), (QStringList{u"Gids.lsr"_s, u"sub/rekenen.lsr"_s, path(u"a.txt"_s), path(u"sub/f.txt"_s),
                                        path(u"Gids.lsr"_s), u"b.txt"_s}));
}

void TestZipFiles::missingDirectFieldIsAnError()
{
    // graphIniFile is a direct field, so a missing file here fails collection, and the error names
    // it.
    const auto guide = guideWith({{kindGraphing, {u"graphIniFile=weg.ini"_s}}});
    const ZipFilesResult collected = collectZipFiles(*guide);
    QVERIFY(!collected.ok());
    QVERIFY2(collected.error.contains(u"weg.ini"_s), qPrintable(collected.error));
}

void TestZipFiles::tickedOnlyBesideTheGuide()
{
    // One file in a subfolder and one given as an absolute path into m_outside; the three
    // collected entries are the guide, then these two in order.
    const auto guide = guideWith({{kindMedia, {u"mediaFile=sub/f.txt"_s}},
                                  {kindMedia, {u"mediaFile="_s + m_outside.filePath(u"buiten.txt"_s)}}});
    const ZipFilesResult collected = collectZipFiles(*guide);
    const std::vector<ZipFileEntry> &files = collected.files;
    QVERIFY2(collected.ok() && files.size() == 3, qPrintable(collected.error));
    // refFolder is the folder part relative to the guide's folder, with a trailing slash. refSize
    // 9 is the byte count of sub/f.txt, whose content is its own 9-character name.
    QCOMPARE(files.at(1).reference.refFolder, u"sub/"_s);
    QCOMPARE(files.at(1).reference.refSize, 9);
    QVERIFY(files.at(0).insideFolder);
    QVERIFY(files.at(1).insideFolder);
    // Only the outside file is marked as not inside the folder.
    QVERIFY(!files.at(2).insideFolder);
}

void TestZipFiles::archivePath_data()
{
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("archive");
    // Only the file name is lower-cased: /srv/Les stays, and Week1.LSR becomes week1.zip. Only the
    // last extension is replaced, and a name without one gets .zip added.
    QTest::newRow("the name lower-cased, not the folder") << u"/srv/Les/Week1.LSR"_s << u"/srv/Les/week1.zip"_s;
    QTest::newRow("only the last extension") << u"/srv/a.b.lsr"_s << u"/srv/a.b.zip"_s;
    QTest::newRow("no extension") << u"/srv/Gids"_s << u"/srv/gids.zip"_s;
}

void TestZipFiles::archivePath()
{
    QFETCH(QString, guide);
    QFETCH(QString, archive);
    QCOMPARE(zipArchivePath(guide), archive);
}

void TestZipFiles::entryNamesNeverClimbOut()
{
    // Inside the base folder the name is relative. /srv/lesmap shares the text /srv/les but not
    // the trailing slash, so, like /srv/a.txt, it is outside and keeps its full path minus the
    // leading slash.
    QCOMPARE(archiveEntryName(u"/srv/les/sub/a.txt"_s, u"/srv/les/"_s), u"sub/a.txt"_s);
    QCOMPARE(archiveEntryName(u"/srv/lesmap/a.txt"_s, u"/srv/les/"_s), u"srv/lesmap/a.txt"_s);
    QCOMPARE(archiveEntryName(u"/srv/a.txt"_s, u"/srv/les/"_s), u"srv/a.txt"_s);
}

void TestZipFiles::existingArchiveIsUpdated()
{
    const QString archive = path(u"gids.zip"_s);
    // An existing archive with an unrelated entry and an older a.txt.
    QVERIFY(writeTestArchive(archive, {{u"oud.txt"_s, "oud"}, {u"a.txt"_s, "vorige a"}}));
    // a.txt is listed twice but packed once, so zippedFiles is 2.
    const ZipWriteResult result = writeZipArchive(
        archive,
        {{path(u"a.txt"_s), u"a.txt"_s}, {path(u"sub/f.txt"_s), u"sub/f.txt"_s}, {path(u"a.txt"_s), u"a.txt"_s}});
    QVERIFY2(result.ok(), qPrintable(result.error));
    QCOMPARE(result.zippedFiles, 2);
    const auto entries = readTestArchive(archive);
    // The untouched entry stays first, a.txt gets the current content, and sub/f.txt is added.
    QCOMPARE(entries, (QList<std::pair<QString, QByteArray>>{
                          {u"oud.txt"_s, "oud"}, {u"a.txt"_s, "a.txt"}, {u"sub/f.txt"_s, "sub/f.txt"}}));
}

void TestZipFiles::failedZipLeavesOldArchive()
{
    const QString archive = path(u"gids.zip"_s);
    QVERIFY(writeTestArchive(archive, {{u"oud.txt"_s, "oud"}}));
    const QByteArray before = readFileBytes(archive);
    // weg.txt does not exist, so the write fails.
    const ZipWriteResult result =
        writeZipArchive(archive, {{path(u"a.txt"_s), u"a.txt"_s}, {path(u"weg.txt"_s), u"weg.txt"_s}});
    QVERIFY(!result.ok());
    // The error names the archive, and the archive's bytes stay as before. No temporary file
    // starting with gids.zip is left, hidden ones included.
    QVERIFY2(result.error.contains(archive), qPrintable(result.error));
    QCOMPARE(readFileBytes(archive), before);
    QCOMPARE(QDir(m_dir.path()).entryList({u"gids.zip*"_s}, QDir::Files | QDir::Hidden), QStringList{u"gids.zip"_s});
}

// What a killed zip left beside the archive goes at the next zip; a temporary archive still being written, other
// files and links stay.
void TestZipFiles::staleTemporaryArchivesAreRemoved()
{
    // Two hours before now.
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-2 * 3600);
    const auto make = [&](const QString &name, const QDateTime &modified) {
        QFile file(path(name));
        // Each file starts with the four signature bytes of a zip entry header. Its modification
        // time is set only after writing, since writing would change it.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("PK\x03\x04") == 4 && file.flush());
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    };
    // Only this file is expected to go: it carries the archive's name with a six-character suffix
    // and is old. The recent one may still be being written, and bewaard has a suffix of another
    // length. ander.zip belongs to another archive, and the link is left in place along with its
    // target.
    make(u"gids.zip.Ab12Cd"_s, longAgo);
    make(u"gids.zip.Xy34Zw"_s, QDateTime::currentDateTime());
    make(u"gids.zip.bewaard"_s, longAgo);
    make(u"ander.zip.Ab12Cd"_s, longAgo);
    QVERIFY(writeFileBytes(m_outside.filePath(u"doel.zip"_s), "doel"));
    QVERIFY(QFile::link(m_outside.filePath(u"doel.zip"_s), path(u"gids.zip.Lk56Mn"_s)));

    const ZipWriteResult result = writeZipArchive(path(u"gids.zip"_s), {{path(u"a.txt"_s), u"a.txt"_s}});
    QVERIFY2(result.ok(), qPrintable(result.error));
    // gids.zip.Ab12Cd is the only name missing from the list, and gids.zip is the newly written
    // archive.
    QCOMPARE(QDir(m_dir.path()).entryList({u"*.zip*"_s}, QDir::Files | QDir::System, QDir::Name),
             (QStringList{u"ander.zip.Ab12Cd"_s, u"gids.zip"_s, u"gids.zip.Lk56Mn"_s, u"gids.zip.Xy34Zw"_s,
                          u"gids.zip.bewaard"_s}));
    // The link's target outside the folder is not changed.
    QCOMPARE(readFileBytes(m_outside.filePath(u"doel.zip"_s)), QByteArray("doel"));
}

LESLOPER_TEST_GUILESS_MAIN(TestZipFiles)
#include "tst_zipfiles.moc"
