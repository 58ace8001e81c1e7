/*
 * Tests the authoring side of the guide window by driving its controls: the button column, the
 * tree's keys and in-place editor, drop positions, menu actions and message-box answers. Most
 * checks compare the outline of the current guide against the expected one and then undo and redo.
 * init writes a guide with the start tree, starts the form with "ZANDOR" and that guide, installs
 * an AuthoringSetup on it and shows the current item with the tree fully expanded. Each message
 * box asked while an answer() handler lives is recorded in m_asked. Tests that watch how authoring
 * gets installed build their own fixture through startInstalling instead.
 */
#include "authoring/buttoncolumn.h"
#include "authoring/itemeditorpanel.h"
#include "authoring/itemtreeeditor.h"
#include "authoring/propertypages.h"
#include "authoring/treedragdrop.h"
#include "dialogs/trichviewform.h"
#include "editor/richtextactions.h"
#include "editor/richtextarea.h"
#include "editor/richtexteditor.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/guidedisplay.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testmain.h"
#include "util/treeoutline.h"
#include "widgets/asktext.h"
#include "widgets/filenameedit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextFrame>
#include <QUndoStack>

using namespace Lesloper;

namespace {

// The tree most tests start from and return to after undo: top-level items A and B, with A holding
// A1 and A2 and B holding B1. Expected outlines below are written in the same bracket notation,
// children inside the brackets of their parent.
const auto startTree = QStringLiteral("A[A1 A2] B[B1]");

// Starts a window whose authoring environment is installed as the program does it, counting the installs.
void startInstalling(FormFixture &fixture, const QStringList &arguments, int &installs, int screenWidth = 1280)
{
    // The hook captures the fixture and the caller's counter by reference, so both must outlive
    // every call the form makes to installAuthoring. Each call counts once and builds an
    // AuthoringSetup with new on the form; nothing here deletes it.
    fixture.adjustEnvironment = [&fixture, &installs, screenWidth](FormEnvironment &environment) {
        // The width reported as the screen's, so the narrow-screen rule can be tried with exact
        // widths such as 799, 800 and 801.
        environment.screenWidth = [screenWidth] { return screenWidth; };
        environment.installAuthoring = [&fixture, &installs](TstarterForm &form) {
            ++installs;
            new AuthoringSetup(form, fixture.platform, fixture.notifier);
        };
    };
    // Must come after the hook is set, because the form is built during start and reads its
    // environment then.
    fixture.start(arguments);
}

} // namespace

// QtTest runs each private slot between init and cleanup, so every test gets a fresh fixture,
// guide and setup. The *_data slots fill the table rows for the slot of the same name.
class TestBuildPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void moves_data();
    void moves();
    void newItem_data();
    void newItem();
    void nestingStopsAtTheLimit();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void deletingTheLastItemLeavesThePagesUnbound();
    void renameInPlaceCanBeUndone();
    void collapseSelectsTheVisibleAncestor();
    void leavingAnItemCommitsIt();
    void keysOfTheTree();
    void dropPositions_data();
    void dropPositions();
    void unsavedChangesQuestion_data();
    void unsavedChangesQuestion();
    void failedSaveOffersSaveAs();
    void authorMenusShowSavingAndShortcuts();
    void titleMarksUnsavedChanges();
    void recentGuidesMenu();
    void ctrlSSaves();
    void relativePathsNeedASavedGuide();
    void onTopEditorStartsOnWhite();
    void narrowScreenHidesButtonsAtFirstActivation_data();
    void narrowScreenHidesButtonsAtFirstActivation();
    void studentOptionsMenuInstallsAuthoring();
    void buttonCaptionsFit();
    void authorModeFitsASmallScreen_data();
    void authorModeFitsASmallScreen();

private:
    // The item tree on the authoring pages; all selections and key presses of these tests go
    // through it.
    QTreeView *tree() const { return m_fixture->form->pages().TreeView1(); }
    // Renders the current guide's root in the start tree's notation; an empty guide yields an
    // empty string.
    QString treeOutline() const { return outline(*m_fixture->form->currentGuide().root); }
    // Looks the caption up through the fixture, so these tests rely on captions being unique
    // within the tree.
    tstarter *item(const QString &caption) const { return m_fixture->model()->itemAt(m_fixture->find(caption)); }
    void selectInTree(const QString &caption) { tree()->setCurrentIndex(m_fixture->find(caption)); }
    QString currentCaption() const
    {
        // Returns an empty string when the tree editor has no current item, for example after the
        // last item is deleted.
        const tstarter *current = m_setup->treeEditor()->currentItem();
        return current ? current->caption : QString();
    }
    // Buttons are found by object name, such as "BitBtn7" or "SpeedButton2".
    void click(const char *button) { m_setup->buttonColumn()->button(QString::fromLatin1(button))->click(); }
    // Answers the question of the next message box.
    std::unique_ptr<ScopedMessageBoxHandler> answer(QMessageBox::StandardButton button);

    // Owned by the test; replacing or resetting it ends the form of the previous fixture.
    std::unique_ptr<FormFixture> m_fixture;
    // Made with new in init and never deleted by the test.
    AuthoringSetup *m_setup = nullptr;
    // Every message box request seen by an answer() handler, in the order asked; init empties it
    // so counts start at zero.
    QList<MessageBoxRequest> m_asked;
};

// The order matters: the setup needs the started form, toonstarter then shows the current item in
// the editor, and expandAll makes every row visible, which the drop positions and the collapse
// test depend on.
void TestBuildPage::init()
{
    m_fixture = std::make_unique<FormFixture>();
    const QString path = m_fixture->writeGuide(
        QStringLiteral("les.lsr"), [](tstartplanning &guide) { addOutline(guide, *guide.root, startTree); });
    // With "ZANDOR" among the arguments the tests expect authoring to be installed at start; init
    // still installs its own setup so that m_setup points at it.
    m_fixture->start({QStringLiteral("ZANDOR"), path});
    m_setup = new AuthoringSetup(*m_fixture->form, m_fixture->platform, m_fixture->notifier);
    m_fixture->form->display().toonstarter();
    tree()->expandAll();
    m_asked.clear();
}

// Destroys the form of this test; m_setup is left dangling until the next init assigns it again.
void TestBuildPage::cleanup()
{
    m_fixture.reset();
}

// For as long as the returned handler lives, every message box gets the same button as its answer
// and is appended to m_asked; tests limit its lifetime with a scope to answer only the questions
// they mean to.
std::unique_ptr<ScopedMessageBoxHandler> TestBuildPage::answer(QMessageBox::StandardButton button)
{
    return std::make_unique<ScopedMessageBoxHandler>([this, button](const MessageBoxRequest &request) {
        m_asked.append(request);
        return button;
    });
}

// SpeedButton2 moves up, SpeedButton3 down, SpeedButton1 one level out and SpeedButton4 into the
// previous sibling. Rows whose result is startTree are moves at an edge that change nothing. For
// example, moving A down swaps it with B and carries its children, giving "B[B1] A[A1 A2]".
void TestBuildPage::moves_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");
    QTest::newRow("up out of a parent") << "B1"
                                        << "SpeedButton2"
                                        << "B1 A[A1 A2] B";
    QTest::newRow("up among siblings") << "A2"
                                       << "SpeedButton2"
                                       << "A[A2 A1] B[B1]";
    QTest::newRow("up on the very first") << "A"
                                          << "SpeedButton2" << startTree;
    QTest::newRow("down out of a parent") << "A1"
                                          << "SpeedButton3"
                                          << "A[A2] A1 B[B1]";
    QTest::newRow("down from a last child") << "A2"
                                            << "SpeedButton3"
                                            << "A[A1] B[B1] A2";
    QTest::newRow("down on the second-to-last") << "A"
                                                << "SpeedButton3"
                                                << "B[B1] A[A1 A2]";
    QTest::newRow("down on the very last") << "B1"
                                           << "SpeedButton3" << startTree;
    QTest::newRow("left before the next of the parent") << "A2"
                                                        << "SpeedButton1"
                                                        << "A[A1] A2 B[B1]";
    QTest::newRow("left after the last parent") << "B1"
                                                << "SpeedButton1"
                                                << "A[A1 A2] B B1";
    QTest::newRow("left at the top level") << "A"
                                           << "SpeedButton1" << startTree;
    QTest::newRow("right into the previous") << "A2"
                                             << "SpeedButton4"
                                             << "A[A1[A2]] B[B1]";
    QTest::newRow("right on a first sibling") << "A1"
                                              << "SpeedButton4" << startTree;
}

// Each move happens while the comment editor holds uncommitted text, to show that a move neither
// commits nor clears the editor. Undo must restore startTree and redo the expected outline, and
// that holds for the no-op rows too.
void TestBuildPage::moves()
{
    QFETCH(QString, selected);
    QFETCH(QString, button);
    QFETCH(QString, after);
    selectInTree(selected);
    QTextEdit *comment = m_setup->itemEditor()->commentEditor()->editor();
    QTest::keyClicks(comment, QStringLiteral("onaf"));
    // The stored comment is taken after typing, so an equal value after the click proves the click
    // did not commit the typed text.
    const std::optional<tRVF> storedBefore = item(selected)->comment;
    m_setup->buttonColumn()->button(button)->click();
    QCOMPARE(treeOutline(), after);
    // The moved item stays current, so a maintainer changing selection handling in moves would
    // break this.
    QCOMPARE(currentCaption(), selected);
    QCOMPARE(comment->toPlainText(), QStringLiteral("onaf")); // shown as it was, and not committed
    QCOMPARE(item(selected)->comment, storedBefore);
    m_setup->treeEditor()->undo();
    QCOMPARE(treeOutline(), startTree);
    m_setup->treeEditor()->redo();
    QCOMPARE(treeOutline(), after);
}

// BitBtn1 adds an item behind the last sibling of the selected one and BitBtn4 adds a last child
// of it. With nothing selected, BitBtn4 adds behind the last top-level item. The caption column is
// the title expected on the asking dialog, which names the parent for a sub item. In the cancelled
// row, the tree stays as it was.
void TestBuildPage::newItem_data()
{
    QTest::addColumn<QString>("selected"); // empty: nothing selected
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("after");
    QTest::newRow("item after the siblings") << "A1"
                                             << "BitBtn1" << true << "Nieuw Item"
                                             << "A[A1 A2 X] B[B1]";
    QTest::newRow("sub item") << "B"
                              << "BitBtn4" << true << "Nieuw deel item of item B"
                              << "A[A1 A2] B[B1 X]";
    QTest::newRow("sub item without selection") << ""
                                                << "BitBtn4" << true << "Nieuw Item"
                                                << "A[A1 A2] B[B1] X";
    QTest::newRow("cancelled") << "A"
                               << "BitBtn4" << false << "Nieuw deel item of item A" << startTree;
}

void TestBuildPage::newItem()
{
    QFETCH(QString, selected);
    QFETCH(QString, button);
    QFETCH(bool, ok);
    QFETCH(QString, caption);
    // An invalid index clears the current item, so the "without selection" row starts with nothing
    // chosen.
    if (selected.isEmpty())
        tree()->setCurrentIndex({});
    else
        selectInTree(selected);
    QString askedCaption;
    // Set up before the click, because the dialog is shown while the click is being handled. The
    // handler types "X" and accepts or rejects according to the row.
    answerNextDialog<AskTextDialog>([&](AskTextDialog &dialog) {
        askedCaption = dialog.windowTitle();
        dialog.edit()->setText(QStringLiteral("X"));
        ok ? dialog.accept() : dialog.reject();
    });
    m_setup->buttonColumn()->button(button)->click();
    QCOMPARE(askedCaption, caption);
    // QTEST reads the "after" column itself, which is why it is never fetched into a variable.
    QTEST(treeOutline(), "after");
    // On cancel the earlier selection must remain; the row's selected caption is compared
    // directly.
    QCOMPARE(currentCaption(), ok ? QStringLiteral("X") : selected);
    // The property pages must follow the tree's current item after a new item is added or refused.
    QCOMPARE(m_setup->itemEditor()->pages()->item(), m_setup->treeEditor()->currentItem());
}

// The tree never grows deeper than a file may nest: neither a new sub item below the deepest level nor a move
// that would carry a deep branch lower; each says so and changes nothing.
void TestBuildPage::nestingStopsAtTheLimit()
{
    GuideModel *model = m_fixture->model();
    tstarter *deepest = item(QStringLiteral("B1"));
    // Adds a "D" child at row 0 under the deepest item until that item's level reaches
    // maxItemDepth, so deepest ends exactly at the limit.
    while (itemLevel(*deepest) < maxItemDepth)
        deepest = model->insertItem(model->indexOf(deepest), 0,
                                    Lesloper::newItem(m_fixture->form->currentGuide(), QStringLiteral("D")));
    const QString before = treeOutline();
    tree()->setCurrentIndex(model->indexOf(deepest));
    {
        // One handler answers both refusals with Ok; once the block ends, later message boxes are
        // no longer answered by it.
        const auto answered = answer(QMessageBox::Ok);
        click("BitBtn4");
        // Moving B right would put it inside A and carry its deep branch one level lower, past the
        // limit.
        selectInTree(QStringLiteral("B"));
        click("SpeedButton4");
    }
    QCOMPARE(m_asked.size(), 2);
    for (const MessageBoxRequest &request : m_asked)
        QCOMPARE(request.text, QStringLiteral("Items kunnen niet dieper dan 999 niveaus genest worden."));
    QCOMPARE(treeOutline(), before);
}

// "nee" answers No and leaves the tree alone; "ja" answers Yes and removes A together with A1 and
// A2.
void TestBuildPage::deleteAsksFirst_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("after");
    QTest::newRow("nee") << int(QMessageBox::No) << startTree;
    QTest::newRow("ja") << int(QMessageBox::Yes) << "B[B1]";
}

void TestBuildPage::deleteAsksFirst()
{
    QFETCH(int, answer);
    selectInTree(QStringLiteral("A"));
    // The member function must be called through this, because the fetched int named answer hides
    // it.
    const auto handler = this->answer(QMessageBox::StandardButton(answer));
    click("BitBtn7");
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked[0].text, QStringLiteral("Wil je item A verwijderen?"));
    QCOMPARE(m_asked[0].caption, QStringLiteral("Bevestiging"));
    QTEST(treeOutline(), "after");
    // After either answer some item is still current and the pages are bound to it.
    QVERIFY(!currentCaption().isEmpty()); // a neighbour is selected and shown
    QCOMPARE(m_setup->itemEditor()->pages()->item(), m_setup->treeEditor()->currentItem());
    // For the "nee" row nothing was deleted, so the outline stays startTree after undo as well.
    m_setup->treeEditor()->undo();
    QCOMPARE(treeOutline(), startTree);
}

// Deletes A and then B with Yes answers, so the guide ends empty. Before B goes, its media file is
// set and shown, so the file field holds a value at the moment the last item disappears.
void TestBuildPage::deletingTheLastItemLeavesThePagesUnbound()
{
    const auto handler = answer(QMessageBox::Yes);
    for (int i = 0; i < 2; ++i) {
        selectInTree(i == 0 ? QStringLiteral("A") : QStringLiteral("B"));
        if (i == 1) {
            item(QStringLiteral("B"))->mediaFile = QStringLiteral("laatste.avi");
            m_fixture->form->display().toonstarter();
        }
        click("BitBtn7");
    }
    // With the last item deleted there is no current item, and the pages keep the last shown
    // values while bound to none.
    QCOMPARE(treeOutline(), QString());
    QCOMPARE(m_setup->treeEditor()->currentItem(), nullptr);
    PropertyPages *pages = m_setup->itemEditor()->pages();
    QCOMPARE(pages->item(), nullptr);
    QCOMPARE(pages->fileField(QStringLiteral("LMDFileOpenEdit3"))->text(), QStringLiteral("laatste.avi"));
    // Editing the field after unbinding must reach no item; there is none left to receive it.
    pages->fileField(QStringLiteral("LMDFileOpenEdit3"))->setText(QStringLiteral("nergens.avi")); // reaches no item
    // With nothing selected, BitBtn7 must not ask at all, so the count stays at the two earlier
    // questions.
    click("BitBtn7"); // nothing selected: nothing asked
    QCOMPARE(m_asked.size(), 2);
}

void TestBuildPage::renameInPlaceCanBeUndone()
{
    selectInTree(QStringLiteral("A1"));
    // Opens the tree's in-place editor on the current item; it is found below as the tree's
    // QLineEdit child.
    m_setup->treeEditor()->Edit1Click();
    auto *editor = tree()->findChild<QLineEdit *>();
    QVERIFY(editor);
    editor->setText(QStringLiteral("Eerste"));
    QTest::keyClick(editor, Qt::Key_Return); // the view commits on its next turn
    // QTRY_COMPARE polls until the deferred commit of the in-place editor has reached the guide.
    QTRY_COMPARE(treeOutline(), QStringLiteral("A[Eerste A2] B[B1]"));
    // The index from the fixture is used with TreeView2's model, so both views are expected to
    // share the same model and show the new caption.
    QCOMPARE(m_fixture->form->pages().TreeView2()->model()->data(m_fixture->find(QStringLiteral("Eerste"))).toString(),
             QStringLiteral("Eerste"));
    const auto handler = answer(QMessageBox::No);
    click("BitBtn7");
    // The delete question must already use the renamed caption; No keeps the item, so the next
    // undo reverts only the rename.
    QCOMPARE(m_asked.value(0).text, QStringLiteral("Wil je item Eerste verwijderen?"));
    m_setup->treeEditor()->undo();
    QCOMPARE(treeOutline(), startTree);
}

// A is made a map item, while A2's kind is changed on the pages but not committed. Collapsing with
// Button4 hides A2, so the selection must move to its visible ancestor A. On the way out, A2's
// pending kind is committed and the pages then show A's kind. Button5 is checked to expand B
// again.
void TestBuildPage::collapseSelectsTheVisibleAncestor()
{
    item(QStringLiteral("A"))->kind = kindMap;
    m_fixture->form->display().toonstarter();
    selectInTree(QStringLiteral("A2"));
    m_setup->itemEditor()->pages()->kindChoice()->setCurrentIndex(kindGraphing);
    click("Button4");
    QCOMPARE(currentCaption(), QStringLiteral("A"));
    QVERIFY(!tree()->isExpanded(m_fixture->find(QStringLiteral("A"))));
    QCOMPARE(item(QStringLiteral("A2"))->kind, kindGraphing); // committed on the way out
    QCOMPARE(m_setup->itemEditor()->pages()->kindChoice()->currentIndex(), int(kindMap));
    click("Button5");
    QVERIFY(tree()->isExpanded(m_fixture->find(QStringLiteral("B"))));
}

// Typing into the comment editor only changes the editor; selecting another item must commit it as
// A1's stored comment. Reading that back with readRvf gives the typed text, and the editor then
// shows B's empty comment.
void TestBuildPage::leavingAnItemCommitsIt()
{
    selectInTree(QStringLiteral("A1"));
    QTest::keyClicks(m_setup->itemEditor()->commentEditor()->editor(), QStringLiteral("uitleg"));
    selectInTree(QStringLiteral("B"));
    const tstarter *a1 = item(QStringLiteral("A1"));
    QVERIFY(a1->hasComment);
    QTextDocument reread;
    readRvf(*a1->comment, reread);
    QCOMPARE(reread.toPlainText(), QStringLiteral("uitleg"));
    QCOMPARE(m_setup->itemEditor()->commentEditor()->document()->toPlainText(), QString());
}

void TestBuildPage::keysOfTheTree()
{
    selectInTree(QStringLiteral("B1"));
    // Key presses reach the tree only if its window is active and it has focus; the asking dialog
    // takes both away, hence the second call.
    const auto focusTree = [this] {
        QApplication::setActiveWindow(m_fixture->form.get());
        tree()->setFocus();
    };
    focusTree();
    answerNextDialog<AskTextDialog>([](AskTextDialog &dialog) {
        dialog.edit()->setText(QStringLiteral("Nieuw"));
        dialog.accept();
    });
    // Insert adds a new item behind the last sibling of B1, as the outline with "Nieuw" at the end
    // of B shows.
    QTest::keyClick(tree(), Qt::Key_Insert);
    QCOMPARE(treeOutline(), QStringLiteral("A[A1 A2] B[B1 Nieuw]"));
    focusTree(); // back from the question
    // Ctrl+Z and Ctrl+Y on the tree undo and redo through the tree editor.
    QTest::keyClick(tree(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(treeOutline(), startTree);
    QTest::keyClick(tree(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(treeOutline(), QStringLiteral("A[A1 A2] B[B1 Nieuw]"));
    const auto handler = answer(QMessageBox::Yes);
    QTest::keyClick(tree(), Qt::Key_Delete); // B1 became current again when the new item was undone
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(treeOutline(), QStringLiteral("A[A1 A2] B[Nieuw]"));
    // F2 opens the same in-place editor as Edit1Click.
    QTest::keyClick(tree(), Qt::Key_F2);
    QVERIFY(tree()->findChild<QLineEdit *>());
}

void TestBuildPage::dropPositions_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target"); // empty: below every row
    QTest::addColumn<QString>("zone");   // "top", "middle", "bottom" of the target's row
    QTest::addColumn<QString>("after");  // empty: the drop is refused
    // For example, dropping B1 on the middle of A's row appends it as A's last child and leaves B
    // empty. Dropping A inside its own child or onto itself yields no position.
    QTest::newRow("onto makes last child") << "B1"
                                           << "A"
                                           << "middle"
                                           << "A[A1 A2 B1] B";
    QTest::newRow("above places in front") << "B1"
                                           << "A2"
                                           << "top"
                                           << "A[A1 B1 A2] B";
    QTest::newRow("below places behind") << "A1"
                                         << "A2"
                                         << "bottom"
                                         << "A[A2 A1] B[B1]";
    QTest::newRow("below every row") << "A1"
                                     << ""
                                     << ""
                                     << "A[A2] B[B1] A1";
    QTest::newRow("into itself refused") << "A"
                                         << "A2"
                                         << "middle"
                                         << "";
    QTest::newRow("onto itself refused") << "A"
                                         << "A"
                                         << "middle"
                                         << "";
}

// Only the drop position is computed from a point in the viewport; no real drag takes place. When
// a position results, moveItem must accept it and produce the row's outline.
void TestBuildPage::dropPositions()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(QString, zone);
    QFETCH(QString, after);
    auto *dragDrop = m_setup->findChild<TreeDragDrop *>();
    QVERIFY(dragDrop);
    // Ten pixels in and two above the viewport's bottom edge, which the "below every row" row
    // expects to lie under the last visible row.
    QPoint point(10, tree()->viewport()->height() - 2);
    if (!target.isEmpty()) {
        const QRect row = tree()->visualRect(m_fixture->find(target));
        // The top and bottom zones sit one pixel inside the row's edges, and the middle zone at
        // the row's centre.
        point = QPoint(row.center().x(), zone == QLatin1String("top")      ? row.top() + 1
                                         : zone == QLatin1String("bottom") ? row.bottom() - 1
                                                                           : row.center().y());
    }
    const std::optional<TreePosition> position = dragDrop->dropPosition(*item(dragged), point);
    QCOMPARE(position.has_value(), !after.isEmpty());
    if (position) {
        QVERIFY(m_setup->treeEditor()->moveItem(*item(dragged), *position));
        QCOMPARE(treeOutline(), after);
    }
}

// Cancel is passed in the unchanged rows only to show that no question is asked at all. Yes saves
// les.lsr before proceeding, No proceeds without saving and Cancel keeps the guide.
void TestBuildPage::unsavedChangesQuestion_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("proceeds"); // the window closes, or the guide gives way to another
    QTest::addColumn<bool>("saved");
    QTest::newRow("unchanged closes without asking") << "close" << false << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("ja saves and closes") << "close" << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("nee closes") << "close" << true << int(QMessageBox::No) << true << false;
    QTest::newRow("annuleer stays open") << "close" << true << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("nieuw, ja saves first") << "new" << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("nieuw, annuleer keeps the guide") << "new" << true << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("open, nee opens without saving") << "open" << true << int(QMessageBox::No) << true << false;
    QTest::newRow("open, annuleer keeps the guide") << "open" << true << int(QMessageBox::Cancel) << false << false;
    QTest::newRow("open unchanged, no question") << "open" << false << int(QMessageBox::Cancel) << true << false;
}

void TestBuildPage::unsavedChangesQuestion()
{
    QFETCH(QString, command);
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    // Gives the open command a second guide to open, so proceeding can be seen as the current
    // guide leaving les.lsr.
    m_fixture->openAnswer = m_fixture->writeGuide(QStringLiteral("ander.lsr"));
    if (changed) {
        selectInTree(QStringLiteral("B"));
        // Uncommitted text in B's comment editor is enough to count as a change.
        QTest::keyClicks(m_setup->itemEditor()->commentEditor()->editor(), QStringLiteral("nieuw"));
    }
    const auto handler = this->answer(QMessageBox::StandardButton(answer));
    if (command == QLatin1String("close")) {
        QTEST(m_fixture->form->close(), "proceeds");
    } else {
        m_fixture->form->action(command == QLatin1String("new") ? MainAction::Nieuw1 : MainAction::Open1)->trigger();
        // New and open proceed exactly when the current guide no longer has les.lsr as its path.
        const bool stayed = m_fixture->form->currentGuide().filePath == m_fixture->path(QStringLiteral("les.lsr"));
        QTEST(!stayed, "proceeds");
    }
    QCOMPARE(m_asked.size(), changed ? 1 : 0);
    if (changed)
        QCOMPARE(m_asked[0].text, QStringLiteral("De lesloper is gewijzigd. Wijzigingen bewaren?"));
    // Rereads the file from disk. Child 1 of the root is B, and it has a comment only if the save
    // committed the typed text first.
    GuideLoadResult reread = loadGuide(m_fixture->path(QStringLiteral("les.lsr")), m_fixture->notifier);
    QVERIFY(reread.ok());
    QCOMPARE(reread.guide->root->children[1]->hasComment, saved);
}

void TestBuildPage::failedSaveOffersSaveAs()
{
    // Points the guide at a path under a "weg" folder in the fixture directory, where the test
    // expects saving to fail and a message naming the folder to appear.
    m_fixture->form->currentGuide().filePath = m_fixture->path(QStringLiteral("weg/les.lsr"));
    selectInTree(QStringLiteral("A"));
    item(QStringLiteral("A"))->caption = QStringLiteral("Hoofdstuk 1");
    m_fixture->saveAnswer = m_fixture->path(QStringLiteral("elders.lsr"));
    // Save accepts the offer to store elsewhere; the fixture then answers the save-as question
    // with elders.lsr.
    const auto handler = answer(QMessageBox::Save);
    m_fixture->form->action(MainAction::Bewaar1)->trigger();
    QCOMPARE(m_asked.size(), 1);
    QVERIFY2(m_asked[0].text.contains(QStringLiteral("De map")) &&
                 m_asked[0].text.endsWith(QStringLiteral("De lesloper op een andere plaats bewaren?")),
             qPrintable(m_asked[0].text));
    // The save-as question is asked exactly once, and a successful save there clears the unsaved
    // state.
    QCOMPARE(m_fixture->saveQuestions, 1);
    QVERIFY(!m_fixture->form->lifecycle().hasUnsavedChanges());
    GuideLoadResult reread = loadGuide(m_fixture->saveAnswer, m_fixture->notifier);
    QVERIFY(reread.ok());
    QCOMPARE(reread.guide->root->children[0]->caption, QStringLiteral("Hoofdstuk 1"));
}

void TestBuildPage::authorMenusShowSavingAndShortcuts()
{
    const QList<std::pair<MainAction, QKeySequence>> entries{
        {MainAction::Bewaar1, QKeySequence(QKeySequence::Save)},
        {MainAction::Bewaarals1, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {MainAction::Open1, QKeySequence(QKeySequence::Open)},
        {MainAction::Hoofdmenu1, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {MainAction::Help2, QKeySequence(QKeySequence::HelpContents)}};
    // On failure the action's object name is printed, so the message shows which menu entry broke.
    for (const auto &[id, keys] : entries) {
        QAction *entry = m_fixture->form->action(id);
        QVERIFY2(entry->isVisible(), qPrintable(entry->objectName()));
        QCOMPARE(entry->shortcut(), keys);
    }
}

void TestBuildPage::titleMarksUnsavedChanges()
{
    // Qt replaces "[*]" in a window title with a marker only while isWindowModified is true; the
    // title must carry it from the start.
    QVERIFY(m_fixture->form->windowTitle().startsWith(QStringLiteral("[*]les.lsr")));
    QVERIFY(!m_fixture->form->isWindowModified());
    selectInTree(QStringLiteral("A"));
    m_fixture->model()->setData(m_fixture->find(QStringLiteral("A")), QStringLiteral("Hoofdstuk 1"));
    // Polls, in case the modified flag follows the model change later rather than at once.
    QTRY_VERIFY(m_fixture->form->isWindowModified());
    m_fixture->form->action(MainAction::Bewaar1)->trigger();
    QVERIFY(!m_fixture->form->isWindowModified());
}

void TestBuildPage::recentGuidesMenu()
{
    m_fixture->openAnswer = m_fixture->writeGuide(QStringLiteral("ander.lsr"));
    m_fixture->form->action(MainAction::Open1)->trigger();
    auto *recent = m_fixture->form->findChild<QMenu *>(QStringLiteral("Recenteleslopers1"));
    QVERIFY(recent);
    // Emitting aboutToShow rebuilds the menu as showing it would. The lambda lists each entry's
    // text and marks disabled ones with " (grijs)".
    const auto entries = [recent] {
        Q_EMIT recent->aboutToShow();
        QStringList shown;
        for (const QAction *entry : recent->actions())
            shown << entry->text() + (entry->isEnabled() ? QString() : QStringLiteral(" (grijs)"));
        return shown;
    };
    // The guide opened last comes first.
    QCOMPARE(entries(), (QStringList{QStringLiteral("ander.lsr"), QStringLiteral("les.lsr")}));
    QVERIFY(QFile::remove(m_fixture->openAnswer));
    // A guide whose file is gone stays listed but disabled.
    QCOMPARE(entries(), (QStringList{QStringLiteral("ander.lsr (grijs)"), QStringLiteral("les.lsr")}));
    // The tooltip carries the full path while the text shows only the file name.
    QCOMPARE(recent->actions().first()->toolTip(), m_fixture->openAnswer);
}

void TestBuildPage::ctrlSSaves()
{
    selectInTree(QStringLiteral("A"));
    item(QStringLiteral("A"))->caption = QStringLiteral("Hoofdstuk 1");
    QVERIFY(m_fixture->form->lifecycle().hasUnsavedChanges());
    // The key click goes to the form, so the save shortcut must work without any menu being open.
    QTest::keyClick(m_fixture->form.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!m_fixture->form->lifecycle().hasUnsavedChanges());
    GuideLoadResult reread = loadGuide(m_fixture->path(QStringLiteral("les.lsr")), m_fixture->notifier);
    QCOMPARE(reread.guide->root->children[0]->caption, QStringLiteral("Hoofdstuk 1"));
}

void TestBuildPage::relativePathsNeedASavedGuide()
{
    // Clearing the file name makes the guide count as never saved, which the relative-paths action
    // refuses with one warning.
    m_fixture->form->currentGuide().fileName.clear();
    const auto handler = answer(QMessageBox::Ok);
    m_fixture->form->action(MainAction::Relatievepaden1)->trigger();
    QCOMPARE(m_asked.size(), 1);
    QCOMPARE(m_asked[0].text, QStringLiteral("Bewaar het bestand eerst op schijf"));
    QCOMPARE(m_asked[0].caption, QStringLiteral("Waarschuwing"));
}

void TestBuildPage::onTopEditorStartsOnWhite()
{
    RichTextEditor *comments = m_setup->itemEditor()->commentEditor();
    // A new document in the item's comment editor gets this exact root-frame background.
    comments->action(RichTextAction::New)->trigger();
    QCOMPARE(comments->document()->rootFrame()->frameFormat().background().color(), QColor(0xff, 0xfe, 0xdf));
    QColor windowColour;
    // The separate window opened by BitBtn2 is handled while it is shown and closed from inside
    // the handler; a new document there must start on white.
    answerNextDialog<Trichviewform>([&](Trichviewform &window) {
        window.editor()->action(RichTextAction::New)->trigger();
        windowColour = window.editor()->document()->rootFrame()->frameFormat().background().color();
        window.close();
    });
    click("BitBtn2");
    QCOMPARE(windowColour, QColor(Qt::white));
}

void TestBuildPage::narrowScreenHidesButtonsAtFirstActivation_data()
{
    QTest::addColumn<int>("screenWidth");
    QTest::addColumn<bool>("hidden");
    // Only a width of exactly 800 hides the buttons; 799 and 801 both keep them.
    QTest::newRow("799") << 799 << false;
    QTest::newRow("800") << 800 << true;
    QTest::newRow("801") << 801 << false;
}

// Uses its own fixture so that the screen width is fixed before the form starts. With the guide
// first and "ZANDOR" second, authoring is still installed exactly once at start. Each of the 16
// narrow-screen actions must then be hidden or shown according to the row.
void TestBuildPage::narrowScreenHidesButtonsAtFirstActivation()
{
    QFETCH(int, screenWidth);
    QFETCH(bool, hidden);
    FormFixture fixture;
    int installs = 0;
    startInstalling(fixture, {fixture.writeGuide(QStringLiteral("breed.lsr")), QStringLiteral("ZANDOR")}, installs,
                    screenWidth);
    QCOMPARE(installs, 1);
    const RichTextEditor *editor = fixture.form->findChild<AuthoringSetup *>()->itemEditor()->commentEditor();
    QCOMPARE(actionsHiddenOnNarrowScreens().size(), 16);
    for (RichTextAction action : actionsHiddenOnNarrowScreens())
        QCOMPARE(editor->action(action)->isVisible(), !hidden);
}

// Without "ZANDOR", nothing is installed at start. Opening the options menu twice must install
// authoring exactly once, after which Plekbasis1 becomes enabled.
void TestBuildPage::studentOptionsMenuInstallsAuthoring()
{
    FormFixture fixture;
    int installs = 0;
    startInstalling(fixture, {fixture.writeGuide(QStringLiteral("leerling.lsr"))}, installs);
    QCOMPARE(installs, 0);
    QMenu *options = fixture.form->action(MainAction::Opties1)->menu();
    for (int opened = 0; opened < 2; ++opened) {
        options->popup(QPoint());
        options->close();
    }
    QCOMPARE(installs, 1);
    QVERIFY(fixture.form->action(MainAction::Plekbasis1)->isEnabled());
}

void TestBuildPage::buttonCaptionsFit()
{
    // A caption fits when the button's size hint is no wider than the button itself; the failing
    // caption is printed.
    for (const QPushButton *button : m_setup->buttonColumn()->findChildren<QPushButton *>())
        QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
}

void TestBuildPage::authorModeFitsASmallScreen_data()
{
    QTest::addColumn<qint32>("kind");
    // The tests expect "Tellix" to be the widest page and "Kaart" the tallest.
    QTest::newRow("Geen") << qint32(kindNone);
    QTest::newRow("Tellix, the widest page") << qint32(kindStatistics);
    QTest::newRow("Kaart, the tallest page") << qint32(kindMap);
}

// A screen of 1024 by 600 with a window title bar: the window may not insist on more, even with the wide item
// list that older guides have; what does not fit scrolls.
void TestBuildPage::authorModeFitsASmallScreen()
{
    QFETCH(qint32, kind);
    // Replaces the fixture from init with one whose guide has a wide list panel and a single item
    // of the row's kind.
    m_fixture = std::make_unique<FormFixture>();
    const QString path = m_fixture->writeGuide(QStringLiteral("les.lsr"), [kind](tstartplanning &guide) {
        guide.listPanelWidth = 320;
        addItem(guide, QStringLiteral("A"), kind);
    });
    int installs = 0;
    startInstalling(*m_fixture, {QStringLiteral("ZANDOR"), path}, installs);
    // The stacked pages must show the entry that belongs to the item's kind.
    QCOMPARE(m_fixture->form->findChild<QStackedWidget *>(QStringLiteral("Notebook2"))->currentIndex(),
             PropertyPages::entryForKind(kind));
    // Runs the pending layout requests so the size hints reflect the finished layouts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The larger of the minimum size hint and any fixed minimum is what the window insists on.
    const QSize needed = m_fixture->form->minimumSizeHint().expandedTo(m_fixture->form->minimumSize());
    // A height limit of 570 leaves 30 of the screen's 600 pixels for the title bar.
    QVERIFY2(needed.width() <= 1024 && needed.height() <= 570,
             qPrintable(QStringLiteral("%1x%2").arg(needed.width()).arg(needed.height())));
}

LESLOPER_TEST_MAIN(TestBuildPage)
#include "tst_buildpage.moc"
