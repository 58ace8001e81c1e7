/*
 * Runs lesloper-tool's check, overview, readonly and adjust commands as a separate process on
 * guides that saveGuideWith saves into a temporary folder kept for the test object's life. Most
 * tests build a guide, sometimes with a linked guide in a subfolder or a damaged file next to it.
 * Each then runs one command and compares its stdout, stderr, exit code or the files it touched.
 * Exit code 1 marks a run that finished but reported a problem, 2 marks wrong arguments and 3
 * marks a guide that cannot be read.
 */
#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "richtext/richtext.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/stat.h>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// lesloper-tool's commands over a whole guide, run as the separate program that authors use.
class TestGuideToolCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkReportsLinkedGuidesAndGoesOn();
    void checkOfCleanGuidePrintsNothing();
    void checkOfUnreadableGuide();
    void overviewInTheFormatOfItsExtension();
    void readOnlySetAndClear();
    void adjustSavesTheGuideAndNamesWhatItCouldNotDo();
    void wrongArgumentsShowUsage_data();
    void wrongArgumentsShowUsage();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    void saveGuideWith(const QString &name, const QList<std::pair<int, QString>> &items);

    QTemporaryDir m_dir;
};

// Items of the kind with the name in the field that kind starts; the caption is the name without its extension.
void TestGuideToolCommands::saveGuideWith(const QString &name, const QList<std::pair<int, QString>> &items)
{
    auto guide = defaultNewGuide();
    guide->filePath = path(name);
    // Drops the item that defaultNewGuide adds, so the guide holds only the given items, in their
    // given order.
    guide->root->children.clear();
    for (const auto &[kind, file] : items) {
        // section(u'.', 0, 0) keeps what comes before the first dot: "sub/b.lsr" becomes "sub/b"
        // and "b\x1b[2J.wav" becomes "b\x1b[2J".
        tstarter *item = guide->root->addChild(newItem(*guide, file.section(u'.', 0, 0)));
        item->kind = kind;
        (kind == kindGuide ? item->linkedGuide : item->mediaFile) = file;
    }
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*guide, notifier, &error), qPrintable(error));
}

void TestGuideToolCommands::checkReportsLinkedGuidesAndGoesOn()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"sub"_s));
    // The linked guide in sub links back to a.lsr, yet a.lsr appears only once in the output
    // below.
    saveGuideWith(u"sub/b.lsr"_s, {{kindMedia, u"b\x1b[2J.wav"_s}, {kindGuide, u"../a.lsr"_s}});
    QFile damaged(path(u"kapot.lsr"_s));
    // A one-byte file that cannot be loaded as a guide.
    QVERIFY(damaged.open(QIODevice::WriteOnly) && damaged.write("x") == 1);
    damaged.close();
    saveGuideWith(u"a.lsr"_s, {{kindGuide, u"sub/b.lsr"_s}, {kindGuide, u"kapot.lsr"_s}, {kindMedia, u"a.wav"_s}});

    // None of the media files named here exists, so each one shows up as a line on stdout.
    const ToolRun run = runTool({u"check"_s, path(u"a.lsr"_s), u"--ini"_s, path(u"geen.ini"_s)});
    // The linked guide is named as the item stores it, the guide itself as it was given; a terminal escape in a
    // name is printed visibly.
    QCOMPARE(run.out, u"sub/b.lsr  b\\x1b[2J     b\\x1b[2J.wav\n"_s + path(u"a.lsr"_s) + u"  a     a.wav\n"_s);
    // The damaged linked guide costs one stderr line and status 1, but the lines of the other
    // guides are still printed.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(u"kapot.lsr"_s) && run.err.count(u'\n') == 1, qPrintable(run.err));
}

void TestGuideToolCommands::checkOfCleanGuidePrintsNothing()
{
    // An empty file is enough for check to count the media file as present.
    QFile media(path(u"er.wav"_s));
    QVERIFY(media.open(QIODevice::WriteOnly));
    media.close();
    saveGuideWith(u"schoon.lsr"_s, {{kindMedia, u"er.wav"_s}});

    const ToolRun run = runTool({u"check"_s, path(u"schoon.lsr"_s), u"--ini"_s, path(u"geen.ini"_s)});
    QCOMPARE(run.out, QString());
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
}

void TestGuideToolCommands::checkOfUnreadableGuide()
{
    // The guide does not exist at all.
    const ToolRun run = runTool({u"check"_s, path(u"bestaat-niet.lsr"_s)});
    QCOMPARE(run.exitCode, 3);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(u"bestaat-niet.lsr"_s), qPrintable(run.err));
}

void TestGuideToolCommands::overviewInTheFormatOfItsExtension()
{
    QVERIFY(QDir(m_dir.path()).mkpath(u"sub"_s));
    saveGuideWith(u"sub/b.lsr"_s, {{kindMedia, u"in-b.wav"_s}});
    saveGuideWith(u"a.lsr"_s, {{kindMedia, u"een.wav"_s}, {kindGuide, u"sub/b.lsr"_s}});

    // With --kind-lines each item gets a second line holding caption, kind name and file. With
    // --linked, the linked guide's path and its items follow the linking item. The text has no
    // final newline.
    ToolRun run = runTool({u"overview"_s, path(u"a.lsr"_s), path(u"uit.txt"_s), u"--kind-lines"_s, u"--linked"_s});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QString::fromUtf8(readFileBytes(path(u"uit.txt"_s))), u"een\neen Pictures and sound een.wav\nsub/b\n"_s +
                                                                       path(u"sub/b.lsr"_s) +
                                                                       u"\nin-b\nin-b Pictures and sound in-b.wav"_s);
    // Without those options, an .rvf overview holds only the captions of the guide's own items.
    run = runTool({u"overview"_s, path(u"a.lsr"_s), path(u"uit.rvf"_s)});
    QCOMPARE(run.exitCode, 0);
    QTextDocument document;
    QVERIFY(readRvf(readFileBytes(path(u"uit.rvf"_s)), document));
    QCOMPARE(document.toPlainText(), u"een\nsub/b"_s);
    // An extension with no known format is a usage error, and no file is left behind.
    QCOMPARE(runTool({u"overview"_s, path(u"a.lsr"_s), path(u"uit.doc"_s)}).exitCode, 2);
    QVERIFY(!QFile::exists(path(u"uit.doc"_s)));
}

void TestGuideToolCommands::readOnlySetAndClear()
{
    QVERIFY(writeFileBytes(path(u"geluid.wav"_s), "RIFF"));
    saveGuideWith(u"gids.lsr"_s, {{kindMedia, u"geluid.wav"_s}});
    // Permission bits of the media file, or -1 when stat fails.
    const auto mode = [this] {
        struct stat info;
        return stat(QFile::encodeName(path(u"geluid.wav"_s)).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
    };
    // Starting from 0664 shows the effect on each class of user: --set clears every write bit
    // (0444), and --clear gives back only the owner's (0644).
    chmod(QFile::encodeName(path(u"geluid.wav"_s)).constData(), 0664);

    QCOMPARE(runTool({u"readonly"_s, path(u"gids.lsr"_s), u"--set"_s}).exitCode, 0);
    QCOMPARE(mode(), 0444);
    QCOMPARE(runTool({u"readonly"_s, path(u"gids.lsr"_s), u"--clear"_s}).exitCode, 0);
    QCOMPARE(mode(), 0644);
}

void TestGuideToolCommands::adjustSavesTheGuideAndNamesWhatItCouldNotDo()
{
    QTextDocument text;
    text.setPlainText(u"Opdracht"_s);
    // Cutting off the last 10 bytes leaves a file that cannot be read as rich text.
    const QByteArray damaged = writeRvf(text).chopped(10);
    QVERIFY(writeFileBytes(path(u"kapot.rvf"_s), damaged));
    auto guide = defaultNewGuide();
    guide->filePath = path(u"gids.lsr"_s);
    tstarter *item = guide->root->children.front().get();
    item->kind = kindStatistics;
    // Points the statistics item at the damaged file; the comment itself is intact rich text.
    item->statOnTopFile = u"kapot.rvf"_s;
    item->comment = writeRvf(text);
    RecordingNotifier notifier;
    QString error;
    QVERIFY(saveGuide(*guide, notifier, &error));

    const ToolRun run =
        runTool({u"adjust"_s, path(u"gids.lsr"_s), u"--font"_s, u"Courier New"_s, u"--background"_s, u"#00ff00"_s});
    // The damaged file is named on stderr and left as it was, yet the guide is still saved with
    // the new font in its comment.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(path(u"kapot.rvf"_s)), qPrintable(run.err));
    QCOMPARE(readFileBytes(path(u"kapot.rvf"_s)), damaged);
    const GuideLoadResult adjusted = loadGuide(path(u"gids.lsr"_s), notifier);
    QVERIFY(adjusted.ok());
    QTextDocument comment;
    QVERIFY(readRvf(*adjusted.guide->root->children.front()->comment, comment));
    // Font family of the first fragment of the comment's first block.
    QCOMPARE(comment.begin().begin().fragment().charFormat().fontFamilies().toStringList().value(0), u"Courier New"_s);
}

void TestGuideToolCommands::wrongArgumentsShowUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("check without guide") << QStringList{u"check"_s};
    QTest::newRow("readonly without choice") << QStringList{u"readonly"_s, u"g.lsr"_s};
    QTest::newRow("readonly with both") << QStringList{u"readonly"_s, u"g.lsr"_s, u"--set"_s, u"--clear"_s};
    QTest::newRow("overview without output") << QStringList{u"overview"_s, u"g.lsr"_s};
    QTest::newRow("adjust font without name") << QStringList{u"adjust"_s, u"g.lsr"_s, u"--font"_s};
}

void TestGuideToolCommands::wrongArgumentsShowUsage()
{
    QFETCH(QStringList, arguments);
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, 2);
    // startsWith means the usage text must be the first thing on stderr.
    QVERIFY2(run.err.startsWith(u"usage: lesloper-tool "_s + arguments.first()), qPrintable(run.err));
}

LESLOPER_TEST_GUILESS_MAIN(TestGuideToolCommands)
#include "tst_guidetoolcommands.moc"
