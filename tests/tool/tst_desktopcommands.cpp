/*
 * Tests the tool's register command inside TemporaryDesktopFolders, which stands in for the user's
 * data, config and desktop folders and records what is written there. A settings file whose RVF
 * key names an editor script leads register to write that editor's MIME package and desktop entry
 * before the program's own files, printing every path in order. With --shortcut, register also
 * writes an executable launcher for the guide. An unreadable guide or wrong arguments must write
 * nothing at all.
 */
#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "util/desktopfolders.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/toolrun.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// lesloper-tool register: the file types and the desktop shortcut, written into a temporary user's folders.
class TestDesktopCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void registerPrintsEveryFileItWrote();
    void shortcutForAGuide();
    void unreadableGuideWritesNothing();
    void wrongArgumentsShowUsage_data();
    void wrongArgumentsShowUsage();

private:
    // m_dir lives as long as the test object, so files written there remain across test functions.
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString settingsNaming(const QString &textEditor);

    QTemporaryDir m_dir;
};

// Writes guide.INI with the RVF key set to the given editor and returns its path; each call
// overwrites the previous file.
QString TestDesktopCommands::settingsNaming(const QString &textEditor)
{
    const QString ini = path(u"guide.INI"_s);
    writeFileBytes(ini, "[LESLOPER]\nRVF=" + textEditor.toUtf8() + '\n');
    return ini;
}

void TestDesktopCommands::registerPrintsEveryFileItWrote()
{
    TemporaryDesktopFolders folders;
    const QString editor = path(u"tekstpen"_s);
    // A minimal shell script is enough for the file to exist as an editor.
    QVERIFY(writeFileBytes(editor, "#!/bin/sh\n"));
    const ToolRun run = runTool({u"register"_s, u"--ini"_s, settingsNaming(editor)});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    // The expected order puts the editor's MIME package and desktop entry first, then the
    // program's own MIME package, icon and desktop entry, and mimeapps.list last.
    const QStringList expected{folders.dataFile(u"mime/packages/lesloper-tekstpen.xml"_s),
                               folders.dataFile(u"applications/lesloper-tekstpen.desktop"_s),
                               folders.dataFile(u"mime/packages/lesloper.xml"_s),
                               folders.dataFile(u"icons/hicolor/scalable/apps/lesloper.svg"_s),
                               folders.dataFile(u"applications/lesloper.desktop"_s),
                               folders.configFile(u"mimeapps.list"_s)};
    QCOMPARE(run.out, expected.join(u'\n') + u'\n');
    // Guides open with the program beside the tool.
    const QString program = QFileInfo(QStringLiteral(LESLOPER_TOOL)).absolutePath() + u"/lesloper"_s;
    // expected[4] is lesloper.desktop, whose Exec line passes the opened file as %f.
    QVERIFY(readFileBytes(expected[4]).contains("\nExec=" + program.toUtf8() + " %f\n"));
}

void TestDesktopCommands::shortcutForAGuide()
{
    TemporaryDesktopFolders folders;
    auto guide = defaultNewGuide();
    guide->filePath = path(u"Mijn les.lsr"_s);
    RecordingNotifier notifier;
    QString error;
    QVERIFY2(saveGuide(*guide, notifier, &error), qPrintable(error));
    // An empty RVF value names no editor.
    const ToolRun run =
        runTool({u"register"_s, u"--shortcut"_s, guide->filePath, u"--ini"_s, settingsNaming(QString())});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QString launcher = folders.desktopFile(u"Mijn les.desktop"_s);
    // The launcher is printed last, right after mimeapps.list.
    QVERIFY2(run.out.endsWith(u"mimeapps.list\n"_s + launcher + u'\n'), qPrintable(run.out));
    QVERIFY(QFileInfo(launcher).isExecutable());
    // The guide path holds a blank, so the launcher has to quote it.
    QVERIFY(readFileBytes(launcher).contains(" \"" + guide->filePath.toUtf8() + "\"\n"));
}

void TestDesktopCommands::unreadableGuideWritesNothing()
{
    TemporaryDesktopFolders folders;
    // weg.lsr was never written, so the guide cannot be read.
    const ToolRun run = runTool({u"register"_s, u"--shortcut"_s, path(u"weg.lsr"_s)});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains(u"weg.lsr"_s));
    QCOMPARE(run.out, QString());
    QCOMPARE(folders.writtenFiles(), QStringList());
}

void TestDesktopCommands::wrongArgumentsShowUsage_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each row lacks an argument that register needs: the option before the guide, the guide after
    // --shortcut, or the file after --ini.
    QTest::newRow("a guide without the option") << QStringList{u"register"_s, u"les.lsr"_s};
    QTest::newRow("option without its guide") << QStringList{u"register"_s, u"--shortcut"_s};
    QTest::newRow("settings option without its file") << QStringList{u"register"_s, u"--ini"_s};
}

void TestDesktopCommands::wrongArgumentsShowUsage()
{
    QFETCH(QStringList, arguments);
    TemporaryDesktopFolders folders;
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.exitCode, 2);
    // Wrong usage gives exit code 2 and prints the usage text on stderr.
    QVERIFY(run.err.startsWith(u"usage: lesloper-tool register"_s));
    QCOMPARE(folders.writtenFiles(), QStringList());
}

LESLOPER_TEST_GUILESS_MAIN(TestDesktopCommands)
#include "tst_desktopcommands.moc"
