/*
 * Checks the installation settings. readSettings fills defaults and reads the ini file beside the
 * program, and writeSettings writes it back while keeping what someone typed into it.
 * writeSettingsAndUpdatePaths also recomputes the absolute program paths, and absoluteProgramPath
 * and settingsFilePath find files on disk. All tests share one temporary program folder; init
 * deletes the ini file and clears the notifier first, so no test sees another's file or messages.
 * An empty notifier after a write means no error was reported.
 */
#include "document/settings.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void missingFileGivesDefaults();
    void flags_data();
    void flags();
    void handEditedFileSurvivesAWrite();
    void newFileHoldsTheNineKeysInOrder();
    void writtenValuesComeBackAfterRestart();
    void failedWriteKeepsValuesAndFile();
    void absoluteLocations_data();
    void absoluteLocations();
    void fileBesideTheProgramInAnyCase_data();
    void fileBesideTheProgramInAnyCase();

private:
    QString programFolder() const { return m_dir.path() + QLatin1Char('/'); }
    QString iniPath() const { return m_dir.filePath(QStringLiteral("guide.INI")); }
    void writeIni(const QByteArray &bytes);
    QByteArray readIni() const;

    QTemporaryDir m_dir;
    RecordingNotifier m_notifier;
};

void TestSettings::init()
{
    QFile::remove(iniPath());
    m_notifier.clear();
}

void TestSettings::writeIni(const QByteArray &bytes)
{
    QVERIFY(writeFileBytes(iniPath(), bytes));
}

QByteArray TestSettings::readIni() const
{
    return readFileBytes(iniPath());
}

void TestSettings::missingFileGivesDefaults()
{
    // The folder is passed without a trailing slash here, yet programFolder in the result must
    // carry one.
    const InstallationSettings settings = readSettings(iniPath(), m_dir.path());
    QCOMPARE(settings.programFolder, programFolder());
    QCOMPARE(settings.statProgram, QStringLiteral("TELLIX.EXE"));
    QCOMPARE(settings.graphProgram, QStringLiteral("PLOTTA.EXE"));
    QCOMPARE(settings.mapProgram, QStringLiteral("Atlona"));
    QCOMPARE(settings.textEditorProgram, QStringLiteral("tekstpen.exe"));
    QCOMPARE(settings.statProgramPath, programFolder() + QStringLiteral("TELLIX.EXE"));
    QVERIFY(settings.showMainMenu);
    QVERIFY(!settings.defaultStoreRelative);
}

void TestSettings::flags_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("showMainMenu");
    QTest::addColumn<bool>("defaultStoreRelative");

    // Keys match in any case. Any integer other than zero, decimal or hexadecimal with $ or 0x, is
    // true; text that is no number, or nothing at all, leaves the default of menu shown and names
    // stored absolute.
    QTest::newRow("written by the program") << QByteArray("MENULESLOPER=1\nBEWAARRELATIEF=1") << true << true;
    QTest::newRow("hand-edited lower case") << QByteArray("menulesloper=0\nbewaarrelatief=1") << false << true;
    QTest::newRow("any other integer is true") << QByteArray("MENULESLOPER=-7\nBEWAARRELATIEF=$10") << true << true;
    QTest::newRow("hexadecimal zero") << QByteArray("MENULESLOPER=0x0") << false << false;
    QTest::newRow("not a number gives default") << QByteArray("MENULESLOPER=nee\nBEWAARRELATIEF=ja") << true << false;
    QTest::newRow("empty gives default") << QByteArray("MENULESLOPER=\nBEWAARRELATIEF=") << true << false;
}

void TestSettings::flags()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, showMainMenu);
    QFETCH(bool, defaultStoreRelative);
    writeIni("[LESLOPER]\n" + line + "\n");
    const InstallationSettings settings = readSettings(iniPath(), programFolder());
    QCOMPARE(settings.showMainMenu, showMainMenu);
    QCOMPARE(settings.defaultStoreRelative, defaultStoreRelative);
}

void TestSettings::handEditedFileSurvivesAWrite()
{
    // The file uses CRLF line ends, lower-case section and key names, comments, an unknown key,
    // and a gc key in another section that must not be read.
    const QByteArray ownLines = "; Instellingen van de school\r\n"
                                "[Algemeen]\r\n"
                                "gc=niet deze\r\n"
                                "\r\n"
                                "[lesloper]\r\n"
                                "gc=C:\\Programma's\\PLOTTA.EXE\r\n"
                                "menulesloper=0\r\n"
                                "; eigen notitie\r\n"
                                "Extra=blijft\r\n";
    const QByteArray laterSection = "\r\n"
                                    "[Zelf]\r\n"
                                    "sleutel=waarde\r\n";
    writeIni(ownLines + laterSection);
    InstallationSettings settings = readSettings(iniPath(), programFolder());
    QCOMPARE(settings.graphProgram, QStringLiteral("C:\\Programma's\\PLOTTA.EXE"));
    QVERIFY(!settings.showMainMenu);

    // Only statProgram changes. The write must keep every existing line and comment as it was and
    // add the seven missing keys at the end of the lesloper section, before the next section,
    // using the file's CRLF line ends.
    settings.statProgram = QStringLiteral("Tools\\TELLIX.EXE");
    QVERIFY(writeSettings(settings, iniPath(), m_notifier));
    QVERIFY(m_notifier.isEmpty());
    // The missing keys come in the same order as in a new file, without GC and MENULESLOPER, which
    // the file already has.
    const QByteArray missingKeys = "TELLIX=Tools\\TELLIX.EXE\r\n"
                                   "MINDMAP=IDEON.exe\r\n"
                                   "KAART=Atlona\r\n"
                                   "VRAGEN=QUIZZO\r\n"
                                   "BEWAARRELATIEF=0\r\n"
                                   "RVF=tekstpen.exe\r\n"
                                   "QUIZBOUW=Quizbouw\r\n";
    QCOMPARE(readIni(), ownLines + missingKeys + laterSection);
}

void TestSettings::newFileHoldsTheNineKeysInOrder()
{
    // With no file present, the write creates one with a single upper-case section, LF line ends
    // and the default values.
    QVERIFY(writeSettings(readSettings(iniPath(), programFolder()), iniPath(), m_notifier));
    QVERIFY(m_notifier.isEmpty());
    QCOMPARE(readIni(), QByteArray("[LESLOPER]\nGC=PLOTTA.EXE\nTELLIX=TELLIX.EXE\nMINDMAP=IDEON.exe\nKAART=Atlona\n"
                                   "VRAGEN=QUIZZO\nMENULESLOPER=1\nBEWAARRELATIEF=0\nRVF=tekstpen.exe\n"
                                   "QUIZBOUW=Quizbouw\n"));
}

void TestSettings::writtenValuesComeBackAfterRestart()
{
    InstallationSettings settings = readSettings(iniPath(), programFolder());
    settings.graphProgram = QStringLiteral("/opt/plotta/plotta");
    settings.lessonMakerProgram = QStringLiteral("bin\\quizbouw");
    settings.showMainMenu = false;
    settings.defaultStoreRelative = true;
    QVERIFY(writeSettingsAndUpdatePaths(settings, iniPath(), m_notifier));
    // The stored name keeps its backslash, but the derived path joins the program folder with the
    // name with its backslashes turned into slashes, although no such file exists.
    QCOMPARE(settings.lessonMakerProgramPath, programFolder() + QStringLiteral("bin/quizbouw"));

    // Reading the file again must give back the same names, flags and derived path, as after a
    // restart of the program.
    const InstallationSettings restarted = readSettings(iniPath(), programFolder());
    QCOMPARE(restarted.graphProgram, settings.graphProgram);
    QCOMPARE(restarted.lessonMakerProgram, settings.lessonMakerProgram);
    QCOMPARE(restarted.lessonMakerProgramPath, settings.lessonMakerProgramPath);
    QCOMPARE(restarted.showMainMenu, false);
    QCOMPARE(restarted.defaultStoreRelative, true);
    QVERIFY(m_notifier.isEmpty());
}

void TestSettings::failedWriteKeepsValuesAndFile()
{
    // A regular file where the settings file's folder should be: no write can succeed, not even as root.
    const QString blocked = m_dir.filePath(QStringLiteral("blocked"));
    QFile blocker(blocked);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    InstallationSettings settings = readSettings(iniPath(), programFolder());
    const QString oldPath = settings.statProgramPath;
    settings.statProgram = QStringLiteral("elders/TELLIX.EXE");

    // The write fails because blocked is a file, not a folder. Exactly one message reaches the
    // notifier, and the settings keep the new name while the derived path stays as it was before
    // the call.
    QVERIFY(!writeSettingsAndUpdatePaths(settings, blocked + QStringLiteral("/guide.INI"), m_notifier));
    QCOMPARE(m_notifier.texts(), QStringList{QStringLiteral("Saving does not work. The file guide")});
    QCOMPARE(settings.statProgram, QStringLiteral("elders/TELLIX.EXE"));
    QCOMPARE(settings.statProgramPath, oldPath);
}

void TestSettings::absoluteLocations_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // "@" stands for the program folder, "$" for the folder on PATH

    QTest::newRow("relative to the program")
        << QStringLiteral("Tools\\TELLIX.EXE") << QStringLiteral("@Tools/TELLIX.EXE");
    QTest::newRow("existing in other case") << QStringLiteral("tools\\ideon") << QStringLiteral("@Tools/Ideon");
    QTest::newRow("bare name on PATH") << QStringLiteral("quizzo") << QStringLiteral("$quizzo");
    QTest::newRow("bare name beside the program first") << QStringLiteral("atlona") << QStringLiteral("@atlona");
    // Only drive_c is created inside the prefix, so a name on D: stays as stored, while the C:
    // name below is found in drive_c with the letters the file has on disk.
    QTest::newRow("windows, not under Wine")
        << QStringLiteral("D:\\Prog\\TELLIX.EXE") << QStringLiteral("D:\\Prog\\TELLIX.EXE");
    QTest::newRow("windows, in Wine's C:")
        << QStringLiteral("C:\\Prog\\tellix.exe") << QStringLiteral("@wine/drive_c/Prog/TELLIX.EXE");
    QTest::newRow("empty") << QString() << QString();
}

void TestSettings::absoluteLocations()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    QTemporaryDir pathFolder;
    // The folders and files are made again for every data row; opening an existing file for
    // writing only empties it.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Tools")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("wine/drive_c/Prog")));
    qputenv("WINEPREFIX", QFile::encodeName(m_dir.filePath(QStringLiteral("wine"))));
    // One file exists only on PATH, one both beside the program and on PATH, one under Tools with
    // other letters than the stored name, and one only inside the Wine C: drive.
    for (const QString &file :
         {m_dir.filePath(QStringLiteral("Tools/Ideon")), m_dir.filePath(QStringLiteral("atlona")),
          pathFolder.filePath(QStringLiteral("quizzo")), pathFolder.filePath(QStringLiteral("atlona")),
          m_dir.filePath(QStringLiteral("wine/drive_c/Prog/TELLIX.EXE"))}) {
        QFile executable(file);
        QVERIFY(executable.open(QIODevice::WriteOnly));
        QVERIFY(executable.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    const QByteArray oldPath = qgetenv("PATH");
    // The test folder goes first on PATH, with ':' as separator as on POSIX systems, and PATH is
    // restored right after the call, before any comparison can end the test.
    qputenv("PATH", pathFolder.path().toLocal8Bit() + ':' + oldPath);
    const QString result = absoluteProgramPath(stored, programFolder());
    qputenv("PATH", oldPath);

    // The markers in the expected column are replaced by the real folders, which exist only once
    // the test runs.
    if (expected.startsWith(QLatin1Char('@')))
        expected = programFolder() + expected.mid(1);
    else if (expected.startsWith(QLatin1Char('$')))
        expected = pathFolder.filePath(expected.mid(1));
    QCOMPARE(result, expected);
}

void TestSettings::fileBesideTheProgramInAnyCase_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");

    // settingsFilePath uses an existing file of any letter case beside the program, and otherwise
    // guide.INI in that folder.
    QTest::newRow("none yet, writable folder") << QString() << QStringLiteral("guide.INI");
    QTest::newRow("copied from windows") << QStringLiteral("GUIDE.ini") << QStringLiteral("GUIDE.ini");
}

void TestSettings::fileBesideTheProgramInAnyCase()
{
    QFETCH(QString, existing);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    if (!existing.isEmpty()) {
        QFile file(folder.filePath(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(settingsFilePath(folder.path() + QLatin1Char('/')), folder.filePath(expected));
}

LESLOPER_TEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
