/*
 * Tests the windows used by whole-guide commands: the check-results window, the overview options,
 * the font and background adjustment, and the collect-files dialog. Each test builds one dialog,
 * drives its widgets by object name or accessor, and reads back the options or settings struct the
 * dialog hands to its command. Where a dialog is shown modally, answerNextDialog must be
 * registered first so the scripted handler runs while it is open.
 */
#include "dialogs/checkresultswindow.h"
#include "dialogs/collectfilesdialog.h"
#include "dialogs/fontadjustmentdialog.h"
#include "dialogs/overviewoptionsdialog.h"
#include "util/nextdialog.h"
#include "util/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// The windows of the whole-guide commands: the check's results, the overview's options, the font and
// background adjustment, and what collecting will copy.
class TestGuideToolDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsWindowShowsEachLineOnce();
    void overviewOptions_data();
    void overviewOptions();
    void adjustmentStartsWithoutChange();
    void adjustmentTakesATypedFont();
    void collectingShowsWhatItWillCopy_data();
    void collectingShowsWhatItWillCopy();
};

void TestGuideToolDialogs::resultsWindowShowsEachLineOnce()
{
    TForm5 window;
    QCOMPARE(window.windowTitle(), u"Resultaten controle"_s);
    QVERIFY(window.okButton()->isDefault());
    const QStringList first{u"gids.lsr  a      x.txs"_s, u"Pad  naar tellix is onbekend"_s};
    for (const QStringList &lines : {first, QStringList{u"b.lsr  b     y.wav"_s}}) {
        // A fresh answer is registered on each pass because each showReport opens the window again
        // and the handler is consumed by one dialog.
        answerNextDialog<TForm5>([&lines](TForm5 &shown) {
            // Splitting on newlines checks line by line, so lines from the first report must not
            // survive into the second.
            QCOMPARE(shown.Memo1()->toPlainText().split(u'\n'), lines);
            shown.okButton()->click();
        });
        window.showReport(lines); // a second report replaces the first
        // Clicking OK inside the handler closes the window before showReport returns.
        QVERIFY(!window.isVisible());
    }
}

void TestGuideToolDialogs::overviewOptions_data()
{
    QTest::addColumn<QStringList>("toggled");
    QTest::addColumn<QList<bool>>("options"); // comments, kind lines, on-top texts, linked guides

    // At the start only comments and on-top texts are ticked.
    QTest::newRow("as it starts") << QStringList{} << QList<bool>{true, false, true, false};
    // Toggling all four flips every option, which shows CheckBox1 to CheckBox4 map in order to
    // comments, kind lines, on-top texts and linked guides.
    QTest::newRow("every tick toggled") << QStringList{u"CheckBox1"_s, u"CheckBox2"_s, u"CheckBox3"_s, u"CheckBox4"_s}
                                        << QList<bool>{false, true, false, true};
}

void TestGuideToolDialogs::overviewOptions()
{
    QFETCH(QStringList, toggled);
    QFETCH(QList<bool>, options);

    Toverzichtform dialog;
    QCOMPARE(dialog.windowTitle(), u"Overzicht maken"_s);
    for (const QString &name : toggled)
        dialog.findChild<QCheckBox *>(name)->toggle();
    const OverviewOptions chosen = dialog.options();
    QCOMPARE((QList<bool>{chosen.comments, chosen.kindLines, chosen.onTopTexts, chosen.linkedGuides}), options);
}

void TestGuideToolDialogs::adjustmentStartsWithoutChange()
{
    Taanpassenform dialog;
    QCOMPARE(dialog.windowTitle(), u"Aanpassen font en achtergrond"_s);
    auto *font = dialog.findChild<QComboBox *>(u"ComboBox1"_s);
    // "None" comes first, and with it selected the settings carry an empty font name, meaning no
    // font change.
    QCOMPARE(font->itemText(0), u"None"_s);
    QVERIFY(font->count() > 1);
    const AdjustSettings settings = dialog.settings();
    QVERIFY(settings.doComments && settings.doOnTopFiles && !settings.doLessons && !settings.doLinkedGuides);
    QCOMPARE(settings.fontName, QString());
    // Both the background and the font colour start at clWindow.
    QCOMPARE(settings.backColour, clWindow);
    QCOMPARE(dialog.fontColour(), clWindow);
}

void TestGuideToolDialogs::adjustmentTakesATypedFont()
{
    Taanpassenform dialog;
    auto *font = dialog.findChild<QComboBox *>(u"ComboBox1"_s);
    // A typed name that need not be in the list is taken as the font name.
    font->setEditText(u"Liberation Serif"_s);
    QCOMPARE(dialog.settings().fontName, u"Liberation Serif"_s);
}

void TestGuideToolDialogs::collectingShowsWhatItWillCopy_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("accepted");
    // Only a single plain name is accepted; a slash, a backslash, ".." or a blank name each
    // disable the collect button.
    QTest::newRow("a name") << u"kaarten"_s << true;
    QTest::newRow("a path") << u"a/b"_s << false;
    QTest::newRow("a Windows path") << u"a\\b"_s << false;
    QTest::newRow("the folder above") << u".."_s << false;
    QTest::newRow("nothing") << u" "_s << false;
}

// The list follows the linked guides' tick; a name that is not one folder beside the guide is not taken.
void TestGuideToolDialogs::collectingShowsWhatItWillCopy()
{
    QFETCH(QString, folder);
    QFETCH(bool, accepted);
    // The dialog calls this lister again when its options change, so the shown list depends on the
    // linked-guides tick.
    CollectFilesDialog dialog([](const CollectOptions &options) {
        return QStringList{u"/elders/kaart.jpg"_s} +
               (options.linkedGuides ? QStringList{u"/elders/rekenen.lsr"_s} : QStringList{});
    });
    // "materiaal" is the folder name offered before anything is typed.
    QCOMPARE(dialog.options().folderName, u"materiaal"_s);
    QCOMPARE(dialog.fileList()->toPlainText(), u"/elders/kaart.jpg"_s);
    dialog.findChild<QCheckBox *>(u"LinkedGuides"_s)->setChecked(true);
    QCOMPARE(dialog.fileList()->toPlainText(), u"/elders/kaart.jpg\n/elders/rekenen.lsr"_s);
    dialog.findChild<QLineEdit *>(u"FolderName"_s)->setText(folder);
    QCOMPARE(dialog.findChild<QPushButton *>(u"CollectButton"_s)->isEnabled(), accepted);
    // The typed name reaches the options even when the button is disabled for it.
    QCOMPARE(dialog.options().folderName, folder);
    QVERIFY(dialog.options().linkedGuides);
}

LESLOPER_TEST_MAIN(TestGuideToolDialogs)
#include "tst_guidetooldialogs.moc"
