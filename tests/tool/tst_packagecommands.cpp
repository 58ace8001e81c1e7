/*
 * Tests the tool's zip and update commands against guides that saveGuide writes into a fresh
 * temporary folder. init rebuilds that folder for each test with one sound inside it. m_outside
 * lives as long as the test object and holds a second sound outside that folder. Each test saves
 * the guide, runs the tool as a separate process through runTool, and checks the exit code and
 * output. It then checks either the files the tool wrote or, through folderSnapshot, that the
 * folder was left as it was. The update tests serve a second temporary folder through UpdateServer
 * and store its address in the guide.
 */
#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "util/archivebuilder.h"
#include "util/foldersnapshot.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"
#include "util/updateserver.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// lesloper-tool zip and update: packing a guide as the zip command does, and updating it from a web server.
class TestPackageCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void listShowsTheDialogsRows();
    void zipPacksTheTickedRows_data();
    void zipPacksTheTickedRows();
    void zipOfGuideWithMissingFilesWritesNothing();
    void updateReplacesAndReloads();
    void updateWithoutArchiveChangesNothing();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    void saveGuide(const QString &updateAddress = QString(), bool storeRelative = true);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Made once with the test object, not in init, so it outlives each test's m_dir; init only
    // rewrites ver.wav in it.
    QTemporaryDir m_outside;
};

void TestPackageCommands::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid() && m_outside.isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(u"geluid"_s));
    // These contents fix the sizes the list must show: 3 bytes here and 7 for ver.wav.
    QVERIFY(writeFileBytes(path(u"geluid/les.wav"_s), "wav"));
    QVERIFY(writeFileBytes(m_outside.filePath(u"ver.wav"_s), "ver weg"));
}

// Week1.LSR with a sound in its own folder and one outside it, both named absolutely.
void TestPackageCommands::saveGuide(const QString &updateAddress, bool storeRelative)
{
    auto guide = defaultNewGuide();
    guide->filePath = path(u"Week1.LSR"_s);
    guide->root->children.clear();
    guide->storeRelative = storeRelative;
    guide->updateAddress = updateAddress;
    for (const QString &file : {path(u"geluid/les.wav"_s), m_outside.filePath(u"ver.wav"_s)}) {
        tstarter *item = guide->root->addChild(newItem(*guide, QFileInfo(file).baseName()));
        item->kind = kindMedia;
        item->mediaFile = file;
    }
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(Lesloper::saveGuide(*guide, notifier, &error), qPrintable(error));
}

void TestPackageCommands::listShowsTheDialogsRows()
{
    saveGuide();
    const auto before = folderSnapshot(m_dir->path());
    // --list must print rows and write no archive, which the snapshot comparison at the end
    // checks; the settings file named by --ini is never created.
    const ToolRun run = runTool({u"zip"_s, path(u"Week1.LSR"_s), u"--list"_s, u"--ini"_s, path(u"geen.ini"_s)});
    QCOMPARE(run.exitCode, 0);
    const auto date = [](const QString &file) {
        return QFileInfo(file).lastModified().toString(u"yyyy-MM-dd HH:mm:ss"_s);
    };
    const qint64 guideSize = QFileInfo(path(u"Week1.LSR"_s)).size();
    // The outside file's folder is shown relative to the guide's folder and ends in a slash.
    const QString outsideFolder = QDir(m_dir->path()).relativeFilePath(m_outside.path()) + u'/';
    // Each row holds name, folder, modification time, size and ticked flag: the guide and the
    // inside sound are ticked, the outside one is not. The final empty item comes from the
    // trailing newline.
    QCOMPARE(run.out.split(u'\n'),
             (QStringList{u"Week1.LSR\t\t%1\t%2\t1"_s.arg(date(path(u"Week1.LSR"_s))).arg(guideSize),
                          u"les.wav\tgeluid/\t%1\t3\t1"_s.arg(date(path(u"geluid/les.wav"_s))),
                          u"ver.wav\t%1\t%2\t7\t0"_s.arg(outsideFolder, date(m_outside.filePath(u"ver.wav"_s))),
                          QString()}));
    QCOMPARE(folderSnapshot(m_dir->path()), before);
}

void TestPackageCommands::zipPacksTheTickedRows_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("storeRelative");
    QTest::addColumn<QStringList>("entries");
    // A file outside the guide's folder goes in under its absolute path without the leading "/". Once the
    // save made its name relative ("../"), it is no longer offered at all.
    const QString outside = QDir::cleanPath(m_outside.filePath(u"ver.wav"_s)).mid(1);
    // Without --all only the ticked rows are packed, so the outside file stays out.
    QTest::newRow("ticked") << false << false << QStringList{u"Week1.LSR"_s, u"geluid/les.wav"_s};
    QTest::newRow("--all") << true << false << QStringList{u"Week1.LSR"_s, u"geluid/les.wav"_s, outside};
    QTest::newRow("--all, names made relative") << true << true << QStringList{u"Week1.LSR"_s, u"geluid/les.wav"_s};
}

void TestPackageCommands::zipPacksTheTickedRows()
{
    QFETCH(bool, all);
    QFETCH(bool, storeRelative);
    QFETCH(QStringList, entries);
    saveGuide({}, storeRelative);
    QStringList arguments{u"zip"_s, path(u"Week1.LSR"_s), u"--ini"_s, path(u"geen.ini"_s)};
    if (all)
        arguments << u"--all"_s;
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The count in the message must match the number of entries expected in the archive.
    QCOMPARE(run.out, u"Aantal gezipte bestanden %1\n"_s.arg(entries.size()));
    QStringList names;
    // The archive is named after the guide in lower case and lies next to it.
    for (const auto &[name, data] : readTestArchive(path(u"week1.zip"_s)))
        names << name;
    QCOMPARE(names, entries);
    // The save made the names relative when the guide asks for it.
    RecordingNotifier notifier;
    const GuideLoadResult saved = loadGuide(path(u"Week1.LSR"_s), notifier);
    QVERIFY(saved.ok());
    QCOMPARE(saved.guide->root->children[0]->mediaFile,
             storeRelative ? u"geluid/les.wav"_s : path(u"geluid/les.wav"_s));
}

void TestPackageCommands::zipOfGuideWithMissingFilesWritesNothing()
{
    saveGuide();
    // With a named sound gone, zip must fail before writing anything, so the snapshot after must
    // equal the one before.
    QVERIFY(QFile::remove(path(u"geluid/les.wav"_s)));
    const auto before = folderSnapshot(m_dir->path());
    const ToolRun run = runTool({u"zip"_s, path(u"Week1.LSR"_s), u"--ini"_s, path(u"geen.ini"_s)});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(u"les.wav"_s), qPrintable(run.err));
    QCOMPARE(folderSnapshot(m_dir->path()), before);
}

void TestPackageCommands::updateReplacesAndReloads()
{
    QTemporaryDir site;
    auto newer = defaultNewGuide();
    newer->filePath = site.filePath(u"Week1.LSR"_s);
    newer->line1Text = u"Nieuw"_s;
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(Lesloper::saveGuide(*newer, notifier, &error), qPrintable(error));
    // The site holds the newer guide, and week1.zip holds that guide as its only entry.
    QVERIFY(writeTestArchive(site.filePath(u"week1.zip"_s), {{u"Week1.LSR"_s, readFileBytes(newer->filePath)}}));
    UpdateServer server(site.path());
    QVERIFY(server.isRunning());
    // The local guide is saved with the server's address, from which update fetches the archive.
    saveGuide(server.url());

    const ToolRun run = runTool({u"update"_s, path(u"Week1.LSR"_s)});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, u"De nieuwe lesloper is geladen.\n"_s);
    QCOMPARE(run.exitCode, 0);
    // The local guide now has the newer bytes, and the downloaded archive is kept next to it with
    // the same bytes as on the site.
    QCOMPARE(readFileBytes(path(u"Week1.LSR"_s)), readFileBytes(newer->filePath));
    QCOMPARE(readFileBytes(path(u"week1.zip"_s)), readFileBytes(site.filePath(u"week1.zip"_s)));
}

void TestPackageCommands::updateWithoutArchiveChangesNothing()
{
    QTemporaryDir site;
    UpdateServer server(site.path());
    QVERIFY(server.isRunning());
    // The site folder is empty, so there is no archive to download.
    saveGuide(server.url());
    const auto before = folderSnapshot(m_dir->path());
    const ToolRun run = runTool({u"update"_s, path(u"Week1.LSR"_s)});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, u"No update yet available from the website. Please try later\n"_s);
    // A failed update must leave the folder exactly as it was.
    QCOMPARE(folderSnapshot(m_dir->path()), before);
}

LESLOPER_TEST_GUILESS_MAIN(TestPackageCommands)
#include "tst_packagecommands.moc"
