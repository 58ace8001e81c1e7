/*
 * Drives the zip packaging and update menu entries of an authoring window from start to finish.
 * startWith writes a guide "Gids.lsr" with one media item naming the given sound file and an
 * optional update address, starts the form on it with "ZANDOR", adds AuthoringSetup and shows the
 * guide. Each test then arms answerNextDialog with a handler for the dialog that will open,
 * triggers a MainAction, and checks the message boxes gathered in fixture.messages, the archive
 * written beside the guide and the guide the form holds. A handler that arms answerNextDialog
 * again answers the dialog that opens next from within the first one.
 */
#include "authoring/itemtreeeditor.h"
#include "dialogs/checkresultswindow.h"
#include "dialogs/collectfilesdialog.h"
#include "dialogs/maakzipform.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/guidedisplay.h"
#include "util/archivebuilder.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "util/updateserver.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// "Zipbestand maken" and "Update" as the author reaches them from the menu.
class TestGuidePackageEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void zipChecksAsksSavesAndPacks();
    void zipStopsAtTheCheck();
    void zipOffersCollectingFirst();
    void updateShowsTheNewGuide();

private:
    AuthoringSetup *startWith(FormFixture &fixture, const QString &mediaFile, const QString &updateAddress = QString());
};

// The setup is made after start, on the running form, and returned so a test can reach its tree
// editor's undo stack; line1Text "Oud" is the value the update test expects replaced.
AuthoringSetup *TestGuidePackageEntries::startWith(FormFixture &fixture, const QString &mediaFile,
                                                   const QString &updateAddress)
{
    const QString path = fixture.writeGuide(u"Gids.lsr"_s, [&](tstartplanning &guide) {
        tstarter *item = guide.root->addChild(newItem(guide, u"Geluid"_s));
        item->kind = kindMedia;
        item->mediaFile = mediaFile;
        guide.updateAddress = updateAddress;
        guide.line1Text = u"Oud"_s;
    });
    fixture.start({u"ZANDOR"_s, path});
    auto *setup = new AuthoringSetup(*fixture.form, fixture.platform, fixture.notifier);
    fixture.form->display().toonstarter();
    return setup;
}

void TestGuidePackageEntries::zipChecksAsksSavesAndPacks()
{
    FormFixture fixture;
    QVERIFY(writeFileBytes(fixture.path(u"geluid.wav"_s), "wav"));
    startWith(fixture, u"geluid.wav"_s);
    QStringList rows;
    // Runs when the zip dialog opens: records the first column of each listed file, then confirms
    // with OK.
    answerNextDialog<Tmaakzipform>([&rows](Tmaakzipform &dialog) {
        for (int i = 0; i < dialog.ListView1()->topLevelItemCount(); ++i)
            rows << dialog.ListView1()->topLevelItem(i)->text(0);
        dialog.findChild<QPushButton *>(u"OKBtn"_s)->click();
    });
    fixture.form->action(MainAction::Zipbestandmaken1)->trigger();
    QCOMPARE(rows, (QStringList{u"Gids.lsr"_s, u"geluid.wav"_s}));
    QStringList texts;
    for (const MessageBoxRequest &message : fixture.messages)
        texts << message.text;
    // The question before packing, then the count of packed files; the expected texts are compared
    // exactly, "\r" included.
    QCOMPARE(texts, (QStringList{u"De paden van de bestanden worden relatief gemaakt\ren lesloper wordt op schijf "
                                 "bewaard. Doorgaan?"_s,
                                 u"Aantal gezipte bestanden 2"_s}));
    // The archive is "gids.zip" in the guide's folder, with the guide first; the guide entry must
    // equal the file as it is on disk after packing.
    const auto entries = readTestArchive(fixture.path(u"gids.zip"_s));
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries[0].second, readFileBytes(fixture.path(u"Gids.lsr"_s)));
    QCOMPARE(entries[1], (std::pair<QString, QByteArray>{u"geluid.wav"_s, "wav"}));
}

// The results window says that no zip file was made, and a line longer than the window can be scrolled to.
void TestGuidePackageEntries::zipStopsAtTheCheck()
{
    FormFixture fixture;
    // Forty nested "geluiden/" folders make a path to a file that does not exist, long enough that
    // its line in the results window needs a horizontal scroll bar.
    const QString missing = u"geluiden/"_s.repeated(40) + u"weg.wav"_s;
    startWith(fixture, missing);
    QString heading;
    int sideways = 0;
    answerNextDialog<TForm5>([&](TForm5 &window) {
        heading = window.heading()->isVisible() ? window.heading()->text() : QString();
        // The scroll range is set only once the window has laid out its text, so it is polled.
        QTRY_VERIFY(window.Memo1()->horizontalScrollBar()->maximum() > 0);
        sideways = window.Memo1()->horizontalScrollBar()->maximum();
        window.okButton()->click();
    });
    fixture.form->action(MainAction::Zipbestandmaken1)->trigger();
    QCOMPARE(heading, u"Het zipbestand is niet gemaakt: de controle vond wat hieronder staat. Herstel dat en maak "
                      u"het zipbestand opnieuw."_s);
    QVERIFY(sideways > 0);
    // Stopping at the check shows no message box and writes no archive.
    QVERIFY(fixture.messages.isEmpty());
    QVERIFY(!QFile::exists(fixture.path(u"gids.zip"_s)));
    // The plain check has no such heading.
    answerNextDialog<TForm5>([&](TForm5 &window) {
        heading = window.heading()->isVisible() ? window.heading()->text() : QString();
        window.okButton()->click();
    });
    fixture.form->action(MainAction::Test1)->trigger();
    QCOMPARE(heading, QString());
}

// A sound elsewhere: the zip dialog says a colleague would miss it and offers to collect it; the collected
// copy is then packed, and one undo step takes the guide's name back.
void TestGuidePackageEntries::zipOffersCollectingFirst()
{
    QTemporaryDir elsewhere;
    // The sound lies in a temporary folder outside the guide's folder, which is what brings up the
    // warning and the collect button.
    const QString sound = QFileInfo(elsewhere.filePath(u"lied.wav"_s)).absoluteFilePath();
    QVERIFY(writeFileBytes(sound, "lied"));
    FormFixture fixture;
    AuthoringSetup *setup = startWith(fixture, sound);
    QString warning;
    QString offered;
    QStringList rows;
    answerNextDialog<Tmaakzipform>([&](Tmaakzipform &first) {
        warning = first.findChild<QLabel *>(u"OutsideWarning"_s)->text();
        first.findChild<QPushButton *>(u"CollectButton"_s)->click();
        answerNextDialog<CollectFilesDialog>([&](CollectFilesDialog &collect) {
            offered = collect.fileList()->toPlainText();
            collect.findChild<QPushButton *>(u"CollectButton"_s)->click();
            answerNextDialog<Tmaakzipform>([&](Tmaakzipform &second) {
                for (int i = 0; i < second.ListView1()->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem *row = second.ListView1()->topLevelItem(i);
                    // Each row is folder column plus file name plus " x" when checked, so
                    // "materiaal/lied.wav x" means the collected copy sits in "materiaal" and will
                    // be packed.
                    rows << row->text(1) + row->text(0) + (row->checkState(0) == Qt::Checked ? u" x"_s : u" -"_s);
                }
                second.findChild<QPushButton *>(u"OKBtn"_s)->click();
            });
        });
    });
    fixture.form->action(MainAction::Zipbestandmaken1)->trigger();
    QVERIFY2(warning.startsWith(u"1 bestand buiten de map van de lesloper: op een andere computer ontbreekt het\n"_s),
             qPrintable(warning));
    QCOMPARE(offered, QFileInfo(sound).canonicalFilePath());
    QCOMPARE(rows, (QStringList{u"Gids.lsr x"_s, u"materiaal/lied.wav x"_s}));
    // Three message boxes; the second reports the copy from the canonical path, the third the
    // count.
    QCOMPARE(fixture.messages.size(), 3);
    QCOMPARE(fixture.messages[1].text,
             u"Gekopieerd: %1 naar materiaal/lied.wav"_s.arg(QFileInfo(sound).canonicalFilePath()));
    QCOMPARE(fixture.messages[2].text, u"Aantal gezipte bestanden 2"_s);
    QCOMPARE(readTestArchive(fixture.path(u"gids.zip"_s)).value(1),
             (std::pair<QString, QByteArray>{u"materiaal/lied.wav"_s, "lied"}));
    tstarter &item = *fixture.form->currentGuide().root->children[0];
    QCOMPARE(item.mediaFile, u"materiaal/lied.wav"_s);
    // A single undo step returns the item to the absolute path, after which the guide counts as
    // changed.
    setup->treeEditor()->undoStack()->undo();
    QCOMPARE(item.mediaFile, sound);
    QVERIFY(fixture.form->lifecycle().hasUnsavedChanges());
    QVERIFY(fixture.notifier.isEmpty());
}

void TestGuidePackageEntries::updateShowsTheNewGuide()
{
    QTemporaryDir site;
    FormFixture fixture;
    // A local server over the site folder; its address becomes the guide's update address.
    UpdateServer server(site.path());
    QVERIFY(server.isRunning());
    startWith(fixture, u"geluid.wav"_s, server.url());
    // The newer guide differs only in line1Text "Nieuw" and is packed under the same names the
    // guide uses, "Gids.lsr" inside "gids.zip".
    auto newer = defaultNewGuide();
    newer->filePath = site.filePath(u"Gids.lsr"_s);
    newer->line1Text = u"Nieuw"_s;
    QString error;
    QVERIFY2(saveGuide(*newer, fixture.notifier, &error), qPrintable(error));
    QVERIFY(writeTestArchive(site.filePath(u"gids.zip"_s), {{u"Gids.lsr"_s, readFileBytes(newer->filePath)}}));

    fixture.form->action(MainAction::Updates1)->trigger();
    QCOMPARE(fixture.messages.size(), 1);
    QCOMPARE(fixture.messages[0].text, u"De nieuwe lesloper is geladen."_s);
    QCOMPARE(fixture.form->currentGuide().line1Text, u"Nieuw"_s);

    // Nothing there any more: the guide on screen stays.
    QVERIFY(QFile::remove(site.filePath(u"gids.zip"_s)));
    // With the archive removed from the site, this entry reports that no update is there and keeps
    // the guide already loaded.
    fixture.form->action(MainAction::Updates2)->trigger();
    QCOMPARE(fixture.messages.size(), 2);
    QCOMPARE(fixture.messages[1].text, u"No update yet available from the website. Please try later"_s);
    QCOMPARE(fixture.form->currentGuide().line1Text, u"Nieuw"_s);
    QVERIFY(fixture.notifier.isEmpty());
}

LESLOPER_TEST_MAIN(TestGuidePackageEntries)
#include "tst_guidepackageentries.moc"
