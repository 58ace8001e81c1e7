/*
 * Checks the commands that change a guide's look: the "Titels en vormgeving" dialog (TForm2), its
 * foot button and help, and the entries of the window's popup menus. Session writes a one-item
 * guide with a small left picture, starts the form on it and builds an AuthoringSetup. Look
 * changes are expected to land on the tree editor's undo stack, so each test compares the stack
 * count or index before and after. Dialog answers are queued with answerNextDialog or answerColour
 * before the command runs. The results are read back from the guide fields, the header widgets,
 * the window's modified mark and, at the end, a dump of the saved file.
 */
#include "authoring/buttoncolumn.h"
#include "authoring/itemtreeeditor.h"
#include "authoring/titlesdialog.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/guidecommands.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/lookcommands.h"
#include "studentview/headerpanel.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testmain.h"
#include "util/toolrun.h"
#include "widgets/analogclock.h"
#include "widgets/asktext.h"
#include "widgets/guidechoosers.h"
#include "widgets/helpwindow.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QBuffer>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QFontComboBox>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// Changing the guide's look from the window: "Titels en vormgeving" and the popup menus, each change one
// undoable step that the window shows at once.
class TestLookCommands : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Accepting the filled-in dialog changes several fields at once but must add exactly one undo
    // step.
    void okAppliesTheDialogAsOneStep();
    void cancelLeavesTheGuide();
    // The foot button named titlesButton must open the same dialog as the Plek1 menu entry.
    void footButtonAndMenuOpenTheDialog();
    void helpOpensThePageAboutTheDialog();
    void popupsOpenWhereTheyBelong_data();
    void popupsOpenWhereTheyBelong();
    void popupEntriesChangeTheGuide_data();
    void popupEntriesChangeTheGuide();
    void ticksFollowTheGuide();
    // Uses a form without an AuthoringSetup, so only the guide and the list's colour are checked,
    // not an undo history.
    void studentsPopupChangesTheGuideDirectly();
    void savedChangesReachTheFile();
};

namespace {

constexpr Colour chosenColour = 0x563412; // 0x00BBGGRR of #123456

// Encodes an 8 by 8 red image as JPEG in memory, giving each session's guide a left picture that
// the dialog can remove.
QByteArray smallJpeg()
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return bytes;
}

// One started form on gids.lsr with its AuthoringSetup; the accessors always read the form's
// current guide, so they follow undo and reopening.
struct Session
{
    FormFixture fixture;
    AuthoringSetup *setup = nullptr;

    // The optional fill runs after the defaults (the item "Eerste" and the JPEG), so it can
    // override them before the file is written.
    explicit Session(const std::function<void(tstartplanning &)> &fill = {})
    {
        const QString path = fixture.writeGuide(u"gids.lsr"_s, [&](tstartplanning &guide) {
            addItem(guide, u"Eerste"_s, kindNone);
            guide.leftPictureJpeg = smallJpeg();
            if (fill)
                fill(guide);
        });
        fixture.start({u"ZANDOR"_s, path});
        setup = new AuthoringSetup(*fixture.form, fixture.platform, fixture.notifier);
    }

    tstartplanning &guide() const { return fixture.form->currentGuide(); }
    LookCommands &looks() const { return fixture.form->looks(); }
    // The look commands share the tree editor's undo stack, so one history covers items and look.
    QUndoStack *history() const { return setup->treeEditor()->undoStack(); }
    QLabel *headerLine(int number) const { return fixture.form->pages().header()->line(number); }
};

// Queues the answer for the next colour dialog: it takes the given colour and is accepted.
void answerColour(QColor colour)
{
    answerNextDialog<QColorDialog>([colour](QColorDialog &dialog) {
        dialog.setCurrentColor(colour);
        dialog.accept();
    });
}

// Looks a control up by object name and stops the test binary with qFatal when it is missing,
// instead of returning null.
template <typename Widget> Widget *control(const QWidget &dialog, const char *name)
{
    auto *widget = dialog.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

// Fills in the dialog as an author would: texts, the header colour, the clock, the left picture removed.
void fillInTheDialog(TForm2 &dialog)
{
    control<QLineEdit>(dialog, "Edit1")->setText(u"Rekenen"_s);
    control<QLineEdit>(dialog, "Edit4")->setText(u"Opdrachten"_s);
    control<QLineEdit>(dialog, "Edit5")->setText(u"https://school.nl/ reken /"_s);
    // A click toggles the clock, so the expected showClock is the opposite of the guide's starting
    // value.
    control<QAbstractButton>(dialog, "CheckBox2")->click();
    // Button1 leads to the colour dialog answered with #123456, which the guide stores as
    // chosenColour.
    control<QPushButton>(dialog, "Button1")->click();
    answerColour(QColor(0x12, 0x34, 0x56));
    // BitBtn2 removes the left picture, leaving neither the BMP nor the JPEG field set.
    control<QPushButton>(dialog, "BitBtn2")->click();
}

} // namespace

void TestLookCommands::okAppliesTheDialogAsOneStep()
{
    Session session;
    const GuideLook before = lookOf(session.guide());
    const int steps = session.history()->count();
    answerNextDialog<TForm2>([](TForm2 &dialog) {
        fillInTheDialog(dialog);
        dialog.accept();
    });
    session.fixture.form->action(MainAction::Plek1)->trigger();

    const tstartplanning &guide = session.guide();
    QCOMPARE(guide.line1Text, u"Rekenen"_s);
    QCOMPARE(guide.listTitle, u"Opdrachten"_s);
    QCOMPARE(guide.updateAddress, u"https://school.nl/reken/"_s);
    QCOMPARE(guide.showClock, !before.showClock);
    QCOMPARE(guide.headerColour, chosenColour);
    QVERIFY(!guide.leftPictureBmp && !guide.leftPictureJpeg);
    // Fields the dialog did not touch must keep their value.
    QCOMPARE(guide.line2Text, before.line2Text);
    // The window shows it at once.
    QCOMPARE(session.headerLine(1)->text(), u"Rekenen"_s);
    // The clock's background follows the header colour.
    QCOMPARE(session.fixture.form->pages().header()->clock()->background(), QColor(0x12, 0x34, 0x56));
    // Polled with QTRY, since the test allows the modified mark to appear only after pending
    // events are processed.
    QTRY_VERIFY(session.fixture.form->isWindowModified());

    QCOMPARE(session.history()->count(), steps + 1);
    session.history()->undo();
    // Undo must restore the whole look, not just the fields changed, and update the header text
    // with it.
    QCOMPARE(lookOf(session.guide()), before);
    QCOMPARE(session.headerLine(1)->text(), before.line1Text);
    QTRY_VERIFY(!session.fixture.form->isWindowModified());
    session.history()->redo();
    QCOMPARE(session.guide().headerColour, chosenColour);
}

// Rejecting after filling in everything must leave the guide and the history untouched.
void TestLookCommands::cancelLeavesTheGuide()
{
    Session session;
    const GuideLook before = lookOf(session.guide());
    const int steps = session.history()->count();
    answerNextDialog<TForm2>([](TForm2 &dialog) {
        fillInTheDialog(dialog);
        dialog.reject();
    });
    session.fixture.form->action(MainAction::Plek1)->trigger();
    QCOMPARE(lookOf(session.guide()), before);
    QCOMPARE(session.history()->count(), steps);

    // The next opening starts from the guide again, and "OK" without a change adds no step.
    answerNextDialog<TForm2>([&before](TForm2 &dialog) {
        // The reopened dialog starts from the guide, not from the rejected input.
        QCOMPARE(dialog.look(), before);
        dialog.accept();
    });
    session.fixture.form->action(MainAction::Plek1)->trigger();
    QCOMPARE(session.history()->count(), steps);
}

void TestLookCommands::footButtonAndMenuOpenTheDialog()
{
    Session session;
    QVERIFY(session.fixture.form->action(MainAction::Plek1)->isEnabled());
    int opened = 0;
    answerNextDialog<TForm2>([&opened](TForm2 &dialog) {
        ++opened;
        QCOMPARE(dialog.windowTitle(), u"Titels en Vormgeving"_s);
        dialog.reject();
    });
    // Only the button is clicked, so the count of 1 shows that it alone opened the dialog.
    session.setup->buttonColumn()->button(u"titlesButton"_s)->click();
    QCOMPARE(opened, 1);
}

void TestLookCommands::helpOpensThePageAboutTheDialog()
{
    Session session;
    HelpWindow *help = nullptr;
    // The help window is found as a child of the dialog, so it is looked up before the dialog is
    // rejected.
    answerNextDialog<TForm2>([&help](TForm2 &dialog) {
        control<QPushButton>(dialog, "HelpBtn")->click();
        help = dialog.findChild<HelpWindow *>();
        dialog.reject();
    });
    session.fixture.form->action(MainAction::Plek1)->trigger();
    QVERIFY(help);
    QCOMPARE(help->shownPage(), u"vormgeving.html"_s);
    help->close();
}

// Pairs a window widget's object name with the object name of the popup it must open.
void TestLookCommands::popupsOpenWhereTheyBelong_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("menu");
    QTest::newRow("header line") << u"Label19"_s << u"PopupMenu3"_s;
    QTest::newRow("header picture") << u"Image1"_s << u"PopupMenu3"_s;
    QTest::newRow("header clock") << u"Notebook3"_s << u"PopupMenu3"_s;
    QTest::newRow("list title") << u"Label21"_s << u"PopupMenu2"_s;
    QTest::newRow("list subtitle") << u"Label1"_s << u"PopupMenu2"_s;
    QTest::newRow("build page list") << u"TreeView1"_s << u"PopupMenu1"_s;
    QTest::newRow("student list") << u"TreeView2"_s << u"PopupMenu1"_s;
    QTest::newRow("band left of the list") << u"PaintBox4"_s << u"PopupMenu5"_s;
    QTest::newRow("band below the comment") << u"PaintBox8"_s << u"PopupMenu5"_s;
}

void TestLookCommands::popupsOpenWhereTheyBelong()
{
    QFETCH(QString, widget);
    QFETCH(QString, menu);
    Session session;
    QWidget *target = session.fixture.form->findChild<QWidget *>(widget);
    QVERIFY(target);
    // Scroll areas get their context-menu events on the viewport, so the event goes there.
    if (auto *view = qobject_cast<QAbstractScrollArea *>(target))
        target = view->viewport();
    // The event uses the local point (2, 2) together with that point's global position.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &event);
    // The popup is found as the active popup widget and closed afterwards so it does not stay open
    // for the next row.
    auto *shown = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), menu);
    shown->close();
}

void TestLookCommands::popupEntriesChangeTheGuide_data()
{
    // How each entry is answered: a colour, a font or a text.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<std::function<bool(const tstartplanning &)>>("changed");
    // Turns a member pointer into a predicate: true when that colour field equals chosenColour.
    const auto colour = [](Colour tstartplanning::*field) {
        return std::function([field](const tstartplanning &guide) { return guide.*field == chosenColour; });
    };
    // True when that font field names the family "Liberation Mono", the family the font dialog is
    // given below.
    const auto font = [](FontRecord tstartplanning::*field) {
        return std::function(
            [field](const tstartplanning &guide) { return (guide.*field).name == u"Liberation Mono"_s; });
    };
    // True when that text field equals "Nieuw", the text typed into the question below.
    const auto text = [](QString tstartplanning::*field) {
        return std::function([field](const tstartplanning &guide) { return guide.*field == u"Nieuw"_s; });
    };
    QTest::newRow("Kleur kop") << u"Kleurkop1"_s << u"colour"_s << colour(&tstartplanning::headerColour);
    QTest::newRow("Kleur urenwijzer") << u"Kleururenwijzer1"_s << u"colour"_s
                                      << colour(&tstartplanning::hourHandColour);
    QTest::newRow("kleur secondenwijzer")
        << u"Kleursecondenwijzer1"_s << u"colour"_s << colour(&tstartplanning::secondHandColour);
    QTest::newRow("Tekst derde regel") << u"Tekstderderegel1"_s << u"text"_s << text(&tstartplanning::line3Text);
    QTest::newRow("Font eerste regel") << u"Fonteersteregel1"_s << u"font"_s << font(&tstartplanning::line1Font);
    QTest::newRow("Achtergrondkleur") << u"Achtergrondkleur1"_s << u"colour"_s
                                      << colour(&tstartplanning::titleBackColour);
    QTest::newRow("Tekst subtitel") << u"Tekstsubtitel1"_s << u"text"_s << text(&tstartplanning::listSubtitle);
    QTest::newRow("Font titel") << u"Fonttitel1"_s << u"font"_s << font(&tstartplanning::listTitleFont);
    QTest::newRow("Font itemlijst") << u"Fontitemlijst1"_s << u"font"_s << font(&tstartplanning::itemListFont);
    QTest::newRow("Kleur itemlijst") << u"Kleuritemlijst1"_s << u"colour"_s << colour(&tstartplanning::listColour);
}

void TestLookCommands::popupEntriesChangeTheGuide()
{
    QFETCH(QString, entry);
    QFETCH(QString, answer);
    QFETCH(std::function<bool(const tstartplanning &)>, changed);
    Session session;
    const GuideLook before = lookOf(session.guide());
    const int steps = session.history()->count();
    if (answer == u"colour"_s) {
        answerColour(QColor(0x12, 0x34, 0x56));
    } else if (answer == u"font"_s) {
        answerNextDialog<FontColourDialog>([](FontColourDialog &dialog) {
            dialog.family()->setCurrentFont(QFont(u"Liberation Mono"_s));
            dialog.accept();
        });
    } else {
        answerNextDialog<AskTextDialog>([](AskTextDialog &dialog) {
            // Every text entry is expected to ask with the label "Geef naam".
            QCOMPARE(dialog.findChild<QLabel *>()->text(), u"Geef naam"_s);
            dialog.edit()->setText(u"Nieuw"_s);
            dialog.accept();
        });
    }
    QAction *command = session.looks().entry(entry);
    QVERIFY(command);
    command->trigger();
    // The row's predicate checks that the entry's own field changed.
    QVERIFY(changed(session.guide()));
    QCOMPARE(session.history()->count(), steps + 1);
    session.history()->undo();
    QCOMPARE(lookOf(session.guide()), before);

    // Cancelling the question changes nothing and adds no step.
    if (answer == u"colour"_s)
        answerNextDialog<QColorDialog>([](QColorDialog &dialog) { dialog.reject(); });
    else if (answer == u"font"_s)
        answerNextDialog<FontColourDialog>([](FontColourDialog &dialog) { dialog.reject(); });
    else
        answerNextDialog<AskTextDialog>([](AskTextDialog &dialog) { dialog.reject(); });
    command->trigger();
    QCOMPARE(lookOf(session.guide()), before);
    // Compares the index, not the count: the undone step stays in the stack, and any new push
    // would drop it and move the index to steps + 1.
    QCOMPARE(session.history()->index(), steps);
}

// The clock and centring entries are checkable actions whose ticks mirror the guide. The guide
// starts with both off; triggering turns each on, and two undos turn both off again, clock
// included.
void TestLookCommands::ticksFollowTheGuide()
{
    Session session([](tstartplanning &guide) {
        guide.showClock = false;
        guide.centerHeaderLines = false;
    });
    QAction *clock = session.looks().entry(u"Toonklok1"_s);
    QAction *centre = session.looks().entry(u"Tekstencentreren1"_s);
    QVERIFY(!clock->isChecked());
    QVERIFY(!centre->isChecked());

    clock->trigger();
    QVERIFY(session.guide().showClock);
    QVERIFY(clock->isChecked());
    QVERIFY(session.fixture.form->pages().header()->clock()->isVisibleTo(session.fixture.form.get()));
    centre->trigger();
    QVERIFY(session.guide().centerHeaderLines);
    QVERIFY(centre->isChecked());

    session.history()->undo();
    session.history()->undo();
    QVERIFY(!clock->isChecked());
    QVERIFY(!centre->isChecked());
    QVERIFY(!session.fixture.form->pages().header()->clock()->isVisibleTo(session.fixture.form.get()));

    // A guide opened later brings its own ticks.
    session.fixture.openAnswer = session.fixture.writeGuide(u"ander.lsr"_s);
    session.fixture.form->commands().Open1Click();
    QVERIFY(clock->isChecked());
    QVERIFY(centre->isChecked());
}

void TestLookCommands::studentsPopupChangesTheGuideDirectly()
{
    FormFixture fixture;
    fixture.start({fixture.writeGuide(u"gids.lsr"_s)});
    LookCommands &looks = fixture.form->looks();
    // The item-list colour entry must be reachable from the students' list menu.
    QVERIFY(looks.itemListMenu()->actions().contains(looks.entry(u"Kleuritemlijst1"_s)));
    answerColour(QColor(0x12, 0x34, 0x56));
    looks.entry(u"Kleuritemlijst1"_s)->trigger();
    QCOMPARE(fixture.form->currentGuide().listColour, chosenColour);
    // The list's Base palette colour shows the chosen colour at once.
    QCOMPARE(fixture.list()->palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
}

// Applies the dialog, a subtitle and a centring toggle, saves, then reads the file back through
// the dump tool.
void TestLookCommands::savedChangesReachTheFile()
{
    Session session;
    answerNextDialog<TForm2>([](TForm2 &dialog) {
        fillInTheDialog(dialog);
        dialog.accept();
    });
    session.fixture.form->action(MainAction::Plek1)->trigger();
    answerNextDialog<AskTextDialog>([](AskTextDialog &dialog) {
        dialog.edit()->setText(u"Groep 5"_s);
        dialog.accept();
    });
    session.looks().entry(u"Tekstsubtitel1"_s)->trigger();
    // The default guide centres its header lines, so this toggle leaves centerHeaderLines false in
    // the file.
    session.looks().entry(u"Tekstencentreren1"_s)->trigger();
    session.fixture.form->commands().Bewaar1Click();

    // The dump tool prints the saved guide's fields as one JSON object on standard output.
    const ToolRun dump = runTool({u"dump"_s, session.guide().filePath});
    QCOMPARE(dump.exitCode, 0);
    const QJsonObject fields = QJsonDocument::fromJson(dump.out.toUtf8()).object();
    QCOMPARE(fields[u"line1Text"_s].toString(), u"Rekenen"_s);
    QCOMPARE(fields[u"listTitle"_s].toString(), u"Opdrachten"_s);
    QCOMPARE(fields[u"listSubtitle"_s].toString(), u"Groep 5"_s);
    QCOMPARE(fields[u"updateAddress"_s].toString(), u"https://school.nl/reken/"_s);
    // The colour is stored as the same integer as chosenColour.
    QCOMPARE(fields[u"headerColour"_s].toInt(), chosenColour);
    QCOMPARE(fields[u"centerHeaderLines"_s].toBool(), false);
    // The picture removed in the dialog must be absent from the file in both formats.
    QVERIFY(fields[u"leftPictureJpeg"_s].isNull());
    QVERIFY(fields[u"leftPictureBmp"_s].isNull());
}

LESLOPER_TEST_MAIN(TestLookCommands)
#include "tst_lookcommands.moc"
