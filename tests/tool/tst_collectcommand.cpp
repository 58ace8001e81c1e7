/*
 * End-to-end tests of the tool's collect command on a temporary home folder that init rebuilds for
 * each test function. packageWorksElsewhere writes two guides that name files across several
 * folders, collects them, and checks the printed copies and that files outside the guide's folder
 * are unchanged. It then zips the result, renames every source folder away, unpacks the archive
 * into another temporary folder, and runs check and commandlines there, expecting every target to
 * resolve inside that folder. The second test makes "materiaal" a non-folder and expects a failure
 * that changes nothing.
 */
#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "util/archivebuilder.h"
#include "util/foldersnapshot.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// lesloper-tool collect: a guide built from files in several folders of a teacher's home folder becomes one
// folder that works on another computer once it is zipped and unpacked there.
class TestCollectCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function, so every test starts with the same source files; the two
    // kaart.jpg files share a name but differ in content.
    void init();
    void packageWorksElsewhere();
    void folderThatIsNoPlainFolderCopiesNothing_data();
    void folderThatIsNoPlainFolderCopiesNothing();

private:
    QString home(const QString &name) const { return m_home->filePath(name); }
    void writeGuide(const QString &path, const QList<std::pair<int, QString>> &items);

    // Held by pointer so init can replace it; assigning a new one destroys the previous
    // QTemporaryDir and removes its folder.
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestCollectCommand::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    for (const QString &folder :
         {u"les"_s, u"Documenten"_s, u"Downloads"_s, u"materiaal-oud"_s, u"rekenen"_s, u"plaatjes"_s})
        QVERIFY(QDir(m_home->path()).mkpath(folder));
    QVERIFY(writeFileBytes(home(u"les/intro.txt"_s), "intro"));
    QVERIFY(writeFileBytes(home(u"Documenten/kaart.jpg"_s), "kaart van europa"));
    QVERIFY(writeFileBytes(home(u"Downloads/werkblad.pdf"_s), "werkblad"));
    QVERIFY(writeFileBytes(home(u"materiaal-oud/kaart.jpg"_s), "kaart van azie"));
    QVERIFY(writeFileBytes(home(u"plaatjes/som.png"_s), "som"));
}

// Each item: its kind and the file it names.
void TestCollectCommand::writeGuide(const QString &path, const QList<std::pair<int, QString>> &items)
{
    // The default guide's children are cleared so that the saved guide holds exactly the listed
    // items.
    auto guide = defaultNewGuide();
    guide->filePath = path;
    guide->root->children.clear();
    for (const auto &[kind, file] : items) {
        // Each item's caption is the file's base name, for example "kaart" for kaart.jpg.
        tstarter *item = guide->root->addChild(newItem(*guide, QFileInfo(file).baseName()));
        // The conditional chooses the field that holds the file: a linked guide, an association
        // file, or otherwise a media file.
        item->kind = kind;
        (kind == kindGuide         ? item->linkedGuide
         : kind == kindAssociation ? item->associationFile
                                   : item->mediaFile) = file;
    }
    RecordingNotifier notifier;
    QString error;
    // On failure, the error filled in by saveGuide becomes the failure message.
    QVERIFY2(saveGuide(*guide, notifier, &error), qPrintable(error));
}

void TestCollectCommand::packageWorksElsewhere()
{
    // This guide names its picture by a path relative to its own folder, which collect has to
    // resolve.
    writeGuide(home(u"rekenen/rekenen.lsr"_s), {{kindMedia, u"../plaatjes/som.png"_s}});
    // Absolute paths are used here, including a repeated kaart.jpg, a file already in the guide's
    // own folder, and a link to the rekenen guide.
    writeGuide(home(u"les/Aardrijkskunde.lsr"_s), {{kindMedia, home(u"Documenten/kaart.jpg"_s)},
                                                   {kindAssociation, home(u"Downloads/werkblad.pdf"_s)},
                                                   {kindMedia, home(u"materiaal-oud/kaart.jpg"_s)},
                                                   {kindMedia, home(u"Documenten/kaart.jpg"_s)},
                                                   {kindMedia, home(u"les/intro.txt"_s)},
                                                   {kindGuide, home(u"rekenen/rekenen.lsr"_s)}});
    const QString guide = home(u"les/Aardrijkskunde.lsr"_s);
    const auto originals = folderSnapshot(m_home->path());

    // With --linked, the linked guide's files are collected too. intro.txt gets no line because it
    // already lies in the guide's folder.
    const ToolRun collected = runTool({u"collect"_s, guide, u"--linked"_s});
    QCOMPARE(collected.err, QString());
    QCOMPARE(collected.exitCode, 0);
    // Two different maps of one name both arrive; the one named twice is copied once.
    QCOMPARE(collected.out.split(u'\n'),
             (QStringList{u"Gekopieerd: %1 naar materiaal/kaart.jpg"_s.arg(home(u"Documenten/kaart.jpg"_s)),
                          u"Gekopieerd: %1 naar materiaal/werkblad.pdf"_s.arg(home(u"Downloads/werkblad.pdf"_s)),
                          u"Gekopieerd: %1 naar materiaal/kaart (2).jpg"_s.arg(home(u"materiaal-oud/kaart.jpg"_s)),
                          u"Gekopieerd: %1 naar materiaal/som.png"_s.arg(home(u"plaatjes/som.png"_s)),
                          u"Opgeslagen met de nieuwe namen: materiaal/rekenen.lsr"_s, QString()}));
    // Nothing of the originals changed outside the guide's folder.
    auto now = folderSnapshot(m_home->path());
    // Only entries outside les/ are compared, because collect writes its materiaal folder and the
    // guide there.
    for (auto it = originals.begin(); it != originals.end(); ++it) {
        if (!it.key().startsWith(u"les/"_s))
            QCOMPARE(now.value(it.key()), it.value());
    }

    // Points the tool at a settings file that is never written, so no real user settings take
    // part.
    const QStringList ini{u"--ini"_s, home(u"geen.ini"_s)};
    const ToolRun zipped = runTool(QStringList{u"zip"_s, guide} + ini);
    QCOMPARE(zipped.err, QString());
    // Seven files: the guide, intro.txt, kaart.jpg, werkblad.pdf, kaart (2).jpg, som.png and
    // rekenen.lsr.
    QCOMPARE(zipped.out, u"Aantal gezipte bestanden 7\n"_s);

    // The colleague's computer: none of the author's folders exist there.
    for (const QString &folder :
         {u"les"_s, u"Documenten"_s, u"Downloads"_s, u"materiaal-oud"_s, u"rekenen"_s, u"plaatjes"_s})
        QVERIFY(QDir(m_home->path()).rename(folder, folder + u"-weg"_s));
    QTemporaryDir elsewhere;
    // The canonical path is used so that the prefix check below still matches when the temporary
    // path runs through a link.
    const QString unpacked = QFileInfo(elsewhere.path()).canonicalFilePath();
    for (const auto &[name, data] : readTestArchive(home(u"les-weg/aardrijkskunde.zip"_s))) {
        // Entry names must be relative and free of "..", so unpacking cannot write outside the
        // target folder.
        QVERIFY2(!name.startsWith(u'/') && !name.contains(u".."_s), qPrintable(name));
        QVERIFY(QDir(unpacked).mkpath(QFileInfo(name).path()));
        QVERIFY(writeFileBytes(QDir(unpacked).filePath(name), data));
    }
    const QString copy = QDir(unpacked).filePath(u"Aardrijkskunde.lsr"_s);
    // check must print nothing, which means every referenced file was found in the unpacked copy.
    const ToolRun check = runTool(QStringList{u"check"_s, copy} + ini);
    QCOMPARE(check.err, QString());
    QCOMPARE(check.out, QString());
    QCOMPARE(check.exitCode, 0);
    const ToolRun commands = runTool(QStringList{u"commandlines"_s, copy} + ini);
    QCOMPARE(commands.exitCode, 0);
    int opened = 0;
    for (const QString &line : commands.out.split(u'\n', Qt::SkipEmptyParts)) {
        // The target is everything from the third tab-separated field on, and lines without one
        // are skipped.
        QString target = line.section(u'\t', 2);
        if (target.isEmpty())
            continue;
        if (target.startsWith(u'"') && target.endsWith(u'"'))
            target = target.mid(1, target.size() - 2); // a name with a blank, quoted as the program starts it
        const QString file = QDir::cleanPath(QDir(unpacked).absoluteFilePath(target));
        // Each target must resolve to an existing file inside the unpacked folder, not to any of
        // the renamed originals.
        QVERIFY2(file.startsWith(unpacked + u'/') && QFileInfo(file).isFile(), qPrintable(line));
        ++opened;
    }
    QCOMPARE(opened, 5);
}

// Two ways the guide's folder can hold "materiaal" as something other than a plain folder.
void TestCollectCommand::folderThatIsNoPlainFolderCopiesNothing_data()
{
    QTest::addColumn<bool>("link");
    QTest::newRow("a file of that name") << false;
    QTest::newRow("a link to a folder elsewhere") << true;
}

// A guide's folder from elsewhere may hold "materiaal" as a link out of it: copies must not land there.
void TestCollectCommand::folderThatIsNoPlainFolderCopiesNothing()
{
    QFETCH(bool, link);
    // The link points to plaatjes, outside les, where copies would escape the guide's folder.
    if (link)
        QVERIFY(QFile::link(home(u"plaatjes"_s), home(u"les/materiaal"_s)));
    else
        QVERIFY(writeFileBytes(home(u"les/materiaal"_s), "geen map"));
    writeGuide(home(u"les/Gids.lsr"_s), {{kindMedia, home(u"Downloads/werkblad.pdf"_s)}});
    const auto before = folderSnapshot(m_home->path());
    const ToolRun run = runTool({u"collect"_s, home(u"les/Gids.lsr"_s)});
    // The run fails with exit code 1 and prints nothing on stdout, the error names the file it
    // could not copy, and the whole home folder is exactly as it was.
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(home(u"Downloads/werkblad.pdf"_s)), qPrintable(run.err));
    QCOMPARE(folderSnapshot(m_home->path()), before);
}

LESLOPER_TEST_GUILESS_MAIN(TestCollectCommand)
#include "tst_collectcommand.moc"
