/*
 * Runs the tool's readiness command on a damaged guide, once as text and once with --json. Both
 * reports must tell the same problems and exit with status 1. Bad arguments must give usage with
 * status 2. The text report's section titles are matched in order, and its closing count is tied
 * to the JSON lines marked not ok.
 */
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Lesloper;

// lesloper-tool readiness: the same report as text and as JSON, and its exit status.
class TestReadinessCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textAndJsonTellTheSame();
    void wrongArgumentsShowUsage_data();
    void wrongArgumentsShowUsage();
};

void TestReadinessCommand::textAndJsonTellTheSame()
{
    QTemporaryDir folder;
    const QString ini = folder.filePath(u"guide.INI"_s);
    // A minimal settings file, passed with --ini to both runs.
    QVERIFY(writeFileBytes(ini, "[LESLOPER]\n"));
    const QString broken = folder.filePath(u"kapot.lsr"_s);
    QVERIFY(writeFileBytes(broken, QByteArray("\x26\0\0\0kapot", 9))); // version 38, then cut short
    const ToolRun text = runTool({u"readiness"_s, broken, u"--ini"_s, ini});
    const ToolRun json = runTool({u"readiness"_s, u"--json"_s, broken, u"--ini"_s, ini});
    // A guide that cannot be read is a problem of the report, not a failure of the tool.
    QCOMPARE(text.exitCode, 1);
    QCOMPARE(json.exitCode, 1);
    qsizetype at = 0;
    for (const QString &title :
         {u"== Hulpprogramma's =="_s, u"== Documenten openen =="_s, u"== Lesloper op deze computer =="_s,
          u"== Lettertypen =="_s, u"== Bestanden van de leslopers =="_s}) {
        // Searching on from the previous match makes the titles pass only when they appear in this
        // order.
        at = text.out.indexOf(title, at);
        QVERIFY2(at >= 0, qPrintable(title));
    }
    QVERIFY(text.out.contains(u"\nPROBLEEM  Het bestand \""_s + broken + u"\" is beschadigd"_s));
    // The number closing the text must equal how often "ok": false appears in the JSON output.
    QVERIFY(text.out.endsWith(u" gevonden: "_s + QString::number(json.out.count(u"\"ok\": false"_s)) + u".\n"_s));

    const QJsonObject report = QJsonDocument::fromJson(json.out.toUtf8()).object();
    QCOMPARE(report.value(u"ready"_s).toBool(), false);
    const QJsonArray sections = report.value(u"sections"_s).toArray();
    // The guides topic is the last of the five sections, and its first line must be the unreadable
    // file.
    QCOMPARE(sections.size(), 5);
    const QJsonObject guides = sections.last().toObject();
    QCOMPARE(guides.value(u"topic"_s).toString(), u"guides"_s);
    const QJsonObject unreadable = guides.value(u"lines"_s).toArray().first().toObject();
    QCOMPARE(unreadable.value(u"ok"_s).toBool(), false);
    QVERIFY(text.out.contains(unreadable.value(u"text"_s).toString()));
}

void TestReadinessCommand::wrongArgumentsShowUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{u"readiness"_s, u"--snel"_s};
    // --ini given as the last argument, without its file name.
    QTest::newRow("settings without a file") << QStringList{u"readiness"_s, u"--ini"_s};
}

void TestReadinessCommand::wrongArgumentsShowUsage()
{
    QFETCH(QStringList, arguments);
    const ToolRun run = runTool(arguments);
    // A usage error exits with 2, set apart from the 1 of a report that found problems.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.err.startsWith(u"usage: lesloper-tool readiness [GUIDE ...] [--ini FILE] [--json]"_s));
    QCOMPARE(run.out, QString());
}

LESLOPER_TEST_GUILESS_MAIN(TestReadinessCommand)
#include "tst_readinesscommand.moc"
