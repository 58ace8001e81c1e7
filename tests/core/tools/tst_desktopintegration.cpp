/*
 * Tests how a guide shortcut and the file associations reach the desktop, by writing into a
 * temporary user's data, config and desktop folders. Each test sets up TemporaryDesktopFolders and
 * a RecordingPlatform, then calls makeGuideShortcut, createassociaties or registerFileTypes. It
 * compares the files named in the returned result with the exact bytes found on disk and with the
 * list of files the folders saw written. Where gio, xdg-mime, desktop-file-validate or
 * update-mime-database are missing, the checks that need them are skipped and nothing fails.
 */
#include "document/settings.h"
#include "platform/programiconfile.h"
#include "tools/desktopintegration.h"
#include "util/desktopfolders.h"
#include "util/recordingplatform.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// The registration and the shortcut as the desktop sees them: the files in a temporary user's folders and,
// where the desktop's own tools are installed, what those make of them.
class TestDesktopIntegration : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shortcutRegistersGuidesAndPutsALauncher();
    void neverSavedGuideWritesNothing();
    void associationsCoverInstalledProgramsOnly();
    void userDefaultsStay();
    void failureStopsAtTheFileItNames();
    void namesNoLauncherCanHold_data();
    void namesNoLauncherCanHold();
    void guidesOfOneNameKeepTheirOwnLauncher();

private:
    // The MIME type the desktop gives the file, or an empty text without gio.
    static QString typeOf(const QString &file);
    // Asks xdg-mime which entry opens the type and requires exactly the given entry name; without
    // an answer from the tool nothing is compared.
    static void checkDefault(const QString &mimeType, const QString &entry);
    // desktop-file-validate prints its complaints, so any output fails the comparison; without an
    // answer from the tool nothing is checked.
    static void checkValid(const QString &entry);
    // The test binary's own path stands in for the program, so every Exec line names a file that
    // exists.
    static QString program() { return QCoreApplication::applicationFilePath(); }
};

QString TestDesktopIntegration::typeOf(const QString &file)
{
    // Creates or overwrites the file so gio has something to inspect and cannot read it as plain
    // text, which would leave the type to the system's own rules.
    writeFileBytes(file, QByteArray("\0\1\2\3", 4)); // binary, as guides and most companion files are
    const auto info = desktopToolOutput(u"gio"_s, {u"info"_s, u"-a"_s, u"standard::content-type"_s, file});
    // Keeps what follows the "standard::content-type: " label, and trims the line ending; no
    // answer from gio gives the empty text callers accept.
    return info ? info->section(u"standard::content-type: "_s, 1).trimmed() : QString();
}

void TestDesktopIntegration::checkDefault(const QString &mimeType, const QString &entry)
{
    // The optional is empty when the tool gives no answer, and then the check is skipped.
    if (const auto answer = desktopToolOutput(u"xdg-mime"_s, {u"query"_s, u"default"_s, mimeType}))
        QCOMPARE(*answer, entry);
}

void TestDesktopIntegration::checkValid(const QString &entry)
{
    if (const auto complaints = desktopToolOutput(u"desktop-file-validate"_s, {entry}))
        QCOMPARE(*complaints, QString());
}

void TestDesktopIntegration::shortcutRegistersGuidesAndPutsALauncher()
{
    TemporaryDesktopFolders folders;
    QTemporaryDir guides;
    // The folder name holds a space and the extension is in capitals; the guide file itself is
    // never created, so the shortcut must not depend on it existing.
    const QString guide = guides.filePath(u"Les 1/Week1.LSR"_s);
    RecordingPlatform platform;

    const ShortcutResult result = makeGuideShortcut(guide, program(), platform);
    QCOMPARE(result.outcome, ShortcutOutcome::Made);
    // The launcher takes the guide's base name without its extension: "Les 1/Week1.LSR" gives
    // "Week1.desktop".
    const QString launcher = folders.desktopFile(u"Week1.desktop"_s);
    // Order of writing: type package, icon, application entry, mimeapps.list, and the launcher
    // last.
    const QStringList expected{folders.dataFile(u"mime/packages/lesloper.xml"_s),
                               folders.dataFile(u"icons/hicolor/scalable/apps/lesloper.svg"_s),
                               folders.dataFile(u"applications/lesloper.desktop"_s),
                               folders.configFile(u"mimeapps.list"_s), launcher};
    QCOMPARE(result.files.writtenFiles, expected);
    // The folders report their files in sorted order, so sorting the expected list turns this into
    // a check that nothing else was written.
    QStringList sorted = expected;
    sorted.sort();
    QCOMPARE(folders.writtenFiles(), sorted);

    // The installed icon is a byte copy of the program's icon file.
    QCOMPARE(readFileBytes(expected[1]), readFileBytes(programIconFile()));
    QVERIFY(QFileInfo(launcher).isExecutable());
    // Exact launcher text: Exec is the program, a blank, then the guide path in double quotes,
    // which keeps "Les 1" as one argument; Icon names the installed icon by name, not by path.
    QCOMPARE(QString::fromUtf8(readFileBytes(launcher)), u"[Desktop Entry]\nType=Application\nName=Week1\nExec="_s +
                                                             program() + u" \""_s + guide +
                                                             u"\"\nIcon=lesloper\nTerminal=false\n"_s);
    checkValid(launcher);
    checkValid(expected[2]);
    checkDefault(u"application/x-lesloper"_s, u"lesloper.desktop"_s);
    // Without update-mime-database the type package is not compiled, so gio could not know the
    // guide type and the remaining checks are skipped.
    if (QStandardPaths::findExecutable(u"update-mime-database"_s).isEmpty())
        return;
    // Three spellings of one extension: the type must match whatever its letter case.
    for (const QString &name : {u"a.lsr"_s, u"B.LSR"_s, u"c.LsR"_s}) {
        const QString type = typeOf(guides.filePath(name));
        // An empty type means gio gave no answer and is accepted.
        QVERIFY2(type.isEmpty() || type == u"application/x-lesloper"_s, qPrintable(name + u": "_s + type));
    }
}

void TestDesktopIntegration::neverSavedGuideWritesNothing()
{
    TemporaryDesktopFolders folders;
    RecordingPlatform platform;
    // An empty path is a guide that was never saved: the call must refuse before any registration
    // file is written.
    QCOMPARE(makeGuideShortcut(QString(), program(), platform).outcome, ShortcutOutcome::NeverSaved);
    QCOMPARE(folders.writtenFiles(), QStringList());
}

void TestDesktopIntegration::associationsCoverInstalledProgramsOnly()
{
    TemporaryDesktopFolders folders;
    QTemporaryDir programs;
    InstallationSettings settings;
    // Only the statistics and graphing programs get a path; the others keep their defaults and
    // must get no entry.
    settings.statProgramPath = programs.filePath(u"TELLIX.EXE"_s);
    settings.graphProgramPath = programs.filePath(u"plotta"_s);
    QVERIFY(writeFileBytes(settings.statProgramPath, "MZ"));
    QVERIFY(writeFileBytes(settings.graphProgramPath, "#!/bin/sh\n"));
    // The graphing program is made executable while the statistics program is not, so the two take
    // different Exec forms below.
    QVERIFY(QFile::setPermissions(settings.graphProgramPath, QFile::ReadOwner | QFile::ExeOwner));
    RecordingPlatform platform;

    const DesktopFilesResult result = createassociaties(settings, program(), platform);
    QVERIFY2(result.succeeded(), qPrintable(result.failure));
    QStringList entries;
    for (const QString &path : result.writtenFiles) {
        if (path.endsWith(u".desktop"_s))
            entries += QFileInfo(path).fileName();
    }
    // Entries in order of writing: one per configured program, then the program's own entry last.
    QCOMPARE(entries, (QStringList{u"lesloper-tellix.desktop"_s, u"lesloper-plotta.desktop"_s, u"lesloper.desktop"_s}));

    // A Windows program opens its files through Wine, as items start it.
    QString wine = QStandardPaths::findExecutable(u"wine"_s);
    // When Wine is not installed the entry still names plain "wine", so the expected text falls
    // back to that name.
    if (wine.isEmpty())
        wine = u"wine"_s;
    const QString tellix =
        QString::fromUtf8(readFileBytes(folders.dataFile(u"applications/lesloper-tellix.desktop"_s)));
    // A Windows program is started as wine, a blank, its path, and the %f field code for the
    // opened file.
    QVERIFY2(tellix.contains(u"\nExec="_s + wine + u' ' + settings.statProgramPath + u" %f\n"_s), qPrintable(tellix));
    const QString plotta =
        QString::fromUtf8(readFileBytes(folders.dataFile(u"applications/lesloper-plotta.desktop"_s)));
    // An executable program is started directly, without Wine.
    QVERIFY2(plotta.contains(u"\nExec="_s + settings.graphProgramPath + u" %f\n"_s), qPrintable(plotta));
    // The entry claims exactly one type, closed by the semicolon the desktop entry format puts
    // after each list item.
    QVERIFY(plotta.contains(u"\nMimeType=application/x-plotta;\n"_s));
    checkValid(folders.dataFile(u"applications/lesloper-tellix.desktop"_s));
    checkDefault(u"application/x-plotta"_s, u"lesloper-plotta.desktop"_s);
    if (QStandardPaths::findExecutable(u"update-mime-database"_s).isEmpty())
        return;
    // ".src" is a type the system already knows; the registration takes it over (for files that are not
    // plain text, which the desktop leaves to the system's type).
    const std::pair<QString, QString> files[] = {{u"grafiek.GRF"_s, u"application/x-plotta"_s},
                                                 {u"bron.src"_s, u"application/x-plotta"_s},
                                                 {u"data.Txs"_s, u"application/x-tellix"_s},
                                                 {u"boom.tree"_s, u"application/x-tellix"_s}};
    // Extensions in mixed case, two per program, each expected to map to that program's type.
    for (const auto &[name, expected] : files) {
        const QString type = typeOf(programs.filePath(name));
        QVERIFY2(type.isEmpty() || type == expected, qPrintable(name + u": "_s + type));
    }
}

void TestDesktopIntegration::userDefaultsStay()
{
    TemporaryDesktopFolders folders;
    const QString mimeApps = folders.configFile(u"mimeapps.list"_s);
    // The existing file holds another type's default, a stale default for the guide type, a blank
    // line, a comment and a second section.
    QVERIFY(writeFileBytes(mimeApps, "[Default Applications]\ntext/plain=gedit.desktop;\n"
                                     "application/x-lesloper=oud.desktop;\n\n# van de gebruiker\n"
                                     "[Added Associations]\nimage/png=gimp.desktop;\n"));
    RecordingPlatform platform;
    // Registers only the guide type, without making a shortcut, to check what happens to
    // mimeapps.list alone.
    QVERIFY(platform.registerFileTypes({guideFileType(program())}).succeeded());
    // Only the guide type's value is replaced; every other line, the blank line and the comment
    // stay byte for byte.
    QCOMPARE(readFileBytes(mimeApps), QByteArray("[Default Applications]\ntext/plain=gedit.desktop;\n"
                                                 "application/x-lesloper=lesloper.desktop;\n\n# van de gebruiker\n"
                                                 "[Added Associations]\nimage/png=gimp.desktop;\n"));
}

void TestDesktopIntegration::failureStopsAtTheFileItNames()
{
    // One platform serves both cases; each block has its own temporary folders, which are removed
    // when the block ends.
    RecordingPlatform platform;
    {
        TemporaryDesktopFolders folders;
        // The type package folder exists, so the first write succeeds, while a plain file in place
        // of "applications" makes writing the entry fail.
        QVERIFY(QDir().mkpath(folders.dataFile(u"mime/packages"_s)));
        QVERIFY(writeFileBytes(folders.dataFile(u"applications"_s), "geen map"));
        const ShortcutResult result = makeGuideShortcut(u"/les/week.lsr"_s, program(), platform);
        // A failure during registration gives NotRegistered, the message names the blocking path,
        // and neither mimeapps.list nor the launcher written after it exists.
        QCOMPARE(result.outcome, ShortcutOutcome::NotRegistered);
        QVERIFY2(result.files.failure.contains(folders.dataFile(u"applications"_s)), qPrintable(result.files.failure));
        QVERIFY(!QFile::exists(folders.desktopFile(u"week.desktop"_s)));
        QVERIFY(!QFile::exists(folders.configFile(u"mimeapps.list"_s)));
    }
    {
        TemporaryDesktopFolders folders;
        // The desktop folder path without its trailing slash becomes a plain file, so only the
        // launcher can fail.
        QVERIFY(writeFileBytes(folders.desktopFile(QString()).chopped(1), "geen map"));
        const ShortcutResult result = makeGuideShortcut(u"/les/week.lsr"_s, program(), platform);
        QCOMPARE(result.outcome, ShortcutOutcome::NoShortcut);
        QVERIFY2(result.files.failure.contains(folders.desktopFile(QString()).chopped(1)),
                 qPrintable(result.files.failure));
        // All four registration files were written before the launcher failed, so the outcome is
        // NoShortcut rather than NotRegistered.
        QCOMPARE(result.files.writtenFiles.size(), 4); // the guide type is registered
    }
}

// Each row is a guide name with a character the launcher cannot hold, and the same name as the
// message shows it.
void TestDesktopIntegration::namesNoLauncherCanHold_data()
{
    QTest::addColumn<QString>("guide");
    QTest::addColumn<QString>("shown"); // in the message
    // The escape character alone becomes "?", the rest of its sequence stays; the replacement
    // character for undecodable bytes is shown unchanged.
    QTest::newRow("escape") << u"/les/week\x1b[31m.lsr"_s << u"/les/week?[31m.lsr"_s;
    QTest::newRow("delete") << u"/les/week\x7f.lsr"_s << u"/les/week?.lsr"_s;
    QTest::newRow("C1 control") << u"/les/week\u0085.lsr"_s << u"/les/week?.lsr"_s;
    QTest::newRow("bytes that were not UTF-8") << u"/les/week\uFFFD.lsr"_s << u"/les/week\uFFFD.lsr"_s;
}

// The entry has no way to write these; the guide type is registered, the launcher is refused by name.
void TestDesktopIntegration::namesNoLauncherCanHold()
{
    QFETCH(QString, guide);
    QFETCH(QString, shown);
    TemporaryDesktopFolders folders;
    RecordingPlatform platform;
    const ShortcutResult result = makeGuideShortcut(guide, program(), platform);
    QCOMPARE(result.outcome, ShortcutOutcome::NoShortcut);
    QCOMPARE(result.files.failure, u"Voor %1 kan geen snelkoppeling worden gemaakt: de naam bevat tekens die een "
                                   u"snelkoppeling niet kan bewaren. Geef het bestand een andere naam."_s.arg(shown));
    // The desktop folder holds no file at all, not even a partial launcher.
    QCOMPARE(QDir(folders.desktopFile(QString())).entryList(QDir::Files), QStringList());
}

void TestDesktopIntegration::guidesOfOneNameKeepTheirOwnLauncher()
{
    TemporaryDesktopFolders folders;
    RecordingPlatform platform;
    // The path /a/week.lsr comes twice: the second call must reuse week.desktop, so /c/week.lsr
    // takes "(3)" because /b/week.lsr already holds "(2)".
    for (const QString &guide : {u"/a/week.lsr"_s, u"/b/week.lsr"_s, u"/a/week.lsr"_s, u"/c/week.lsr"_s})
        QCOMPARE(makeGuideShortcut(guide, program(), platform).outcome, ShortcutOutcome::Made);
    const auto launcherOf = [&](const QString &name) {
        const QString text = QString::fromUtf8(readFileBytes(folders.desktopFile(name)));
        // Reads the text of the Exec line after its first blank, where the guide's path stands.
        return text.section(u"Exec="_s, 1).section(u'\n', 0, 0).section(u' ', 1);
    };
    // Sorted by name "week (2)" comes before "week.desktop", because a blank sorts before a dot.
    QCOMPARE(QDir(folders.desktopFile(QString())).entryList(QDir::Files, QDir::Name),
             (QStringList{u"week (2).desktop"_s, u"week (3).desktop"_s, u"week.desktop"_s}));
    QCOMPARE(launcherOf(u"week.desktop"_s), u"/a/week.lsr"_s);
    QCOMPARE(launcherOf(u"week (2).desktop"_s), u"/b/week.lsr"_s);
    QCOMPARE(launcherOf(u"week (3).desktop"_s), u"/c/week.lsr"_s);
    // A numbered name with a blank and parentheses must still make a valid entry.
    checkValid(folders.desktopFile(u"week (3).desktop"_s));
}

LESLOPER_TEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
