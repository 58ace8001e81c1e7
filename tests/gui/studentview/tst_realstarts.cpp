#include "platform/watchedstart.h"
#include "util/formfixture.h"
#include "util/recordedarguments.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QProcess>
#include <QStandardPaths>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Items started from the student view with the real outside programs, on a computer whose locale is not
// UTF-8 (LANG=C, as many installations are): a Windows program through Wine, and a document that xdg-open
// finds nothing for. Wine keeps its prefix in this test's own folder; making it is slow, so it is made once.
class TestRealStarts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void namesReachTheWindowsProgram_data();
    void namesReachTheWindowsProgram();
    void damagedProgramIsReported();
    void documentNothingOpensIsReported();

private:
    // Starts the window on a guide in a folder whose name holds é, ü and Chinese, with one item "Start".
    void startOnItem(const std::function<void(tstarter &)> &fill);

    QTemporaryDir m_home;
    std::unique_ptr<FormFixture> m_fixture;
    QString m_guideFolder;
};

void TestRealStarts::initTestCase()
{
    qputenv("LANG", "C");
    qunsetenv("LC_ALL");
    qunsetenv("LC_CTYPE");
    // Nothing opens anything here: no desktop, no registered applications, no browser.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    for (const char *name : {"XDG_DATA_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"}) {
        const QString folder = m_home.filePath(u"leeg/"_s + QLatin1String(name));
        QVERIFY(QDir().mkpath(folder));
        qputenv(name, QFile::encodeName(folder));
    }
    qputenv("BROWSER", "false");
    qputenv("WINEPREFIX", QFile::encodeName(m_home.filePath(u"wine"_s)));
    qputenv("WINEDEBUG", "-all");
    qputenv("WINEDLLOVERRIDES", "mscoree,mshtml="); // no questions about installing Mono or Gecko

    QVERIFY2(!QStandardPaths::findExecutable(u"xdg-open"_s).isEmpty(), "xdg-open is missing: run scripts/bootstrap");
    const QString wine = QStandardPaths::findExecutable(u"wine"_s);
    QVERIFY2(!wine.isEmpty(), "wine is missing: run scripts/bootstrap");
    QProcess boot;
    boot.start(wine, {u"wineboot"_s, u"--init"_s});
    QVERIFY(boot.waitForFinished(600000));
    QCOMPARE(boot.exitCode(), 0);
}

// Wine's server stays a few seconds after its last program; it goes before its prefix does.
void TestRealStarts::cleanupTestCase()
{
    QProcess server;
    server.start(QStandardPaths::findExecutable(u"wineserver"_s), {u"-k"_s});
    QVERIFY(server.waitForFinished(60000));
}

void TestRealStarts::init()
{
    m_fixture = std::make_unique<FormFixture>();
    m_fixture->platform.setStartsForReal(true);
    m_guideFolder = QDir(m_fixture->folder.filePath(u"lessen é ü 汉字"_s)).absolutePath();
    QVERIFY(QDir().mkpath(m_guideFolder));
}

void TestRealStarts::cleanup()
{
    if (m_fixture)
        QVERIFY(m_fixture->notifier.isEmpty());
    m_fixture.reset();
}

void TestRealStarts::startOnItem(const std::function<void(tstarter &)> &fill)
{
    const QString guide = m_fixture->writeGuide(
        u"lessen é ü 汉字/les.lsr"_s, [&fill](tstartplanning &guide) { fill(*addItem(guide, u"Start"_s, kindNone)); });
    m_fixture->start({guide});
    m_fixture->select(u"Start"_s);
}

// A guide stores its names in Windows-1252, which has no Chinese: Chinese comes with the guide's folder, which
// every argument and the working folder name.
void TestRealStarts::namesReachTheWindowsProgram_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("é and ü") << u"café über.txt"_s;
    QTest::newRow("double quotes") << u"foto \"x\".txt"_s;
    QTest::newRow("trailing backslash") << u"C:\\Mijn lessen\\"_s;
    QTest::newRow("tab") << u"tab\there.txt"_s;
}

void TestRealStarts::namesReachTheWindowsProgram()
{
    QFETCH(QString, name);
    startOnItem([&name](tstarter &item) {
        item.kind = kindExtraProgram;
        item.extraProgram = QStringLiteral(WINRECORDER);
        item.extraProgramFile = name;
    });
    m_fixture->startSelected();

    QCOMPARE(m_fixture->platform.calls().size(), 1);
    const QStringList arguments = m_fixture->platform.calls().first().arguments;
    QCOMPARE(arguments.size(), 1);
    QVERIFY2(arguments.first().endsWith(name), qPrintable(arguments.first()));
    const QString windowsFolder = u"Z:"_s + QDir(m_guideFolder).canonicalPath().replace(u'/', u'\\');
    QCOMPARE(waitForRecordedArguments(m_guideFolder, earlyFailureMilliseconds), QStringList{windowsFolder} + arguments);
    QVERIFY(m_fixture->messages.isEmpty());
}

void TestRealStarts::damagedProgramIsReported()
{
    QVERIFY(writeFileBytes(m_guideFolder + u"/kapot.exe"_s, "MZ" + QByteArray(512, '\x7f')));
    startOnItem([](tstarter &item) {
        item.kind = kindExtraProgram;
        item.extraProgram = u"kapot.exe"_s;
    });
    m_fixture->form->launcher().TreeView2DblClick();
    QVERIFY(m_fixture->messages.isEmpty()); // the window does not wait for Wine's verdict

    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->messages.size(), 1, earlyFailureMilliseconds);
    const MessageBoxRequest &message = m_fixture->messages.first();
    QVERIFY2(
        message.text.startsWith(u"Het Windows-programma \"kapot.exe\" kan niet worden gestart: Wine stopte met "_s),
        qPrintable(message.text));
    QCOMPARE(message.type, MessageType::Warning);
}

// Opened by its name: the quotes in it are no command line to strip, and the message quotes it once.
void TestRealStarts::documentNothingOpensIsReported()
{
    const QString name = u"werkblad \"1\".xyz"_s;
    QVERIFY(writeFileBytes(m_guideFolder + u'/' + name, "niets"));
    startOnItem([&name](tstarter &item) {
        item.kind = kindAssociation;
        item.associationFile = name;
    });
    m_fixture->form->launcher().TreeView2DblClick();
    QVERIFY(m_fixture->messages.isEmpty());

    QTRY_COMPARE_WITH_TIMEOUT(m_fixture->messages.size(), 1, earlyFailureMilliseconds);
    QCOMPARE(m_fixture->messages.first().text,
             u"\"werkblad \"1\".xyz\" kan niet worden geopend: de computer heeft er geen programma voor."_s);
}

LESLOPER_TEST_MAIN(TestRealStarts)
#include "tst_realstarts.moc"
