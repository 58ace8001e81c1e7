/*
 * Tests GuideLifecycle, which keeps a stack of open guides: a top-level guide and the linked
 * guides entered from it. Each test drives open, enter, leave, reload, startNew, save and saveAs
 * against files in a temporary folder. It then checks the stack depth, which guide object is
 * current, the signals in the order they came, and the unsaved-change state of each level. init
 * builds a fresh lifecycle before every test function and opens hoofd.lsr, so each test starts at
 * depth one. The last test checks that GuideHistory gives every level of the stack an undo stack
 * of its own.
 */
#include "document/guidefile.h"
#include "document/settings.h"
#include "lifecycle/guidehistory.h"
#include "lifecycle/guidelifecycle.h"
#include "util/recordingnotifier.h"
#include "util/savedguide.h"
#include "util/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "util/testmain.h"

using namespace Lesloper;
using namespace Qt::StringLiterals;

namespace {

// The names of the lifecycle's signals in the order they came.
class SignalLog
{
public:
    // Listens to the five parameterless signals. The lifecycle is the context object, so the
    // connections end when the lifecycle is destroyed, not when the log is.
    explicit SignalLog(GuideLifecycle &lifecycle)
    {
        // Each entry pairs a member-function pointer with its name; the array's element type only
        // accepts signals taking no arguments.
        const std::pair<void (GuideLifecycle::*)(), const char *> all[] = {
            {&GuideLifecycle::aboutToChange, "aboutToChange"},
            {&GuideLifecycle::replaced, "replaced"},
            {&GuideLifecycle::entered, "entered"},
            {&GuideLifecycle::left, "left"},
            {&GuideLifecycle::saved, "saved"},
        };
        for (const auto &[signal, name] : all)
            QObject::connect(&lifecycle, signal, &lifecycle, [this, name] { names << QLatin1String(name); });
    }

    // One entry per emission, appended in emission order, so a test can compare whole sequences.
    QStringList names;
};

} // namespace

class TestGuideLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void unreadableFileKeepsTheCurrentGuide_data();
    void unreadableFileKeepsTheCurrentGuide();
    void stackOfLinkedGuides();
    void reloadKeepsItsPlaceOnTheStack();
    void saveAsWritesRelativeNamesAndTheCapturedLayout();
    void failedSaveKeepsTheChanges();
    void unsavedChanges_data();
    void unsavedChanges();
    void savingAGuideBelowTheCurrentOne();
    void historyFollowsTheStack();

private:
    QString path(const QString &name) const { return QDir(m_folder.path()).filePath(name); }
    // Writes a saved guide whose first line is line1Text. On failure it only warns with the path
    // and still returns it, so a failed write shows up later as a failed open or enter.
    QString writeGuide(const QString &name, const QString &line1Text);

    // Lives as long as the test object, so files such as gekoppeld.lsr stay between test
    // functions; writeGuide overwrites them.
    QTemporaryDir m_folder;
    RecordingNotifier m_notifier;
    // Not reset by init, so defaultStoreRelative, once set true in stackOfLinkedGuides, stays true
    // for the tests run after it.
    InstallationSettings m_settings;
    std::unique_ptr<GuideLifecycle> m_lifecycle;
};

QString TestGuideLifecycle::writeGuide(const QString &name, const QString &line1Text)
{
    const QString file = path(name);
    if (!writeFileBytes(file, savedGuideBytes(line1Text)))
        qWarning("%s", qPrintable(file));
    return file;
}

void TestGuideLifecycle::init()
{
    // Cleared first so the m_notifier.isEmpty checks only see messages from the current test.
    m_notifier.clear();
    // Replacing the pointer destroys the previous test's lifecycle and its whole stack.
    m_lifecycle = std::make_unique<GuideLifecycle>(m_notifier, m_settings);
    QVERIFY(m_lifecycle->open(writeGuide(QStringLiteral("hoofd.lsr"), QStringLiteral("Hoofd"))).ok());
}

void TestGuideLifecycle::unreadableFileKeepsTheCurrentGuide_data()
{
    QTest::addColumn<bool>("entering");
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::newRow("open a missing file") << false << QByteArray();
    // The length is given because the literal holds zero bytes; without it QByteArray would stop
    // at the first zero and the row would fall into the missing-file case.
    QTest::newRow("open a damaged file") << false << QByteArray("\x26\x00\x00\x00 not a guide", 16);
    QTest::newRow("enter a missing file") << true << QByteArray();
    QTest::newRow("enter a damaged file") << true << QByteArray("\x26\x00\x00\x00 not a guide", 16);
    // A readable file that is not a guide at all must fail like a damaged one and be named in the
    // error.
    QTest::newRow("open a text file") << false << QByteArray("Beste ouders,\r\nvolgende week...\r\n");
    // The warning about the later version has been given; no message of its own follows.
    QTest::newRow("open a newer version") << false << QByteArray("\x27\x00\x00\x00 from the future", 19);
    QTest::newRow("enter a newer version") << true << QByteArray("\x27\x00\x00\x00 from the future", 19);
}

// Whatever the row, a failed open or enter must leave the same guide object current, keep depth
// one and emit no signal at all, not even aboutToChange.
void TestGuideLifecycle::unreadableFileKeepsTheCurrentGuide()
{
    QFETCH(bool, entering);
    QFETCH(QByteArray, content);
    const QString name = path(QStringLiteral("kapot.lsr"));
    // An empty row leaves no file behind, which gives the missing-file cases.
    if (!content.isEmpty()) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // The address is kept, not the content, so the check proves the object was not replaced by an
    // equal copy.
    const tstartplanning *before = &m_lifecycle->current();
    SignalLog log(*m_lifecycle);
    const GuideFileResult result = entering ? m_lifecycle->enter(name) : m_lifecycle->open(name);
    QVERIFY(!result.ok());
    // The rows are told apart by their data tag: a newer version must come back with newerVersion
    // set and an empty error, every other row with an error naming kapot.lsr.
    if (QByteArray(QTest::currentDataTag()).contains("newer"))
        QVERIFY(result.newerVersion && result.error.isEmpty());
    else
        QVERIFY2(result.error.contains(QStringLiteral("kapot.lsr")), qPrintable(result.error));
    QCOMPARE(&m_lifecycle->current(), before);
    QCOMPARE(m_lifecycle->guides().depth(), std::size_t(1));
    QCOMPARE(log.names, QStringList());
}

void TestGuideLifecycle::stackOfLinkedGuides()
{
    SignalLog log(*m_lifecycle);
    tstartplanning *main = &m_lifecycle->current();
    QVERIFY(m_lifecycle->enter(writeGuide(QStringLiteral("gekoppeld.lsr"), QStringLiteral("Gekoppeld"))).ok());
    QCOMPARE(m_lifecycle->guides().depth(), std::size_t(2));
    QCOMPARE(m_lifecycle->current().line1Text, QStringLiteral("Gekoppeld"));
    // An entered guide points back at the guide it was entered from.
    QCOMPARE(m_lifecycle->current().parentGuide, main);
    m_lifecycle->leave();
    QCOMPARE(&m_lifecycle->current(), main);
    m_lifecycle->leave(); // at the top level nothing happens
    QCOMPARE(&m_lifecycle->current(), main);

    // Entered again so that startNew has a stack of depth two to replace.
    QVERIFY(m_lifecycle->enter(path(QStringLiteral("gekoppeld.lsr"))).ok());
    // startNew takes storeRelative from the installation settings, as the check on
    // fresh.storeRelative shows.
    m_settings.defaultStoreRelative = true;
    m_lifecycle->startNew(250, 80); // replaces the whole stack
    QCOMPARE(m_lifecycle->guides().depth(), std::size_t(1));
    const tstartplanning &fresh = m_lifecycle->current();
    QCOMPARE(fresh.parentGuide, nullptr);
    QCOMPARE(fresh.fileName, QString());
    QVERIFY(fresh.storeRelative);
    const tstarter &first = *fresh.root->children.front(); // takes the widths it was made with
    QCOMPARE(QList<int>({first.commentColumnWidth, first.gapColumnWidth}), QList<int>({250, 80}));
    // Enter gives aboutToChange then entered. Leave gives aboutToChange then left. The second
    // leave at the top gives nothing. The re-enter gives aboutToChange then entered, and startNew
    // gives aboutToChange then replaced.
    QCOMPARE(log.names, QStringList({u"aboutToChange"_s, u"entered"_s, u"aboutToChange"_s, u"left"_s,
                                     u"aboutToChange"_s, u"entered"_s, u"aboutToChange"_s, u"replaced"_s}));
    QVERIFY(m_notifier.isEmpty());
}

// After the web update the guide is read again from its file; it stays entered from the guide below it.
void TestGuideLifecycle::reloadKeepsItsPlaceOnTheStack()
{
    tstartplanning *main = &m_lifecycle->current();
    QVERIFY(m_lifecycle->enter(writeGuide(u"gekoppeld.lsr"_s, u"Gekoppeld"_s)).ok());
    writeGuide(u"gekoppeld.lsr"_s, u"Bijgewerkt"_s);
    SignalLog log(*m_lifecycle);
    // Reload re-reads the current, linked guide at depth two and replaces it in place:
    // aboutToChange then replaced, with no left or entered.
    QVERIFY(m_lifecycle->reload().ok());
    QCOMPARE(m_lifecycle->current().line1Text, u"Bijgewerkt"_s);
    QCOMPARE(m_lifecycle->current().parentGuide, main);
    QCOMPARE(m_lifecycle->guides().depth(), std::size_t(2));
    QCOMPARE(log.names, (QStringList{u"aboutToChange"_s, u"replaced"_s}));

    QVERIFY(QFile::remove(path(u"gekoppeld.lsr"_s)));
    // With its file gone, reload fails and the guide read by the earlier reload stays current.
    QVERIFY(!m_lifecycle->reload().ok());
    QCOMPARE(m_lifecycle->current().line1Text, u"Bijgewerkt"_s);
    QVERIFY(m_notifier.isEmpty());
}

void TestGuideLifecycle::saveAsWritesRelativeNamesAndTheCapturedLayout()
{
    tstartplanning &guide = m_lifecycle->current();
    // With storeRelative set, media paths are written relative to the target's folder:
    // nieuw/plaatje.jpg saved beside nieuw/les.lsr becomes plaatje.jpg.
    guide.storeRelative = true;
    // Set so that the check on the reread guide can show that saveAs writes no legacy text.
    guide.legacyText = QByteArray("oude tekst");
    tstarter *picture = guide.root->children.front().get();
    picture->mediaFile = path(QStringLiteral("nieuw/plaatje.jpg"));
    // The folder must exist; failedSaveKeepsTheChanges shows that saveAs into a missing folder
    // fails.
    QVERIFY(QDir(m_folder.path()).mkdir(QStringLiteral("nieuw")));
    QStringList captured;
    // The capture runs once, on a guide whose fileName already holds the target, and what it sets
    // (listPanelWidth 123) ends up in the written file.
    m_lifecycle->setLayoutCapture([&captured](tstartplanning &written) {
        captured << written.fileName;
        written.listPanelWidth = 123;
    });
    SignalLog log(*m_lifecycle);

    const QString target = path(QStringLiteral("nieuw/les.lsr"));
    QVERIFY(m_lifecycle->saveAs(target).ok());
    QCOMPARE(captured, QStringList{target});
    QCOMPARE(log.names, QStringList{u"saved"_s});
    QCOMPARE(guide.filePath, target);
    GuideLoadResult reread = loadGuide(target, m_notifier);
    QVERIFY(reread.ok());
    QCOMPARE(reread.guide->listPanelWidth, 123);
    QCOMPARE(reread.guide->root->children.front()->mediaFile,
             QStringLiteral("plaatje.jpg")); // relative to the new place
    QVERIFY(reread.guide->legacyText.isEmpty());
    QVERIFY(m_notifier.isEmpty());
}

void TestGuideLifecycle::failedSaveKeepsTheChanges()
{
    // Tracking must be on before the change, or hasUnsavedChanges reports nothing (see the row
    // "changed while not tracked").
    m_lifecycle->trackUnsavedChanges();
    m_lifecycle->current().line1Text = QStringLiteral("Gewijzigd");
    SignalLog log(*m_lifecycle);
    // The folder bestaatniet is never created, so writing into it fails.
    const QString target = path(QStringLiteral("bestaatniet/les.lsr"));
    const GuideFileResult result = m_lifecycle->saveAs(target);
    QVERIFY(!result.ok());
    QVERIFY(!result.error.isEmpty());
    QCOMPARE(m_lifecycle->current().fileName, target); // the name chosen stays, so saving again goes there
    QVERIFY(m_lifecycle->hasUnsavedChanges());
    QCOMPARE(log.names, QStringList());
}

void TestGuideLifecycle::unsavedChanges_data()
{
    // Steps, in order: "change" and "undo" edit the current guide's first line and put it back, "save" saves
    // through the lifecycle, "savetop" saves the top-level guide from wherever, "write" writes the file
    // another way, "enter" and "leave" a linked guide.
    QTest::addColumn<QString>("steps");
    // Whether trackUnsavedChanges is called before the steps run.
    QTest::addColumn<bool>("tracked");
    QTest::addColumn<bool>("current"); // unsaved changes in the current guide afterwards
    // Unsaved changes in the guide at index 0 of the stack, wherever the current guide is.
    QTest::addColumn<bool>("topLevel");
    QTest::newRow("as opened") << "" << true << false << false;
    QTest::newRow("changed") << "change" << true << true << true;
    QTest::newRow("changed while not tracked") << "change" << false << false << false;
    QTest::newRow("changed back") << "change undo" << true << false << false;
    QTest::newRow("changed and saved") << "change save" << true << false << false;
    // After the save the file holds the " anders" text, so taking it off again differs from the
    // file and counts as unsaved.
    QTest::newRow("saved, then changed back") << "change save undo" << true << true << true;
    // The rows treat a guide whose content was written by saveGuide outside the lifecycle as
    // having no unsaved changes.
    QTest::newRow("written another way") << "change write" << true << false << false;
    QTest::newRow("in the linked guide") << "change enter" << true << false << true;
    QTest::newRow("back from the linked guide") << "change enter leave" << true << true << true;
    QTest::newRow("linked guide changed") << "enter change" << true << true << false;
    // Saving index 0 clears the top level only; the change made in the linked guide stays unsaved.
    QTest::newRow("top saved from the linked guide") << "change enter change savetop" << true << true << false;
    QTest::newRow("top saved, linked one not") << "change enter savetop leave" << true << false << false;
}

void TestGuideLifecycle::unsavedChanges()
{
    QFETCH(QString, steps);
    QFETCH(bool, tracked);
    const QString linked = writeGuide(QStringLiteral("gekoppeld.lsr"), QStringLiteral("Gekoppeld"));
    if (tracked)
        m_lifecycle->trackUnsavedChanges();
    for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Fetched on each step because enter and leave change which guide is current.
        tstartplanning &guide = m_lifecycle->current();
        if (step == QLatin1String("change")) {
            guide.line1Text += QStringLiteral(" anders");
        } else if (step == QLatin1String("undo")) {
            // Seven is the length of " anders", so this puts back exactly what "change" added.
            guide.line1Text.chop(7);
        } else if (step == QLatin1String("save")) {
            QVERIFY(m_lifecycle->save().ok());
        } else if (step == QLatin1String("savetop")) {
            // The index 0 picks the top-level guide, whatever is current.
            QVERIFY(m_lifecycle->save(0).ok());
        } else if (step == QLatin1String("write")) {
            QString error;
            QVERIFY2(saveGuide(guide, m_notifier, &error), qPrintable(error));
        } else if (step == QLatin1String("enter")) {
            QVERIFY(m_lifecycle->enter(linked).ok());
        } else {
            // Any other word must be "leave", so a misspelt step fails the test instead of being
            // skipped.
            QCOMPARE(step, QStringLiteral("leave"));
            m_lifecycle->leave();
        }
    }
    QTEST(m_lifecycle->hasUnsavedChanges(), "current");
    QTEST(m_lifecycle->hasUnsavedChanges(0), "topLevel");
}

// The window shows the current guide only: a guide further down is written as it is, under its own name.
void TestGuideLifecycle::savingAGuideBelowTheCurrentOne()
{
    int captures = 0;
    m_lifecycle->setLayoutCapture([&captures](tstartplanning &) { ++captures; });
    m_lifecycle->trackUnsavedChanges();
    QVERIFY(m_lifecycle->enter(writeGuide(u"gekoppeld.lsr"_s, u"Gekoppeld"_s)).ok());
    // Changes the top-level guide while the linked guide is current.
    m_lifecycle->guides().at(0).line1Text = u"Hoofd gewijzigd"_s;
    QVERIFY(m_lifecycle->hasUnsavedChanges(0));
    const QString elsewhere = path(u"elders.lsr"_s);
    // Saving a guide below the current one runs no layout capture, since the window shows only the
    // current guide; the later save() of the current guide runs it once.
    QVERIFY(m_lifecycle->saveAs(0, elsewhere).ok());
    QCOMPARE(captures, 0);
    QCOMPARE(m_lifecycle->guides().at(0).filePath, elsewhere);
    // Saving the lower guide under a new name leaves the current guide's name alone.
    QCOMPARE(m_lifecycle->current().fileName, path(u"gekoppeld.lsr"_s));
    QVERIFY(!m_lifecycle->hasUnsavedChanges(0));
    GuideLoadResult reread = loadGuide(elsewhere, m_notifier);
    QVERIFY(reread.ok());
    QCOMPARE(reread.guide->line1Text, u"Hoofd gewijzigd"_s);
    QVERIFY(m_lifecycle->save().ok());
    QCOMPARE(captures, 1);
    QVERIFY(m_notifier.isEmpty());
}

// Each guide on the stack keeps its own steps: a linked guide starts without any, the guide below finds its
// own again on the way back, and a guide that replaces another starts without any.
void TestGuideLifecycle::historyFollowsTheStack()
{
    GuideHistory history(*m_lifecycle);
    // Pushes a named command onto the current level's undo stack; the base QUndoCommand's redo
    // does nothing, so only the text is recorded.
    const auto step = [&history](const QString &text) { history.current()->push(new QUndoCommand(text)); };
    const auto steps = [&history] {
        QStringList texts;
        for (int index = 0; index < history.current()->count(); ++index)
            texts << history.current()->text(index);
        return texts;
    };
    const QString linked = writeGuide(u"gekoppeld.lsr"_s, u"Gekoppeld"_s);
    step(u"hoofd 1"_s);
    QVERIFY(m_lifecycle->enter(linked).ok());
    QCOMPARE(steps(), QStringList());
    step(u"gekoppeld 1"_s);
    // The same file is entered again from itself, giving three levels.
    QVERIFY(m_lifecycle->enter(linked).ok());
    step(u"diep 1"_s);
    QCOMPARE(history.depth(), std::size_t(3));
    m_lifecycle->leave();
    QCOMPARE(steps(), QStringList{u"gekoppeld 1"_s});
    // After a reload the level starts with an empty undo stack.
    QVERIFY(m_lifecycle->reload().ok()); // the update read it again: its steps point into the old one
    QCOMPARE(steps(), QStringList());
    m_lifecycle->leave();
    QCOMPARE(steps(), QStringList{u"hoofd 1"_s});
    // After leaving, the group's active stack is the one of the level now current.
    QCOMPARE(history.group()->activeStack(), history.current());

    QVERIFY(m_lifecycle->enter(linked).ok());
    step(u"gekoppeld 2"_s);
    // startNew collapses the stack, and the group keeps a single undo stack for the one remaining
    // level.
    m_lifecycle->startNew(250, 80);
    QCOMPARE(history.depth(), std::size_t(1));
    QCOMPARE(steps(), QStringList());
    QCOMPARE(history.group()->stacks().size(), qsizetype(1));
}

LESLOPER_TEST_GUILESS_MAIN(TestGuideLifecycle)
#include "tst_guidelifecycle.moc"
