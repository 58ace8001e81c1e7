#include "authoring/itemeditorpanel.h"
#include "authoring/itemtreeeditor.h"
#include "authoring/propertypages.h"
#include "document/guidewriter.h"
#include "editor/richtextarea.h"
#include "editor/richtexteditor.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/guidepackagecommands.h"
#include "mainwindow/mainmenus.h"
#include "util/formfixture.h"
#include "util/testmain.h"
#include "widgets/filenameedit.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTabBar>
#include <QUndoStack>

#include <chrono>

using namespace Lesloper;
using namespace Qt::StringLiterals;

namespace {

// top.lsr links to reken.lsr, which links to meet.lsr; each has an item "Werk" to change and an "Einde".
const QStringList guideNames{u"top.lsr"_s, u"reken.lsr"_s, u"meet.lsr"_s};

} // namespace

// The author's file commands, "Einde" and closing on a stack of linked guides: who is asked about which
// unsaved changes, what is saved, and what the window and each guide's undo history look like afterwards.
class TestLinkedGuideLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void commandsOnTheStack_data();
    void commandsOnTheStack();
    void neverSavedGuideGoesThroughSaveAs_data();
    void neverSavedGuideGoesThroughSaveAs();
    void everyChangeMarksTheTitleAtOnce_data();
    void everyChangeMarksTheTitleAtOnce();
    void resetPositionsIsOneUndoStep();

private:
    tstartplanning &guide() const { return m_fixture->form->currentGuide(); }
    QUndoStack *history() const { return m_setup->treeEditor()->undoStack(); }
    std::size_t depth() const { return m_fixture->form->lifecycle().guides().depth(); }
    // Enters the linked guides one below the other, changing "Werk" in each guide named in `changed` first.
    void enter(int linked, const QStringList &changed);
    void changeWerk();
    void startItem(const QString &caption);
    void runCommand(const QString &command);
    QStringList questions() const;
    QString savedWerk(const QString &name) const;

    std::unique_ptr<FormFixture> m_fixture;
    AuthoringSetup *m_setup = nullptr;
    QList<MessageBoxRequest> m_asked;
    QMessageBox::StandardButton m_answer = QMessageBox::Cancel;
    std::unique_ptr<ScopedMessageBoxHandler> m_handler;
};

void TestLinkedGuideLifecycle::init()
{
    m_fixture = std::make_unique<FormFixture>();
    for (qsizetype index = 0; index < guideNames.size(); ++index) {
        m_fixture->writeGuide(guideNames[index], [index](tstartplanning &written) {
            written.updateAddress = u"http://127.0.0.1:9/"_s; // nothing answers there
            addItem(written, u"Werk"_s, kindNone);
            if (index + 1 < guideNames.size())
                addItem(written, u"Verder"_s, kindGuide)->linkedGuide = guideNames[index + 1];
            addItem(written, u"Einde"_s, kindEnd);
        });
    }
    m_fixture->start({u"ZANDOR"_s, m_fixture->path(guideNames[0])});
    m_setup = new AuthoringSetup(*m_fixture->form, m_fixture->platform, m_fixture->notifier);
    m_setup->packageCommands()->setIdleTimeout(std::chrono::seconds(5));
    m_fixture->form->display().toonstarter(); // the pages show the first item, as at start-up
    m_asked.clear();
    m_answer = QMessageBox::Cancel;
    m_handler = std::make_unique<ScopedMessageBoxHandler>([this](const MessageBoxRequest &request) {
        m_asked.append(request);
        return request.text.endsWith(u"Wijzigingen bewaren?"_s) ? m_answer : QMessageBox::Ok;
    });
}

void TestLinkedGuideLifecycle::cleanup()
{
    m_handler.reset();
    m_fixture.reset();
}

void TestLinkedGuideLifecycle::changeWerk()
{
    m_setup->treeEditor()->rename(*m_fixture->model()->itemAt(m_fixture->find(u"Werk"_s)), u"Gewijzigd"_s);
}

void TestLinkedGuideLifecycle::startItem(const QString &caption)
{
    m_fixture->select(caption);
    m_fixture->startSelected();
}

void TestLinkedGuideLifecycle::enter(int linked, const QStringList &changed)
{
    for (int level = 0; level <= linked; ++level) {
        if (changed.contains(guideNames[level]))
            changeWerk();
        if (level < linked)
            startItem(u"Verder"_s);
    }
    QCOMPARE(depth(), std::size_t(linked + 1));
}

void TestLinkedGuideLifecycle::runCommand(const QString &command)
{
    MainMenus &menus = m_fixture->form->menus();
    if (command == "new"_L1) {
        menus.action(MainAction::Nieuw1)->trigger();
    } else if (command == "open"_L1) {
        m_fixture->openAnswer = m_fixture->path(guideNames[0]);
        menus.action(MainAction::Open1)->trigger(); // does nothing while disabled
    } else if (command == "recent"_L1) {
        // The author reaches a recent guide only through the menu.
        QMenu *recent = menus.recentMenu();
        Q_EMIT recent->aboutToShow();
        if (recent->menuAction()->isEnabled())
            recent->actions().constFirst()->trigger();
    } else if (command == "update"_L1) {
        menus.action(MainAction::Updates1)->trigger();
    } else if (command == "einde"_L1) {
        startItem(u"Einde"_s);
    } else {
        QCOMPARE(command, u"close"_s);
        m_fixture->form->close();
    }
}

QStringList TestLinkedGuideLifecycle::questions() const
{
    QStringList texts;
    for (const MessageBoxRequest &request : m_asked) {
        if (request.text.endsWith(u"Wijzigingen bewaren?"_s))
            texts << request.text;
    }
    return texts;
}

QString TestLinkedGuideLifecycle::savedWerk(const QString &name) const
{
    GuideLoadResult reread = loadGuide(m_fixture->path(name), m_fixture->notifier);
    return reread.ok() ? reread.guide->root->children.front()->caption : u"onleesbaar"_s;
}

void TestLinkedGuideLifecycle::commandsOnTheStack_data()
{
    QTest::addColumn<int>("linked");      // linked guides entered below the top-level one
    QTest::addColumn<QString>("changed"); // the guides whose "Werk" was renamed (one undo step each)
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("answer");       // to the question about unsaved changes
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<bool>("proceeds");    // the guide gave way (for the update: the download was tried)
    QTest::addColumn<QString>("saved");    // the guides whose change reached their file
    QTest::addColumn<int>("depthAfter");
    QTest::addColumn<int>("stepsAfter"); // in the history of the guide current afterwards

    const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel;
    const QString one = u"De lesloper %1 is gewijzigd. Wijzigingen bewaren?"_s;
    const QString topAndReken = u"De leslopers top.lsr en reken.lsr zijn gewijzigd. Wijzigingen bewaren?"_s;
    // New replaces the whole stack: every changed guide on it counts, "Ja" saves each.
    QTest::newRow("1 new unchanged") << 1 << ""
                                     << "new" << cancel << "" << true << "" << 1 << 0;
    QTest::newRow("1 new, top changed, ja") << 1 << "top.lsr"
                                            << "new" << yes << one.arg("top.lsr"_L1) << true << "top.lsr" << 1 << 0;
    QTest::newRow("1 new, both changed, ja") << 1 << "top.lsr reken.lsr"
                                             << "new" << yes << topAndReken << true << "top.lsr reken.lsr" << 1 << 0;
    QTest::newRow("1 new, both changed, nee") << 1 << "top.lsr reken.lsr"
                                              << "new" << no << topAndReken << true << "" << 1 << 0;
    QTest::newRow("1 new, linked changed, annuleer")
        << 1 << "reken.lsr"
        << "new" << cancel << one.arg("reken.lsr"_L1) << false << "" << 2 << 1;
    QTest::newRow("2 new, all changed, ja")
        << 2 << "top.lsr reken.lsr meet.lsr"
        << "new" << yes << u"De leslopers top.lsr, reken.lsr en meet.lsr zijn gewijzigd. Wijzigingen bewaren?"_s << true
        << "top.lsr reken.lsr meet.lsr" << 1 << 0;
    QTest::newRow("2 new, middle changed, annuleer")
        << 2 << "reken.lsr"
        << "new" << cancel << one.arg("reken.lsr"_L1) << false << "" << 3 << 0;
    // Open and the recent guides are not offered inside a linked guide.
    QTest::newRow("1 open") << 1 << "top.lsr"
                            << "open" << cancel << "" << false << "" << 2 << 0;
    QTest::newRow("2 open") << 2 << "meet.lsr"
                            << "open" << cancel << "" << false << "" << 3 << 1;
    QTest::newRow("1 recent") << 1 << "top.lsr reken.lsr"
                              << "recent" << cancel << "" << false << "" << 2 << 1;
    QTest::newRow("2 recent") << 2 << "top.lsr"
                              << "recent" << cancel << "" << false << "" << 3 << 0;
    // Leaving frees the current guide only: only its changes are asked about, the guide below keeps its own
    // changes and its history.
    QTest::newRow("1 einde unchanged") << 1 << ""
                                       << "einde" << cancel << "" << true << "" << 1 << 0;
    QTest::newRow("1 einde, top changed") << 1 << "top.lsr"
                                          << "einde" << cancel << "" << true << "" << 1 << 1;
    QTest::newRow("1 einde, linked changed, annuleer")
        << 1 << "reken.lsr"
        << "einde" << cancel << one.arg("reken.lsr"_L1) << false << "" << 2 << 1;
    QTest::newRow("1 einde, both changed, ja")
        << 1 << "top.lsr reken.lsr"
        << "einde" << yes << one.arg("reken.lsr"_L1) << true << "reken.lsr" << 1 << 1;
    QTest::newRow("1 einde, linked changed, nee") << 1 << "reken.lsr"
                                                  << "einde" << no << one.arg("reken.lsr"_L1) << true << "" << 1 << 0;
    QTest::newRow("2 einde, two changed, ja")
        << 2 << "reken.lsr meet.lsr"
        << "einde" << yes << one.arg("meet.lsr"_L1) << true << "meet.lsr" << 2 << 1;
    QTest::newRow("1 close, linked changed, annuleer")
        << 1 << "reken.lsr"
        << "close" << cancel << one.arg("reken.lsr"_L1) << false << "" << 2 << 1;
    QTest::newRow("1 close, both changed, nee") << 1 << "top.lsr reken.lsr"
                                                << "close" << no << one.arg("reken.lsr"_L1) << true << "" << 1 << 1;
    QTest::newRow("2 close, top changed") << 2 << "top.lsr"
                                          << "close" << cancel << "" << true << "" << 2 << 0;
    // The update replaces the current guide: asked about first, "Annuleer" fetches nothing.
    QTest::newRow("1 update, linked changed, annuleer")
        << 1 << "reken.lsr"
        << "update" << cancel << one.arg("reken.lsr"_L1) << false << "" << 2 << 1;
    QTest::newRow("1 update, top changed") << 1 << "top.lsr"
                                           << "update" << cancel << "" << true << "" << 2 << 0;
    QTest::newRow("2 update, meet changed, ja")
        << 2 << "meet.lsr"
        << "update" << yes << one.arg("meet.lsr"_L1) << true << "meet.lsr" << 3 << 1;
}

void TestLinkedGuideLifecycle::commandsOnTheStack()
{
    QFETCH(int, linked);
    QFETCH(QString, changed);
    QFETCH(QString, command);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QString, saved);
    QFETCH(int, depthAfter);
    QFETCH(int, stepsAfter);
    enter(linked, changed.split(u' ', Qt::SkipEmptyParts));
    m_asked.clear();
    m_answer = QMessageBox::StandardButton(answer);

    runCommand(command);

    QCOMPARE(questions(), question.isEmpty() ? QStringList() : QStringList{question});
    // Nothing answers at the update address, so a download that was tried ends in a message of its own.
    const bool downloadTried = m_asked.size() > questions().size();
    const bool gaveWay = command == "update"_L1 ? downloadTried
                         : command == "new"_L1  ? guide().fileName.isEmpty()
                                                : int(depth()) < linked + 1;
    QTEST(gaveWay, "proceeds");
    for (const QString &name : guideNames)
        QCOMPARE(savedWerk(name), saved.contains(name) ? u"Gewijzigd"_s : u"Werk"_s);
    QCOMPARE(int(depth()), depthAfter);
    // A top-level guide gets back what the linked ones took away, whatever brought it back.
    const bool topLevel = depthAfter == 1;
    const MainMenus &menus = m_fixture->form->menus();
    QCOMPARE(m_fixture->form->pages().tabBar()->isEnabled(), topLevel);
    QCOMPARE(menus.action(MainAction::Open1)->isEnabled(), topLevel);
    QCOMPARE(menus.recentMenu()->menuAction()->isEnabled(), topLevel);
    // The history of the guide in view is its own, and undoing it puts its own item back.
    QCOMPARE(history()->count(), stepsAfter);
    if (stepsAfter > 0) {
        m_setup->treeEditor()->undo();
        QVERIFY(m_fixture->find(u"Werk"_s).isValid());
    }
}

void TestLinkedGuideLifecycle::neverSavedGuideGoesThroughSaveAs_data()
{
    QTest::addColumn<QString>("saveAnswer"); // empty: the save dialog is cancelled
    QTest::addColumn<bool>("proceeds");
    QTest::newRow("saved under a new name") << "nieuw.lsr" << true;
    QTest::newRow("save dialog cancelled") << "" << false;
}

// "Ja" on a guide without a file asks for a name; cancelling that cancels the command, the other guides
// already saved stay saved.
void TestLinkedGuideLifecycle::neverSavedGuideGoesThroughSaveAs()
{
    QFETCH(QString, saveAnswer);
    enter(1, {u"top.lsr"_s, u"reken.lsr"_s});
    tstartplanning &linkedGuide = guide();
    linkedGuide.fileName.clear();
    linkedGuide.filePath.clear();
    m_fixture->saveAnswer = saveAnswer.isEmpty() ? QString() : m_fixture->path(saveAnswer);
    m_answer = QMessageBox::Yes;
    m_asked.clear();
    m_fixture->form->action(MainAction::Nieuw1)->trigger();
    QCOMPARE(questions(), QStringList{u"De leslopers top.lsr en (nieuw) zijn gewijzigd. Wijzigingen bewaren?"_s});
    QCOMPARE(m_fixture->saveQuestions, 1);
    QCOMPARE(savedWerk(u"top.lsr"_s), u"Gewijzigd"_s);
    QTEST(depth() == 1, "proceeds");
    if (!saveAnswer.isEmpty())
        QCOMPARE(savedWerk(saveAnswer), u"Gewijzigd"_s);
}

void TestLinkedGuideLifecycle::everyChangeMarksTheTitleAtOnce_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("file name on a property page") << "file";
    QTest::newRow("kind") << "kind";
    QTest::newRow("comment") << "comment";
    QTest::newRow("reset posities") << "reset";
    QTest::newRow("rename in a linked guide") << "linked";
}

void TestLinkedGuideLifecycle::everyChangeMarksTheTitleAtOnce()
{
    QFETCH(QString, change);
    if (change == "linked"_L1)
        enter(1, {});
    QTRY_VERIFY(!m_fixture->form->isWindowModified());
    m_fixture->form->pages().TreeView1()->setCurrentIndex(m_fixture->find(u"Werk"_s));
    PropertyPages *pages = m_setup->itemEditor()->pages();
    if (change == "file"_L1) {
        pages->fileField(u"bestandtellix"_s)->setText(u"les.txs"_s);
    } else if (change == "kind"_L1) {
        pages->kindChoice()->setCurrentIndex(1);
        Q_EMIT pages->kindChoice()->activated(1);
    } else if (change == "comment"_L1) {
        QTest::keyClicks(m_setup->itemEditor()->commentEditor()->editor(), u"nieuw"_s);
        QCoreApplication::processEvents(); // the keys' own event is done
    } else if (change == "reset"_L1) {
        m_fixture->form->display().Origineleposities1Click();
    } else {
        changeWerk();
    }
    QVERIFY(m_fixture->form->isWindowModified());
    m_fixture->form->display().afsluitenstarter(); // the comment being edited goes into its item
    QTRY_VERIFY(m_fixture->form->lifecycle().hasUnsavedChanges());
    QVERIFY(m_fixture->form->isWindowModified()); // still, once the check has settled
}

// "Reset posities" is one step: undoing it gives back the guide exactly as it was.
void TestLinkedGuideLifecycle::resetPositionsIsOneUndoStep()
{
    m_fixture->select(u"Werk"_s);
    const QByteArray before = writtenGuide(guide());
    const bool changedBefore = m_fixture->form->lifecycle().hasUnsavedChanges();
    m_fixture->form->display().Origineleposities1Click();
    QCOMPARE(history()->count(), 1);
    QCOMPARE(history()->text(0), u"Reset posities"_s);
    QVERIFY(writtenGuide(guide()) != before);
    m_setup->treeEditor()->undo();
    QCOMPARE(writtenGuide(guide()), before);
    QTRY_COMPARE(m_fixture->form->isWindowModified(), changedBefore);
    m_setup->treeEditor()->redo();
    QVERIFY(writtenGuide(guide()) != before);
}

LESLOPER_TEST_MAIN(TestLinkedGuideLifecycle)
#include "tst_linkedguidelifecycle.moc"
