/*
 * Tests how the main window starts and saves. This covers which command-line arguments choose
 * authoring mode and the guide, what each mode shows, which guide or page appears with no
 * arguments, the caption, a failing load, saving with and without a name, and resetting layout
 * positions. Each test writes guide files into a FormFixture folder and starts the form with an
 * argument list. Open and save dialogs are answered through the fixture's openAnswer and
 * saveAnswer fields, and what the form reports collects in messages and notifier.
 */
#include "mainwindow/guidecommands.h"
#include "mainwindow/guidedisplay.h"
#include "studentview/studentview.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testmain.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTabBar>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestStartupModes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void modesAndArguments_data();
    void modesAndArguments();
    void modeControls_data();
    void modeControls();
    void menuEntriesCarryTheirOwnNames();
    void frontPageLeadsToChosenGuide();
    void firstBeginGuideIsLoaded();
    void settingHidesMenuBar();
    void caption_data();
    void caption();
    void unreadableGuideKeepsCurrentOne();
    void saveAsksForANameOnce();
    void saveDialogAddsTheExtension_data();
    void saveDialogAddsTheExtension();
    void resetPositionsAreSaved();
};

// The rows show that ZANDOR in any letter case and at any position selects authoring mode, while
// ZANDORR does not. With two guides the later argument is loaded, and a missing file is skipped
// without a message. With no guide loaded, the caption is just "Lesloper".
void TestStartupModes::modesAndArguments_data()
{
    QTest::addColumn<QStringList>("arguments"); // "first" and "second" stand for two existing guides
    QTest::addColumn<bool>("authoring");
    QTest::addColumn<QString>("caption");

    QTest::newRow("guide only") << QStringList{u"first"_s} << false << u"first.lsr  -  Lesloper"_s;
    QTest::newRow("word in lower case first")
        << QStringList{u"zandor"_s, u"first"_s} << true << u"first.lsr  -  Lesloper"_s;
    QTest::newRow("word in mixed case last")
        << QStringList{u"first"_s, u"ZaNdOr"_s} << true << u"first.lsr  -  Lesloper"_s;
    QTest::newRow("two guides: the last stays")
        << QStringList{u"first"_s, u"second"_s} << false << u"second.lsr  -  Lesloper"_s;
    QTest::newRow("missing file ignored")
        << QStringList{u"first"_s, u"missing"_s} << false << u"first.lsr  -  Lesloper"_s;
    QTest::newRow("word alone") << QStringList{u"ZANDOR"_s} << true << u"Lesloper"_s;
    QTest::newRow("near miss of the word") << QStringList{u"ZANDORR"_s} << false << u"Lesloper"_s;
}

void TestStartupModes::modesAndArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, authoring);
    QFETCH(QString, caption);
    FormFixture fixture;
    fixture.writeGuide(QStringLiteral("first.lsr"));
    fixture.writeGuide(QStringLiteral("second.lsr"));
    // The names first, second and missing become full paths in the fixture folder. No missing.lsr
    // is written, so that path does not exist.
    for (QString &argument : arguments) {
        if (argument == QLatin1String("first") || argument == QLatin1String("second") ||
            argument == QLatin1String("missing"))
            argument = fixture.path(argument + QStringLiteral(".lsr"));
    }
    fixture.start(arguments);
    QCOMPARE(fixture.form->authoringMode(), authoring);
    // Authors' titles hold Qt's place for the unsaved-changes mark.
    QCOMPARE(fixture.form->windowTitle().remove(QStringLiteral("[*]")), caption);
    // Every row expects page 0 of Notebook5, whereas a start with no arguments and no begin guide
    // shows page 1.
    QCOMPARE(fixture.form->findChild<QStackedWidget *>(QStringLiteral("Notebook5"))->currentIndex(), 0);
    QVERIFY(fixture.messages.isEmpty());
    QVERIFY(fixture.notifier.isEmpty());
}

void TestStartupModes::modeControls_data()
{
    QTest::addColumn<bool>("authoring");
    QTest::newRow("student") << false;
    QTest::newRow("author") << true;
}

void TestStartupModes::modeControls()
{
    // Authors see TabSet1 and start on tab and page 0. Students have the tab bar hidden, start on
    // index 1 and get a locked student-view layout.
    QFETCH(bool, authoring);
    FormFixture fixture;
    QStringList arguments{fixture.writeGuide(QStringLiteral("les.lsr"))};
    if (authoring)
        arguments << QStringLiteral("zandor");
    fixture.start(arguments);
    TstarterForm &form = *fixture.form;
    QCOMPARE(form.findChild<QTabBar *>(QStringLiteral("TabSet1"))->isHidden(), !authoring);
    QCOMPARE(form.findChild<QTabBar *>(QStringLiteral("TabSet1"))->currentIndex(), authoring ? 0 : 1);
    QCOMPARE(form.findChild<QStackedWidget *>(QStringLiteral("Notebook1"))->currentIndex(), authoring ? 0 : 1);
    QCOMPARE(form.action(MainAction::Nieuw1)->isVisible(), authoring);
    QVERIFY(form.action(MainAction::Open1)->isVisible());
    QVERIFY(form.action(MainAction::Hoofdmenu1)->isVisible());
    QCOMPARE(form.action(MainAction::Bewaar1)->isVisible(), authoring);
    QCOMPARE(form.action(MainAction::Bewaarals1)->isVisible(), authoring);
    QCOMPARE(form.action(MainAction::Plekprogrammas1)->isVisible(), authoring);
    // Opties1 is the one checked entry that only students see.
    QCOMPARE(form.action(MainAction::Opties1)->isVisible(), !authoring);
    QVERIFY(form.action(MainAction::Computercontrole1)->isVisible());
    QCOMPARE(form.pages().studentView()->isLayoutLocked(), !authoring);
    // Menus are matched by their text, & mnemonic included.
    const QStringList authorMenus{QStringLiteral("&Paden"), QStringLiteral("&Vormgeving"), QStringLiteral("&Controle")};
    for (QAction *entry : form.menuBar()->actions()) {
        if (authorMenus.contains(entry->text()))
            QCOMPARE(entry->isVisible(), authoring);
    }
}

void TestStartupModes::menuEntriesCarryTheirOwnNames()
{
    FormFixture fixture;
    fixture.start({QStringLiteral("ZANDOR")});
    // Every MainAction below Count must exist and be the only QAction child carrying its object
    // name. This catches both missing and duplicated names.
    for (int id = 0; id < int(MainAction::Count); ++id) {
        QAction *entry = fixture.form->action(MainAction(id));
        QVERIFY(entry);
        QCOMPARE(fixture.form->findChildren<QAction *>(actionObjectName(MainAction(id))), QList<QAction *>{entry});
    }
}

void TestStartupModes::frontPageLeadsToChosenGuide()
{
    FormFixture fixture;
    // With no begin guide in the folder, the form starts on the front page. Open1Click then opens
    // the guide named by openAnswer.
    fixture.openAnswer = fixture.writeGuide(QStringLiteral("gekozen.lsr"), [](tstartplanning &guide) {
        addItem(guide, QStringLiteral("Eerste"), kindNone);
        addItem(guide, QStringLiteral("Tweede"), kindNone);
    });
    fixture.start({});
    TstarterForm &form = *fixture.form;
    auto *notebook5 = form.findChild<QStackedWidget *>(QStringLiteral("Notebook5"));
    QCOMPARE(notebook5->currentIndex(), 1);
    QVERIFY(!form.authoringMode());

    form.commands().Open1Click();
    QCOMPARE(notebook5->currentIndex(), 0);
    // After opening, the form shows page 0 of Notebook5, student page 1 of Notebook1, and the
    // first item selected.
    QCOMPARE(form.findChild<QStackedWidget *>(QStringLiteral("Notebook1"))->currentIndex(), 1);
    QCOMPARE(form.windowTitle(), QStringLiteral("gekozen.lsr  -  Lesloper"));
    QCOMPARE(fixture.selectedCaption(), QStringLiteral("Eerste"));
    QVERIFY(fixture.messages.isEmpty());
}

void TestStartupModes::firstBeginGuideIsLoaded()
{
    FormFixture fixture;
    QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("begin_0.lsr"))); // a folder is no guide
    // begin_b is written before begin_a, but begin_a is the one loaded, so creation order does not
    // decide. aaa.lsr is passed over, and no arguments leaves student mode.
    fixture.writeGuide(QStringLiteral("begin_b.lsr"));
    fixture.writeGuide(QStringLiteral("begin_a.lsr"));
    fixture.writeGuide(QStringLiteral("aaa.lsr"));
    fixture.start({});
    QCOMPARE(fixture.form->windowTitle(), QStringLiteral("begin_a.lsr  -  Lesloper"));
    QCOMPARE(fixture.form->findChild<QStackedWidget *>(QStringLiteral("Notebook5"))->currentIndex(), 0);
    QVERIFY(!fixture.form->authoringMode());
}

void TestStartupModes::settingHidesMenuBar()
{
    FormFixture fixture;
    // guide.INI in the fixture folder sets menulesloper to 0, which must hide the menu bar.
    QFile settings(fixture.path(QStringLiteral("guide.INI")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[LESLOPER]\r\nmenulesloper=0\r\n");
    settings.close();
    fixture.start({fixture.writeGuide(QStringLiteral("les.lsr"))});
    QVERIFY(fixture.form->menuBar()->isHidden());
}

void TestStartupModes::caption_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("caption");
    // The caption keeps only the part after the last / or \, with its letter case, followed by "
    // -  Lesloper" with two spaces on each side. An empty file name gives "Lesloper" alone.
    QTest::newRow("never saved") << u""_s << u"Lesloper"_s;
    QTest::newRow("Linux path") << u"/home/juf/gidsen/les 1.lsr"_s << u"les 1.lsr  -  Lesloper"_s;
    QTest::newRow("Windows path") << u"C:\\Gids\\les.LSR"_s << u"les.LSR  -  Lesloper"_s;
    QTest::newRow("no folder") << u"les.lsr"_s << u"les.lsr  -  Lesloper"_s;
}

void TestStartupModes::caption()
{
    QFETCH(QString, fileName);
    QFETCH(QString, caption);
    tstartplanning guide;
    guide.fileName = fileName;
    QCOMPARE(windowCaption(guide), caption);
}

void TestStartupModes::unreadableGuideKeepsCurrentOne()
{
    FormFixture fixture;
    const QString good = fixture.writeGuide(
        QStringLiteral("goed.lsr"), [](tstartplanning &guide) { addItem(guide, QStringLiteral("Blijft"), kindNone); });
    QFile broken(fixture.path(QStringLiteral("kapot.lsr")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // These bytes must fail to load as a guide.
    broken.write("\x26\x00\x00\x00 not a guide", 16);
    broken.close();
    fixture.start({good});
    fixture.openAnswer = broken.fileName();
    fixture.form->commands().Open1Click();
    // A failed open gives one error message naming the file, and the form keeps the previous
    // guide, its title and its item.
    QCOMPARE(fixture.messages.size(), 1);
    QCOMPARE(fixture.messages.first().type, MessageType::Error);
    QVERIFY(fixture.messages.first().text.contains(QStringLiteral("kapot.lsr")));
    QCOMPARE(fixture.form->windowTitle(), QStringLiteral("goed.lsr  -  Lesloper"));
    QVERIFY(fixture.find(QStringLiteral("Blijft")).isValid());
}

void TestStartupModes::saveAsksForANameOnce()
{
    FormFixture fixture;
    fixture.start({QStringLiteral("ZANDOR")});
    TstarterForm &form = *fixture.form;
    fixture.saveAnswer = fixture.path(QStringLiteral("nieuw.lsr"));
    // The new guide has no file name yet, so the first save asks for one and saveQuestions counts
    // that question.
    form.commands().Bewaar1Click();
    QCOMPARE(fixture.saveQuestions, 1);
    QVERIFY(QFileInfo::exists(fixture.saveAnswer));
    QCOMPARE(form.windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("nieuw.lsr  -  Lesloper"));

    // The text is changed so that re-reading the file proves the second save wrote it, without
    // asking again.
    form.currentGuide().line1Text = QStringLiteral("Tweede keer");
    form.commands().Bewaar1Click();
    QCOMPARE(fixture.saveQuestions, 1);
    // The file is loaded on its own, separate from the form's copy in memory.
    const GuideLoadResult reread = loadGuide(fixture.saveAnswer, fixture.notifier);
    QVERIFY(reread.ok());
    QCOMPARE(reread.guide->line1Text, QStringLiteral("Tweede keer"));
    QCOMPARE(reread.guide->root->children.size(), std::size_t(1)); // the new guide's "Item 1"
    QVERIFY(fixture.messages.isEmpty());
    QVERIFY(fixture.notifier.isEmpty());
}

void TestStartupModes::saveDialogAddsTheExtension_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    // A name without an extension gets .lsr in lower case, while a typed extension is kept as
    // written.
    QTest::newRow("no extension: in lower case") << u"Aardrijkskunde"_s << u"Aardrijkskunde.lsr"_s;
    QTest::newRow("an extension keeps its case") << u"Week1.LSR"_s << u"Week1.LSR"_s;
}

// The program's own save dialog, as an author types a name into it.
void TestStartupModes::saveDialogAddsTheExtension()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    FormFixture fixture;
    // Without chooseGuideToSave, the form falls back to a real QFileDialog, which is answered
    // below.
    fixture.adjustEnvironment = [](FormEnvironment &environment) { environment.chooseGuideToSave = nullptr; };
    fixture.start({u"ZANDOR"_s});
    answerNextDialog<QFileDialog>([&](QFileDialog &dialog) {
        dialog.selectFile(fixture.path(typed));
        static_cast<QDialog &>(dialog).accept(); // "Bewaar", which QFileDialog keeps protected
    });
    fixture.form->commands().Bewaarals1Click();
    // Exactly one .lsr file must exist afterwards, under the expected name.
    QCOMPARE(QDir(fixture.folder.path()).entryList({u"*.lsr"_s}, QDir::Files, QDir::Name), QStringList{saved});
}

void TestStartupModes::resetPositionsAreSaved()
{
    FormFixture fixture;
    // The guide is written with positions that differ from the reset values, so the reset is
    // visible after saving.
    const QString path = fixture.writeGuide(QStringLiteral("les.lsr"), [](tstartplanning &guide) {
        guide.centerHeaderLines = false;
        guide.listPanelWidth = 150;
        guide.leftBandWidth = 20;
        guide.line2Top = 90;
        addItem(guide, QStringLiteral("Een"), kindNone);
    });
    // Authoring mode is needed for the save command.
    fixture.start({path, QStringLiteral("zandor")});
    // The reset layout must reach the saved file. The expected values below are the positions
    // Origineleposities1Click sets, as read back from the file.
    fixture.form->display().Origineleposities1Click();
    fixture.form->commands().Bewaar1Click();
    const GuideLoadResult saved = loadGuide(path, fixture.notifier);
    QVERIFY(saved.ok());
    const tstartplanning &guide = *saved.guide;
    QCOMPARE(guide.listPanelWidth, 320);
    QCOMPARE(guide.leftBandWidth, 91);
    QCOMPARE(guide.topBandHeight, 40);
    QCOMPARE(guide.bottomBandHeight, 40);
    QCOMPARE(guide.commentColumnWidth, 301);
    QCOMPARE(guide.gapColumnWidth, 105);
    QCOMPARE(guide.commentTopHeight, 49);
    QCOMPARE(
        QList<int>({guide.line1Left, guide.line1Top, guide.line2Left, guide.line2Top, guide.line3Left, guide.line3Top}),
        QList<int>({201, 11, 201, 41, 201, 74}));
    QVERIFY(fixture.messages.isEmpty());
}

LESLOPER_TEST_MAIN(TestStartupModes)
#include "tst_startupmodes.moc"
