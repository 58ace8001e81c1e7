/*
 * Drives the form's whole-guide menu entries through a FormFixture and checks what the author
 * sees: the file check's results window or message, read-only switching of the guide's media
 * files, font adjustment as an undo step, shortcut creation and the file-type tick. Each test
 * writes a guide with startWith, starts the form on it and builds an AuthoringSetup. It queues
 * dialog answers with answerNextDialog or a ScopedMessageBoxHandler before triggering an action,
 * so the dialog that action opens finds its answer waiting. Messages sent to the notifier collect
 * in fixture.messages, which the tests count and read afterwards.
 */
#include "authoring/itemtreeeditor.h"
#include "dialogs/checkresultswindow.h"
#include "dialogs/fontadjustmentdialog.h"
#include "dialogs/plekbasissoftwaredialog.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/filecheckcommand.h"
#include "mainwindow/guidedisplay.h"
#include "util/desktopfolders.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "widgets/messagebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// The whole-guide commands as the author reaches them from the menus.
class TestGuideToolEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkShowsTheResultsWindow();
    void cleanCheckIsAnnouncedOnlyByTheCheckEntries();
    void readOnlyEndsWithKlaar();
    void readOnlyAsksOnceAboutFilesOutside_data();
    void readOnlyAsksOnceAboutFilesOutside();
    void adjustmentIsOneUndoableStep();
    void shortcutEntries_data();
    void shortcutEntries();
    void associationsTickRegistersTheFileTypes();

private:
    // Returns the AuthoringSetup built on the started form; a non-empty comment goes onto the
    // first item only.
    AuthoringSetup *startWith(FormFixture &fixture, const QStringList &mediaFiles, const QByteArray &comment = {});
};

// One sound item per file; the first carries the comment.
AuthoringSetup *TestGuideToolEntries::startWith(FormFixture &fixture, const QStringList &mediaFiles,
                                                const QByteArray &comment)
{
    // Each media file becomes its own item captioned "Geluid" of kind kindMedia, in list order;
    // the returned path is that of the written gids.lsr.
    const QString path = fixture.writeGuide(u"gids.lsr"_s, [&](tstartplanning &guide) {
        for (const QString &mediaFile : mediaFiles) {
            tstarter *item = guide.root->addChild(newItem(guide, u"Geluid"_s));
            item->kind = kindMedia;
            item->mediaFile = mediaFile;
        }
        // The comment goes on the first child, so a caller passing a comment must also pass at
        // least one media file.
        if (!comment.isEmpty())
            guide.root->children.front()->comment = comment;
    });
    // Starts the form with two arguments: a fixed first one, then the written guide's path.
    fixture.start({u"ZANDOR"_s, path});
    // Built only after start, on the form, platform and notifier held by the fixture.
    auto *setup = new AuthoringSetup(*fixture.form, fixture.platform, fixture.notifier);
    // Makes the pages show the first item, as they do at start-up.
    fixture.form->display().toonstarter();
    return setup;
}

// weg.wav is never written, so the check reports it missing in TForm5 and not through a message.
// The memo is read before OK closes the window.
void TestGuideToolEntries::checkShowsTheResultsWindow()
{
    FormFixture fixture;
    AuthoringSetup *setup = startWith(fixture, {u"weg.wav"_s});
    QStringList shown;
    answerNextDialog<TForm5>([&shown](TForm5 &window) {
        shown = window.Memo1()->toPlainText().split(u'\n');
        window.okButton()->click();
    });
    fixture.form->action(MainAction::Test1)->trigger();
    // The single line is the guide's full path, two spaces, the caption "Geluid" padded with five
    // spaces, then the file name "weg.wav".
    QCOMPARE(shown, QStringList{fixture.path(u"gids.lsr"_s) + u"  Geluid     weg.wav"_s});
    QVERIFY(setup->fileCheck()->errorsFound());
    QVERIFY(fixture.messages.isEmpty());
}

// A media entry given as an http address is reported as no error. Each menu entry then announces
// the clean result with exactly one message, while the silent call posts none.
void TestGuideToolEntries::cleanCheckIsAnnouncedOnlyByTheCheckEntries()
{
    FormFixture fixture;
    AuthoringSetup *setup = startWith(fixture, {u"http://school.nl/geluid.wav"_s});
    for (const MainAction entry : {MainAction::Test1, MainAction::Test2}) {
        // Cleared per entry, so each trigger's message count is checked on its own.
        fixture.messages.clear();
        fixture.form->action(entry)->trigger();
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(fixture.messages.first().text, u"Geen fouten gevonden"_s);
    }
    fixture.messages.clear();
    // The false argument runs the same check without the closing announcement, so errorsFound
    // stays false and no message appears.
    setup->fileCheck()->Test1Click(false); // as the zip command runs it
    QVERIFY(fixture.messages.isEmpty());
    QVERIFY(!setup->fileCheck()->errorsFound());
}

// An empty geluid.wav is created so the guide's media file exists. Readonly1 clears the owner's
// write bit and Readonly2 sets it back, and each posts one message, the last being "Klaar".
void TestGuideToolEntries::readOnlyEndsWithKlaar()
{
    FormFixture fixture;
    startWith(fixture, {u"geluid.wav"_s});
    QFile sound(fixture.path(u"geluid.wav"_s));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.close();
    fixture.form->action(MainAction::Readonly1)->trigger();
    QVERIFY(!(QFileInfo(sound.fileName()).permissions() & QFileDevice::WriteOwner));
    fixture.form->action(MainAction::Readonly2)->trigger();
    QVERIFY(QFileInfo(sound.fileName()).permissions() & QFileDevice::WriteOwner);
    QCOMPARE(fixture.messages.size(), 2);
    QCOMPARE(fixture.messages.last().text, u"Klaar"_s);
}

// One row answers the question with Yes, the other with No.
void TestGuideToolEntries::readOnlyAsksOnceAboutFilesOutside_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Ja") << true;
    QTest::newRow("Nee") << false;
}

// A received guide names two files elsewhere: one question lists them, and only "Ja" changes them.
void TestGuideToolEntries::readOnlyAsksOnceAboutFilesOutside()
{
    QFETCH(bool, yes);
    FormFixture fixture;
    QTemporaryDir elsewhere;
    // Both files sit in a separate temporary folder, outside the folder that holds gids.lsr.
    const QStringList outside{elsewhere.filePath(u"a.wav"_s), elsewhere.filePath(u"b.wav"_s)};
    // All three files get content before the guide naming them is written.
    for (const QString &file : outside + QStringList{fixture.path(u"geluid.wav"_s)})
        QVERIFY(writeFileBytes(file, "wav"));
    startWith(fixture, QStringList{u"geluid.wav"_s} + outside);
    QList<MessageBoxRequest> asked;
    // Every request is recorded; only the confirmation gets the row's answer, and any other box is
    // answered Ok.
    const ScopedMessageBoxHandler answer([&](const MessageBoxRequest &request) {
        asked << request;
        if (request.type != MessageType::Confirmation)
            return QMessageBox::Ok;
        return yes ? QMessageBox::Yes : QMessageBox::No;
    });
    fixture.form->action(MainAction::Readonly1)->trigger();

    // Exactly two boxes: one question naming both outside files by canonical path, each on its own
    // line after a blank line, then "Klaar".
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[0].text, u"2 bestanden staan buiten de map van de lesloper. Ook die aanpassen?\n\n"_s +
                                QFileInfo(outside[0]).canonicalFilePath() + u'\n' +
                                QFileInfo(outside[1]).canonicalFilePath());
    QCOMPARE(asked[1].text, u"Klaar"_s);
    const auto writable = [](const QString &file) { return bool(QFileInfo(file).permissions() & QFile::WriteOwner); };
    // The file inside the guide's folder becomes read-only whatever the answer.
    QVERIFY(!writable(fixture.path(u"geluid.wav"_s)));
    // The outside files lose their write bit only when the answer is Yes.
    QCOMPARE(writable(outside[0]), !yes);
    QCOMPARE(writable(outside[1]), !yes);
}

// The first item's comment is rich text written from a plain "Uitleg" document, so the font change
// has text to act on. The undo count is taken before the dialog runs.
void TestGuideToolEntries::adjustmentIsOneUndoableStep()
{
    QTextDocument text;
    text.setPlainText(u"Uitleg"_s);
    const QByteArray comment = writeRvf(text);
    FormFixture fixture;
    AuthoringSetup *setup = startWith(fixture, {u"geluid.wav"_s}, comment);
    QUndoStack *history = setup->treeEditor()->undoStack();
    const int steps = history->count();

    // The dialog is accepted with "Courier New" typed into ComboBox1.
    answerNextDialog<Taanpassenform>([](Taanpassenform &dialog) {
        dialog.findChild<QComboBox *>(u"ComboBox1"_s)->setEditText(u"Courier New"_s);
        dialog.accept();
    });
    fixture.form->action(MainAction::Aanpassenfont1)->trigger();
    // The reference is held across undo and redo, so the test expects those to change this item's
    // comment rather than replace the item.
    const tstarter &item = *fixture.form->currentGuide().root->children.front();
    // One extra step whose undo restores the exact original bytes and whose redo changes them
    // again.
    QVERIFY(item.comment && *item.comment != comment);
    QCOMPARE(history->count(), steps + 1);
    history->undo();
    QCOMPARE(*item.comment, comment);
    history->redo();
    QVERIFY(*item.comment != comment);
}

// A saved guide gets a two-line information message; a guide without a file path gets a warning
// instead.
void TestGuideToolEntries::shortcutEntries_data()
{
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("message");
    QTest::addColumn<MessageType>("type");
    QTest::newRow("saved guide") << true
                                 << u"De snelkoppeling is op het bureaublad geplaatst\n"
                                    u"Het bestandstype LSR is geregistreerd op Uw PC"_s
                                 << MessageType::Information;
    QTest::newRow("guide never saved") << false << u"Bewaar het bestand eerst op schijf"_s << MessageType::Warning;
}

// Both shortcut entries must give the same single message of the row's type. The desktop file and
// the application entry are created only for a saved guide.
void TestGuideToolEntries::shortcutEntries()
{
    QFETCH(bool, saved);
    QFETCH(QString, message);
    QFETCH(MessageType, type);
    TemporaryDesktopFolders folders;
    FormFixture fixture;
    startWith(fixture, {u"geluid.wav"_s});
    if (!saved) // as "Nieuw" leaves it
        fixture.form->currentGuide().filePath.clear();
    for (const MainAction entry : {MainAction::Snelkoppelingmaken1, MainAction::Snelkoppelingmaken2}) {
        fixture.messages.clear();
        fixture.form->action(entry)->trigger();
        QCOMPARE(fixture.messages.size(), 1);
        QCOMPARE(fixture.messages.first().text, message);
        QCOMPARE(fixture.messages.first().type, type);
    }
    // The desktop file is named after the guide, gids.lsr giving gids.desktop, and must be
    // executable.
    QCOMPARE(QFileInfo(folders.desktopFile(u"gids.desktop"_s)).isExecutable(), saved);
    QCOMPARE(QFile::exists(folders.dataFile(u"applications/lesloper.desktop"_s)), saved);
}

// Ticking associationsBox and accepting TForm3 writes the application entry and the config's
// mimeapps.list, and posts no message.
void TestGuideToolEntries::associationsTickRegistersTheFileTypes()
{
    TemporaryDesktopFolders folders;
    FormFixture fixture;
    startWith(fixture, {u"geluid.wav"_s});
    answerNextDialog<TForm3>([](TForm3 &dialog) {
        dialog.associationsBox()->setChecked(true);
        dialog.accept();
    });
    fixture.form->action(MainAction::PlekBasissoftware1)->trigger();
    QVERIFY(QFile::exists(folders.dataFile(u"applications/lesloper.desktop"_s)));
    QVERIFY(QFile::exists(folders.configFile(u"mimeapps.list"_s)));
    QVERIFY(fixture.messages.isEmpty());
}

LESLOPER_TEST_MAIN(TestGuideToolEntries)
#include "tst_guidetoolentries.moc"
