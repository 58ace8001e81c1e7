/*
 * Tests the tool's richtext command, which converts a rich text file into the format named by the
 * output file's extension. One RTF input, holding an accented word and a hyperlink field, is
 * converted to each format, and the start of each result is checked. The RVF result is also read
 * back. Damaged inputs must still give the text that could be read, with exit status 1 and a
 * message. An unknown extension or a missing input must write no output at all.
 */
#include "richtext/richtext.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Lesloper;
using namespace Qt::Literals::StringLiterals;

namespace {

ToolRun convert(const QString &input, const QString &output)
{
    return runTool({u"richtext"_s, input, output});
}

} // namespace

class TestRichTextCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsByTheOutputExtension_data();
    void convertsByTheOutputExtension();
    void convertsWhatCanBeReadOfADamagedFile_data();
    void convertsWhatCanBeReadOfADamagedFile();
    void refusesUnknownOutputAndMissingInput();
};

void TestRichTextCommand::convertsByTheOutputExtension_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("expectedStart");

    QTest::newRow("rvf") << u"out.rvf"_s << QByteArray("-8 1 3\r\n");
    QTest::newRow("rtf") << u"out.rtf"_s << QByteArray("{\\rtf1\\ansi\\ansicpg1252");
    // The upper-case extension checks that the extension is matched regardless of case.
    QTest::newRow("html") << u"out.HTML"_s << QByteArray("<!DOCTYPE HTML");
    // Plain text is written as UTF-8, with the paragraph break as a newline and only the link's
    // visible text.
    QTest::newRow("txt") << u"out.txt"_s << QByteArray("Hallo w\xC3\xA9reld\nlink");
}

void TestRichTextCommand::convertsByTheOutputExtension()
{
    QFETCH(QString, output);
    QFETCH(QByteArray, expectedStart);
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.rtf"_s);
    // \'e9 is the RTF hex escape for é, and the field's shown result is the word link.
    QVERIFY(writeFileBytes(
        input,
        "{\\rtf1\\ansi Hallo w\\'e9reld\\par {\\field{\\*\\fldinst HYPERLINK \"https://x.nl/\"}{\\fldrslt link}}}"));
    const ToolRun run = convert(input, folder.filePath(output));
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QByteArray written = readFileBytes(folder.filePath(output));
    // Only the start is compared; on failure the first 80 bytes are printed.
    QVERIFY2(written.startsWith(expectedStart), written.left(80).constData());
    if (output.endsWith(u".rvf"_s)) {
        // The converted file reads back as the same text with the link target in place.
        QTextDocument document;
        QVERIFY(readRvf(written, document));
        QCOMPARE(document.toPlainText(), u"Hallo w\u00E9reld\nlink"_s);
        // The link is the first fragment of the last block, so its format must carry the field's
        // target.
        QCOMPARE(document.lastBlock().begin().fragment().charFormat().anchorHref(), u"https://x.nl/"_s);
    }
}

void TestRichTextCommand::convertsWhatCanBeReadOfADamagedFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QByteArray>("text");

    // The RVF data breaks off partway through a later item, so only the paragraph before it
    // survives.
    QTest::newRow("cut short") << u"cut.rvf"_s
                               << QByteArray(
                                      "-8 1 3\r\n0 1 0 0 0 0\r\nKept\r\n-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n\xFF\xFF")
                               << u"niet helemaal"_s << QByteArray("Kept");
    // Only the formatting of the deepest groups is lost; the message must not claim text is missing.
    QTest::newRow("nested too deep") << u"deep.rtf"_s
                                     << "{\\rtf1 a" + QByteArray(3000, '{') + "b" + QByteArray(3000, '}') + "c}"
                                     << u"dieper genest dan 999 niveaus"_s << QByteArray("abc");
}

void TestRichTextCommand::convertsWhatCanBeReadOfADamagedFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(QByteArray, text);
    QTemporaryDir folder;
    const QString input = folder.filePath(name);
    QVERIFY(writeFileBytes(input, content));
    const ToolRun run = convert(input, folder.filePath(u"out.txt"_s));
    // Exit status 1 even though the output is written: it holds what could be read.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(readFileBytes(folder.filePath(u"out.txt"_s)), text);
}

void TestRichTextCommand::refusesUnknownOutputAndMissingInput()
{
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.rtf"_s);
    QVERIFY(writeFileBytes(input, "{\\rtf1 x}"));
    ToolRun run = convert(input, folder.filePath(u"out.doc"_s));
    // An unknown output extension is a usage error (2), refused before any file is written.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.contains(u"kies .rvf, .rtf, .html of .txt"_s));
    QVERIFY(!QFile::exists(folder.filePath(u"out.doc"_s)));
    run = convert(folder.filePath(u"missing.rtf"_s), folder.filePath(u"out.rvf"_s));
    // A missing input exits with 1 and an error starting with Kan, and creates no output.
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.startsWith(u"Kan "_s));
    QVERIFY(!QFile::exists(folder.filePath(u"out.rvf"_s)));
}

LESLOPER_TEST_MAIN(TestRichTextCommand)
#include "tst_richtextcommand.moc"
