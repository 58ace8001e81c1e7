#include "richtext/richtext.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace Lesloper;
using namespace Qt::Literals::StringLiterals;

namespace {

struct Run
{
    int exitCode = -1;
    QString errors;
};

Run runTool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(LESLOPER_TOOL), QStringList{u"richtext"_s} + arguments);
    process.waitForFinished(60000);
    // Qt's own start-up notes (no runtime folder in a container) are not the tool's messages.
    QStringList lines = QString::fromUtf8(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
    lines.removeIf([](const QString &line) { return line.startsWith(u"QStandardPaths:"_s); });
    return {process.exitCode(), lines.join(u'\n')};
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestRichTextCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void convertsByTheOutputExtension_data();
    void convertsByTheOutputExtension();
    void convertsWhatCanBeReadOfADamagedFile();
    void refusesUnknownOutputAndMissingInput();
};

void TestRichTextCommand::convertsByTheOutputExtension_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("expectedStart");

    QTest::newRow("rvf") << u"out.rvf"_s << QByteArray("-8 1 3\r\n");
    QTest::newRow("rtf") << u"out.rtf"_s << QByteArray("{\\rtf1\\ansi\\ansicpg1252");
    QTest::newRow("html") << u"out.HTML"_s << QByteArray("<!DOCTYPE HTML");
    QTest::newRow("txt") << u"out.txt"_s << QByteArray("Hallo w\xC3\xA9reld\nlink");
}

void TestRichTextCommand::convertsByTheOutputExtension()
{
    QFETCH(QString, output);
    QFETCH(QByteArray, expectedStart);
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.rtf"_s);
    write(input,
          "{\\rtf1\\ansi Hallo w\\'e9reld\\par {\\field{\\*\\fldinst HYPERLINK \"https://x.nl/\"}{\\fldrslt link}}}");
    const Run run = runTool({input, folder.filePath(output)});
    QCOMPARE(run.errors, QString());
    QCOMPARE(run.exitCode, 0);
    const QByteArray written = contents(folder.filePath(output));
    QVERIFY2(written.startsWith(expectedStart), written.left(80).constData());
    if (output.endsWith(u".rvf"_s)) {
        // The converted file reads back as the same text with the link target in place.
        QTextDocument document;
        QVERIFY(readRvf(written, document));
        QCOMPARE(document.toPlainText(), u"Hallo w\u00E9reld\nlink"_s);
        QCOMPARE(document.lastBlock().begin().fragment().charFormat().anchorHref(), u"https://x.nl/"_s);
    }
}

void TestRichTextCommand::convertsWhatCanBeReadOfADamagedFile()
{
    QTemporaryDir folder;
    const QString input = folder.filePath(u"cut.rvf"_s);
    write(input, "-8 1 3\r\n0 1 0 0 0 0\r\nKept\r\n-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n\xFF\xFF");
    const Run run = runTool({input, folder.filePath(u"out.txt"_s)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.errors.contains(u"niet helemaal"_s), qPrintable(run.errors));
    QCOMPARE(contents(folder.filePath(u"out.txt"_s)), QByteArray("Kept"));
}

void TestRichTextCommand::refusesUnknownOutputAndMissingInput()
{
    QTemporaryDir folder;
    const QString input = folder.filePath(u"in.rtf"_s);
    write(input, "{\\rtf1 x}");
    Run run = runTool({input, folder.filePath(u"out.doc"_s)});
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.errors.contains(u"kies .rvf, .rtf, .html of .txt"_s));
    QVERIFY(!QFile::exists(folder.filePath(u"out.doc"_s)));
    run = runTool({folder.filePath(u"missing.rtf"_s), folder.filePath(u"out.rvf"_s)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.errors.startsWith(u"Kan "_s));
    QVERIFY(!QFile::exists(folder.filePath(u"out.rvf"_s)));
}

QTEST_MAIN(TestRichTextCommand)
#include "tst_richtextcommand.moc"
