/*
 * Tests the settings commands and dialogs: the valid-until date, the update address, the main-menu
 * question, relative paths, and the base-software locations. init deletes the INI file in the
 * temporary folder and reads the settings again, so every test starts from the defaults
 * readSettings gives for a missing file. Commands that show a dialog are answered through
 * answerNextDialog or a message-box handler registered before the call. Stored results are checked
 * both in memory and by reading the INI file back.
 */
#include "dialogs/einddatumdialog.h"
#include "dialogs/plekbasissoftwaredialog.h"
#include "dialogs/relativepathsdialog.h"
#include "dialogs/settingscommands.h"
#include "document/datetimevalue.h"
#include "document/settings.h"
#include "document/tstartplanning.h"
#include "util/nextdialog.h"
#include "util/recordingnotifier.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "widgets/asktext.h"
#include "widgets/filenameedit.h"
#include "widgets/messagebox.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Lesloper;

namespace {

// Reads the INI file as Latin-1 text so a test can search it for a "KEY=value" line.
QString settingsText(const QString &iniPath)
{
    return QString::fromLatin1(readFileBytes(iniPath));
}

} // namespace

// Shares one temporary folder, the settings read from it, and a notifier between the tests.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void einddatumWritesOnlyOnOk_data();
    void einddatumWritesOnlyOnOk();
    void updateAddress_data();
    void updateAddress();
    void menuQuestion_data();
    void menuQuestion();
    void relativePaths_data();
    void relativePaths();
    void relativePathsProgramLocations();
    void baseSoftwareLoadsAndStores();
    void baseSoftwareAutoFill_data();
    void baseSoftwareAutoFill();

private:
    QString iniPath() const { return m_folder.filePath(QStringLiteral("guide.INI")); }

    QTemporaryDir m_folder;
    InstallationSettings m_settings;
    RecordingNotifier m_notifier;
};

void TestSettingsDialogs::init()
{
    // Removing the file makes readSettings return its defaults, with the temporary folder plus "/"
    // as the program folder.
    QFile::remove(iniPath());
    m_settings = readSettings(iniPath(), m_folder.path() + QLatin1Char('/'));
    m_notifier.clear();
}

void TestSettingsDialogs::einddatumWritesOnlyOnOk_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << true;
    QTest::newRow("annuleren") << false;
}

void TestSettingsDialogs::einddatumWritesOnlyOnOk()
{
    QFETCH(bool, ok);
    tstartplanning guide;
    guide.validUntil = 45000.5;
    const QDateTime chosen(QDate(2031, 3, 4), QTime(12, 30));
    answerNextDialog<EinddatumDialog>([&](EinddatumDialog &dialog) {
        // The picker starts at the guide's stored value, converted with fromDateTimeValue.
        QCOMPARE(dialog.picker()->dateTime(), fromDateTimeValue(45000.5));
        dialog.picker()->setDateTime(chosen);
        ok ? dialog.accept() : dialog.reject();
    });
    Einddatum1Click(guide, nullptr);
    // Rejecting leaves the stored value unchanged; accepting stores the chosen time converted
    // back.
    QCOMPARE(guide.validUntil, ok ? toDateTimeValue(chosen) : 45000.5);
}

void TestSettingsDialogs::updateAddress_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");
    // OK stores the typed address; cancelling keeps the old one.
    QTest::newRow("ok") << true << "https://school.example/les/";
    QTest::newRow("annuleer") << false << "https://oud.example/";
}

void TestSettingsDialogs::updateAddress()
{
    QFETCH(bool, ok);
    tstartplanning guide;
    guide.updateAddress = QStringLiteral("https://oud.example/");
    answerNextDialog<AskTextDialog>([&](AskTextDialog &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Update adres"));
        QCOMPARE(dialog.edit()->text(), QStringLiteral("https://oud.example/"));
        dialog.edit()->setText(QStringLiteral("https://school.example/les/"));
        ok ? dialog.accept() : dialog.reject();
    });
    Updateadres1Click(guide);
    QTEST(guide.updateAddress, "stored");
}

void TestSettingsDialogs::menuQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("showMenu");
    QTest::addColumn<QString>("fileLine"); // empty: no file written
    // Yes and No each write the choice to the INI file; Cancel keeps the default of showing the
    // menu and writes no file.
    QTest::newRow("ja") << int(QMessageBox::Yes) << true << "MENULESLOPER=1";
    QTest::newRow("nee") << int(QMessageBox::No) << false << "MENULESLOPER=0";
    QTest::newRow("annuleer") << int(QMessageBox::Cancel) << true << "";
}

void TestSettingsDialogs::menuQuestion()
{
    QFETCH(int, answer);
    QFETCH(QString, fileLine);
    MessageBoxRequest asked;
    ScopedMessageBoxHandler handler([&](const MessageBoxRequest &request) {
        asked = request;
        // The handler answers with the button taken from the row.
        return QMessageBox::StandardButton(answer);
    });
    Menulesloper1Click(m_settings, iniPath(), m_notifier);
    QCOMPARE(asked.text, QStringLiteral("Menu lesloper tonen"));
    QCOMPARE(asked.caption, QStringLiteral("Informatie"));
    QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QTEST(m_settings.showMainMenu, "showMenu");
    // Reading the file back gives the value held in memory; after Cancel there is no file, so the
    // default is read.
    QCOMPARE(readSettings(iniPath(), m_settings.programFolder).showMainMenu, m_settings.showMainMenu);
    if (fileLine.isEmpty())
        QVERIFY(!QFile::exists(iniPath()));
    else
        QVERIFY(settingsText(iniPath()).contains(fileLine));
    QVERIFY(m_notifier.isEmpty());
}

void TestSettingsDialogs::relativePaths_data()
{
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("iniFiles");
    QTest::addColumn<bool>("program");
    QTest::addColumn<QStringList>("expected"); // statDataFile, statIniFile, extraProgram, extraProgramFile
    // The guide sits at C:\a\b\guide.lsr, so a ticked box turns its path relative to C:\a\b:
    // data\x.txs, ..\t.ini, ..\..\prog\p.exe. The UNC path stays absolute in every row.
    const QStringList absolute{QStringLiteral("C:\\a\\b\\data\\x.txs"), QStringLiteral("C:\\a\\t.ini"),
                               QStringLiteral("C:\\prog\\p.exe"), QStringLiteral("\\\\server\\share\\f.doc")};
    QTest::newRow("nothing ticked") << false << false << false << absolute;
    QTest::newRow("files") << true << false << false
                           << QStringList{QStringLiteral("data\\x.txs"), absolute[1], absolute[2], absolute[3]};
    QTest::newRow("ini files") << false << true << false
                               << QStringList{absolute[0], QStringLiteral("..\\t.ini"), absolute[2], absolute[3]};
    QTest::newRow("program only") << false << false << true
                                  << QStringList{absolute[0], absolute[1], QStringLiteral("..\\..\\prog\\p.exe"),
                                                 absolute[3]};
}

void TestSettingsDialogs::relativePaths()
{
    QFETCH(bool, files);
    QFETCH(bool, iniFiles);
    QFETCH(bool, program);
    QFETCH(QStringList, expected);
    tstartplanning guide;
    guide.root = std::make_unique<tstarter>();
    guide.filePath = QStringLiteral("C:\\a\\b\\guide.lsr");
    guide.fileName = guide.filePath;
    // The item is two levels below the root, so apply has to walk nested children.
    tstarter *parent = guide.root->addChild(std::make_unique<tstarter>());
    tstarter *item = parent->addChild(std::make_unique<tstarter>());
    item->statDataFile = QStringLiteral("C:\\a\\b\\data\\x.txs");
    item->statIniFile = QStringLiteral("C:\\a\\t.ini");
    item->extraProgram = QStringLiteral("C:\\prog\\p.exe");
    item->extraProgramFile = QStringLiteral("\\\\server\\share\\f.doc");

    RelativePathsDialog dialog;
    // Set before load so the box starts ticked; it is unticked again before apply.
    guide.storeRelative = true;
    dialog.load(guide);
    QVERIFY(dialog.storeRelativeBox()->isChecked());
    dialog.filesBox()->setChecked(files);
    dialog.settingsFilesBox()->setChecked(iniFiles);
    dialog.programBox()->setChecked(program);
    dialog.storeRelativeBox()->setChecked(false);
    // A second apply must leave paths that are already relative unchanged.
    for (int run = 0; run < 2; ++run) // a second run changes nothing
        dialog.apply(guide, m_settings, m_folder.filePath(QStringLiteral("lesloper")), iniPath(), m_notifier);
    QCOMPARE((QStringList{item->statDataFile, item->statIniFile, item->extraProgram, item->extraProgramFile}),
             expected);
    QVERIFY(!guide.storeRelative);
    QVERIFY(!m_settings.defaultStoreRelative);
    // The program-locations box was left unticked, so apply writes no INI file.
    QVERIFY(!QFile::exists(iniPath())); // program locations were not asked for
}

void TestSettingsDialogs::relativePathsProgramLocations()
{
    tstartplanning guide;
    guide.root = std::make_unique<tstarter>();
    guide.filePath = QStringLiteral("/les/guide.lsr");
    // The stat program lies under /opt/lesloper/, the folder of the program path given to apply,
    // so it becomes "bin/tellix.exe"; the D: path is left alone.
    m_settings.statProgram = QStringLiteral("/opt/lesloper/bin/tellix.exe");
    m_settings.graphProgram = QStringLiteral("D:\\plotta\\plotta.exe");
    RelativePathsDialog dialog;
    dialog.programLocationsBox()->setChecked(true);
    dialog.storeRelativeBox()->setChecked(true);
    dialog.apply(guide, m_settings, QStringLiteral("/opt/lesloper/lesloper"), iniPath(), m_notifier);
    QCOMPARE(m_settings.statProgram, QStringLiteral("bin/tellix.exe"));
    QCOMPARE(m_settings.graphProgram, QStringLiteral("D:\\plotta\\plotta.exe"));
    // "QUIZZO" is the default read in init, and apply leaves it unchanged.
    QCOMPARE(m_settings.lessonsProgram, QStringLiteral("QUIZZO"));
    const QString written = settingsText(iniPath());
    QVERIFY(written.contains(QLatin1String("TELLIX=bin/tellix.exe")));
    // Ticking store-relative writes BEWAARRELATIEF=1 to the INI file.
    QVERIFY(written.contains(QLatin1String("BEWAARRELATIEF=1")));
    QVERIFY(m_notifier.isEmpty());
}

void TestSettingsDialogs::baseSoftwareLoadsAndStores()
{
    m_settings.statProgram = QStringLiteral("Tools/TELLIX.EXE");
    m_settings.showMainMenu = false;
    TForm3 dialog;
    int registrations = 0;
    // Counts calls to the file-type registration hook, so no real registration takes place.
    dialog.setFileTypeRegistration([&] { ++registrations; });
    // The caption's "&" mnemonic marker is dropped from the window title.
    dialog.load(m_settings, QStringLiteral("Plek &Basissoftware"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Plek Basissoftware"));
    QCOMPARE(dialog.locationBox(QStringLiteral("Tellix"))->text(), QStringLiteral("Tools/TELLIX.EXE"));
    // "Atlona" is the default map-program location from init's settings.
    QCOMPARE(dialog.locationBox(QStringLiteral("Kaart"))->text(), QStringLiteral("Atlona"));
    QVERIFY(!dialog.showMenuBox()->isChecked());
    QCOMPARE(dialog.locationBox(QStringLiteral("Tellix"))->defaultExtension(), QStringLiteral("EXE"));

    dialog.locationBox(QStringLiteral("Quizbouw"))->setText(QStringLiteral("/opt/quizbouw"));
    dialog.showMenuBox()->setChecked(true);
    dialog.associationsBox()->setChecked(true);
    dialog.store(m_settings, iniPath(), m_notifier);
    // With the associations box ticked, store calls the registration hook exactly once.
    QCOMPARE(registrations, 1);
    const InstallationSettings reread = readSettings(iniPath(), m_settings.programFolder);
    QCOMPARE(reread.lessonMakerProgram, QStringLiteral("/opt/quizbouw"));
    QCOMPARE(reread.statProgram, QStringLiteral("Tools/TELLIX.EXE"));
    QVERIFY(reread.showMainMenu);
    // The full path is the program folder joined with the stored relative location.
    QCOMPARE(m_settings.statProgramPath, m_settings.programFolder + QStringLiteral("Tools/TELLIX.EXE"));

    dialog.load(reread, QStringLiteral("Plek &Basissoftware"));
    QVERIFY(dialog.associationsBox()->isChecked()); // kept from the last use
    QVERIFY(m_notifier.isEmpty());
}

void TestSettingsDialogs::baseSoftwareAutoFill_data()
{
    QTest::addColumn<QString>("plotta");    // box text; "<exists>" names a file that exists
    QTest::addColumn<QStringList>("found"); // names the fake disk search knows
    QTest::addColumn<QStringList>("searched");
    QTest::addColumn<QString>("plottaAfter");
    QTest::addColumn<QString>("cancelledAt"); // the name whose search the user cancels
    // The four names searched after Plotta, in the order autoFill asks for them.
    const QStringList others{QStringLiteral("TELLIX.EXE"), QStringLiteral("IDEON.exe"), QStringLiteral("Atlona"),
                             QStringLiteral("QUIZZO")};
    // An empty box is searched; a box naming a missing file tries PLOTTA.EXE then PL.EXE; a box
    // naming an existing file is not searched. A cancel stops every later search, even the PL.EXE
    // fallback, but keeps what was already filled.
    QTest::newRow("found at once") << "" << QStringList{QStringLiteral("PLOTTA.EXE")}
                                   << QStringList{QStringLiteral("PLOTTA.EXE")} + others << "/disk/PLOTTA.EXE"
                                   << QString();
    QTest::newRow("falls back to PL.EXE")
        << "weg/PLOTTA.EXE" << QStringList{QStringLiteral("PL.EXE")}
        << QStringList{QStringLiteral("PLOTTA.EXE"), QStringLiteral("PL.EXE")} + others << "/disk/PL.EXE" << QString();
    QTest::newRow("nothing found keeps the box")
        << "weg/PLOTTA.EXE" << QStringList{}
        << QStringList{QStringLiteral("PLOTTA.EXE"), QStringLiteral("PL.EXE")} + others << "weg/PLOTTA.EXE"
        << QString();
    QTest::newRow("existing file is not searched") << "<exists>" << QStringList{} << others << "<exists>" << QString();
    QTest::newRow("cancel ends the fill, keeping what was found")
        << "" << QStringList{QStringLiteral("PLOTTA.EXE")}
        << QStringList{QStringLiteral("PLOTTA.EXE"), QStringLiteral("TELLIX.EXE"), QStringLiteral("IDEON.exe")}
        << "/disk/PLOTTA.EXE"
        << "IDEON.exe";
    QTest::newRow("cancel skips the fallback name") << "weg/PLOTTA.EXE" << QStringList{QStringLiteral("PL.EXE")}
                                                    << QStringList{QStringLiteral("PLOTTA.EXE")} << "weg/PLOTTA.EXE"
                                                    << "PLOTTA.EXE";
}

void TestSettingsDialogs::baseSoftwareAutoFill()
{
    QFETCH(QString, plotta);
    QFETCH(QStringList, found);
    QFETCH(QStringList, searched);
    QFETCH(QString, plottaAfter);
    QFETCH(QString, cancelledAt);
    // An empty plotta.exe is created so the "<exists>" row names a real file.
    const QString existing = m_folder.filePath(QStringLiteral("plotta.exe"));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    plotta.replace(QLatin1String("<exists>"), existing);
    plottaAfter.replace(QLatin1String("<exists>"), existing);
    // These four boxes are emptied so each is searched after Plotta.
    for (QString *location :
         {&m_settings.statProgram, &m_settings.mindMapProgram, &m_settings.mapProgram, &m_settings.lessonsProgram})
        location->clear();
    TForm3 dialog;
    QStringList asked;
    // The finder returns nullopt for the cancelled name, an empty string when nothing is found,
    // and "/disk/<name>" otherwise.
    dialog.setFinder([&](const QString &name) -> std::optional<QString> {
        asked.append(name);
        if (name == cancelledAt)
            return std::nullopt;
        return found.contains(name) ? QStringLiteral("/disk/") + name : QString();
    });
    dialog.load(m_settings, QStringLiteral("Plek Basissoftware"));
    dialog.locationBox(QStringLiteral("Plotta"))->setText(plotta);
    dialog.autoFill();
    QCOMPARE(asked, searched);
    QCOMPARE(dialog.locationBox(QStringLiteral("Plotta"))->text(), plottaAfter);
    // The Quizbouw box is neither cleared nor searched, so it keeps its default text.
    QCOMPARE(dialog.locationBox(QStringLiteral("Quizbouw"))->text(), QStringLiteral("Quizbouw"));
}

LESLOPER_TEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
