/*
 * Runs the export command of lesloper-tool as a separate process, once per data row, on a demo
 * guide that the tool's own demo command writes into a fresh temporary folder. Each row gives
 * extra options, the output name under that folder, an optional change made to the demo before
 * exporting, the expected exit status, a file that must exist afterwards and a piece of stderr.
 * The rows cover status 0 for each format, 1 for a missing picture or an output folder that holds
 * other files, 3 for an unreadable guide and 2 for an unknown format.
 */
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// lesloper-tool export on the demo guide: what it writes, and the exit status a script sees.
class TestExportCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void exitStatus_data();
    void exitStatus();
};

void TestExportCommand::exitStatus_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("prepare"); // "missing picture", "foreign folder", "unreadable guide" or empty
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("written"); // a file that must exist afterwards
    QTest::addColumn<QString>("message"); // a part of stderr

    // A full site puts each linked guide under leslopers in the output folder; the --no-linked row
    // checks that this folder is absent.
    QTest::newRow("site") << QStringList{} << u"site"_s << QString() << 0 << u"site/leslopers/rekenen/index.html"_s
                          << QString();
    QTest::newRow("site without linked guides")
        << QStringList{u"--no-linked"_s} << u"site"_s << QString() << 0 << u"site/index.html"_s << QString();
    QTest::newRow("imscp") << QStringList{u"--format"_s, u"imscp"_s} << u"p.zip"_s << QString() << 0 << u"p.zip"_s
                           << QString();
    QTest::newRow("scorm12") << QStringList{u"--format"_s, u"scorm12"_s} << u"p.zip"_s << QString() << 0 << u"p.zip"_s
                             << QString();
    QTest::newRow("scorm2004") << QStringList{u"--format"_s, u"scorm2004"_s} << u"p.zip"_s << QString() << 0
                               << u"p.zip"_s << QString();
    QTest::newRow("missing file: exported without it, named")
        << QStringList{} << u"site"_s << u"missing picture"_s << 1 << u"site/index.html"_s
        << u"demo.lsr  Een plaatje bekijken: het bestand plaatje.jpg ontbreekt"_s;
    // The file put in the folder beforehand must still be there after the run.
    QTest::newRow("foreign folder") << QStringList{} << u"site"_s << u"foreign folder"_s << 1 << u"site/brief.txt"_s
                                    << u"is niet leeg en bevat geen eerdere export van deze lesloper"_s;
    // The guide file is overwritten with plain text; no output file is checked for this row.
    QTest::newRow("unreadable guide") << QStringList{} << u"site"_s << u"unreadable guide"_s << 3 << QString()
                                      << u"demo.lsr"_s;
    QTest::newRow("unknown format") << QStringList{u"--format"_s, u"pdf"_s} << u"site"_s << QString() << 2 << QString()
                                    << u"usage: lesloper-tool export"_s;
}

void TestExportCommand::exitStatus()
{
    QFETCH(QStringList, options);
    QFETCH(QString, output);
    QFETCH(QString, prepare);
    QFETCH(int, status);
    QFETCH(QString, written);
    QFETCH(QString, message);

    // Local to the test, so every row starts from its own demo and a change made for one row never
    // reaches the next.
    QTemporaryDir dir;
    QVERIFY(runTool({u"demo"_s, dir.filePath(u"demo"_s)}).exitCode == 0);
    const QString guide = dir.filePath(u"demo/demo.lsr"_s);
    if (prepare == u"missing picture"_s)
        QVERIFY(QFile::remove(dir.filePath(u"demo/plaatje.jpg"_s)));
    if (prepare == u"foreign folder"_s)
        QVERIFY(QDir(dir.path()).mkdir(u"site"_s) && writeFileBytes(dir.filePath(u"site/brief.txt"_s), "brief"));
    if (prepare == u"unreadable guide"_s)
        QVERIFY(writeFileBytes(guide, "geen lesloper"));

    const ToolRun run = runTool(QStringList{u"export"_s, guide, dir.filePath(output)} + options);
    QCOMPARE(run.exitCode, status);
    // contains() on an empty message is always true, so rows without a message are held to an
    // empty stderr on the next line instead.
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    if (message.isEmpty())
        QCOMPARE(run.err, QString());
    // Rows that fail before writing anything leave written empty and skip this check.
    if (!written.isEmpty())
        QVERIFY(QFileInfo::exists(dir.filePath(written)));
    if (options.contains(u"--no-linked"_s))
        QVERIFY(!QFileInfo::exists(dir.filePath(u"site/leslopers"_s)));
}

LESLOPER_TEST_GUILESS_MAIN(TestExportCommand)
#include "tst_exportcommand.moc"
