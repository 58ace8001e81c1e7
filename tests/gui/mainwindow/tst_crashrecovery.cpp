#include "authoring/itemeditorpanel.h"
#include "dialogs/trichviewform.h"
#include "document/guidecopy.h"
#include "document/guidewriter.h"
#include "editor/richtextarea.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfileactions.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/guidecommands.h"
#include "recovery/notefile.h"
#include "recovery/recoverystore.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testfiles.h"
#include "util/testmain.h"

#include <QAction>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace Lesloper;

namespace {

constexpr qint64 goneProcess = 0x7ffffff0;
const QString authoringWord = QStringLiteral("ZANDOR");

// Starts the window with its authoring environment, as the program does.
void startAuthor(FormFixture &fixture, const QStringList &arguments)
{
    fixture.adjustEnvironment = [&fixture](FormEnvironment &environment) {
        environment.installAuthoring = [&fixture](TstarterForm &form) {
            new AuthoringSetup(form, fixture.platform, fixture.notifier);
        };
    };
    fixture.start(arguments + QStringList{authoringWord});
}

QString plainText(const QByteArray &rvf)
{
    QTextDocument document;
    return readRvf(rvf, document) ? document.toPlainText() : QString();
}

void writeLessonGuide(FormFixture &fixture, const QString &name)
{
    fixture.writeGuide(name, [](tstartplanning &guide) {
        addItem(guide, QStringLiteral("Breuken"), kindNone);
        addItem(guide, QStringLiteral("Procenten"), kindNone);
    });
}

// Answers the questions that come up while it lives by the caption of a button, and counts them; a question
// without an answer left fails the test instead of waiting forever.
class QuestionWatch
{
public:
    explicit QuestionWatch(QStringList answers = {}) : m_answers(std::move(answers))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start(20);
    }

    QStringList texts;

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        const QString caption = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == caption) {
                button->click();
                return;
            }
        }
        box->reject();
        QFAIL(qPrintable(QStringLiteral("unexpected question: ") + box->text()));
    }

    QStringList m_answers;
    QTimer m_timer;
};

} // namespace

class TestCrashRecovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void editsSurviveAKill();
    void editUntilKilled();
    void unreadableCopyIsReportedAndKeptAside();
    void copyOlderThanTheFileIsNotOffered();
    void discardedCopyIsGone();
    void guideOpenElsewhereIsOfferedReadOnly();
    void linkedGuideCopyIsOfferedOnEntering_data();
    void linkedGuideCopyIsOfferedOnEntering();
    void editorWindowDocumentIsRecovered_data();
    void editorWindowDocumentIsRecovered();

private:
    void writeCopyOf(const QString &guide, const QDateTime &taken, const QByteArray &bytes, bool textDocument = false);

    QTemporaryDir m_state;
};

void TestCrashRecovery::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("LESLOPER_CRASH_GUIDE"))
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_state.path()));
    qputenv("LESLOPER_RECOVERY_SECONDS", "1");
}

void TestCrashRecovery::init()
{
    if (qEnvironmentVariableIsEmpty("LESLOPER_CRASH_GUIDE"))
        QDir(recoveryFolder()).removeRecursively();
}

void TestCrashRecovery::writeCopyOf(const QString &guide, const QDateTime &taken, const QByteArray &bytes,
                                    bool textDocument)
{
    const RecoveryStore store;
    QString copyPath = store.copyPathFor(guide, textDocument);
    copyPath.replace(QString::number(QCoreApplication::applicationPid()), QString::number(goneProcess));
    QString error;
    QVERIFY2(
        store.write(copyPath, {guide, taken, goneProcess, QSysInfo::machineHostName(), textDocument}, bytes, &error),
        qPrintable(error));
}

// The program is killed (as by a power cut) after an author renamed an item and typed a comment that was
// never committed; started again on the guide, it offers the work back, and "Terugzetten" gives the guide
// as the author left it, marked changed, with its file untouched. The lock note the killed program left is
// taken over without a question.
void TestCrashRecovery::editsSurviveAKill()
{
    FormFixture fixture;
    writeLessonGuide(fixture, QStringLiteral("les.lsr"));
    const QString guide = fixture.path(QStringLiteral("les.lsr"));
    const QByteArray file = readFileBytes(guide);
    const QString expected = fixture.path(QStringLiteral("verwacht.lsr"));

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LESLOPER_CRASH_GUIDE"), guide);
    environment.insert(QStringLiteral("XDG_STATE_HOME"), m_state.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("editUntilKilled")});
    QVERIFY(child.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(expected) || child.state() == QProcess::NotRunning, 60000);
    QVERIFY2(child.state() == QProcess::Running, child.readAllStandardOutput().constData());
    child.kill(); // SIGKILL: nothing of the program runs any more
    QVERIFY(child.waitForFinished());
    QVERIFY(QFile::exists(fixture.path(QStringLiteral(".~lock.les.lsr#"))));

    QuestionWatch watch({QStringLiteral("Terugzetten")});
    startAuthor(fixture, {guide});
    QCOMPARE(watch.texts.size(), 1);
    QVERIFY2(watch.texts.at(0).startsWith(QStringLiteral("Er is een niet bewaarde versie van les.lsr gevonden, van ")),
             qPrintable(watch.texts.at(0)));
    QVERIFY(watch.texts.at(0).endsWith(QStringLiteral(". Wilt u die terugzetten?")));
    QCOMPARE(writtenGuide(fixture.form->currentGuide()), readFileBytes(expected));
    QVERIFY(fixture.find(QStringLiteral("Breuken en decimalen")).isValid());
    const tstarter *commented = fixture.model()->itemAt(fixture.find(QStringLiteral("Procenten")));
    QTextDocument comment;
    QVERIFY(readRvf(commented->comment.value_or(QByteArray()), comment));
    QCOMPARE(comment.toPlainText(), QStringLiteral("Eerst de breuken herhalen."));
    QCOMPARE(fixture.form->currentGuide().filePath, guide);
    QVERIFY(fixture.form->lifecycle().hasUnsavedChanges());
    QCOMPARE(readFileBytes(guide), file);
    const NoteFields lock = readNote(fixture.path(QStringLiteral(".~lock.les.lsr#")));
    QCOMPARE(lock.value(QStringLiteral("pid")).toLongLong(), QCoreApplication::applicationPid());
    QCOMPARE(fixture.messages.size(), 0);

    // The copy left behind makes way for this program's own.
    const auto onlyOwnCopy = [] {
        const QList<RecoveryCopy> copies = RecoveryStore().copies();
        return copies.size() == 1 && copies.at(0).writerRunning();
    };
    QTRY_VERIFY(onlyOwnCopy());
}

// The child of editsSurviveAKill: edits through the widgets, waits for the recovery copy that holds the
// edits, leaves the guide as it should come back beside it ("verwacht.lsr"), and waits to be killed.
void TestCrashRecovery::editUntilKilled()
{
    const QString guide = qEnvironmentVariable("LESLOPER_CRASH_GUIDE");
    if (guide.isEmpty())
        QSKIP("runs as the child of editsSurviveAKill");
    FormFixture fixture;
    startAuthor(fixture, {guide});
    QTreeView *tree = fixture.form->pages().TreeView1();
    tree->setCurrentIndex(fixture.find(QStringLiteral("Breuken")));
    fixture.form->findChild<QAction *>(QStringLiteral("Edit1"))->trigger(); // "Edit" of the item's popup menu
    auto *caption = tree->findChild<QLineEdit *>();
    QVERIFY(caption);
    caption->selectAll();
    QTest::keyClicks(caption, QStringLiteral("Breuken en decimalen"));
    QTest::keyClick(caption, Qt::Key_Return); // the view commits on its next turn
    QTRY_VERIFY(fixture.find(QStringLiteral("Breuken en decimalen")).isValid());
    tree->setCurrentIndex(fixture.find(QStringLiteral("Procenten")));
    RichTextArea *comment = fixture.form->findChild<ItemEditorPanel *>()->commentEditor()->editor();
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("Eerst de breuken herhalen."));

    // What the window holds, with the comment as a commit would store it, is what must come back.
    tstartplanning &current = fixture.form->currentGuide();
    const auto edited = copyGuide(current, [&](const tstarter &original, tstarter &copy) {
        fixture.form->findChild<ItemEditorPanel *>()->copyPendingEdits(original, copy);
    });
    const QByteArray expected = writtenGuide(*edited);
    QVERIFY(expected != readFileBytes(guide));
    const auto copyHoldsEdits = [&expected] {
        const QList<RecoveryCopy> copies = RecoveryStore().copies();
        return !copies.isEmpty() && readFileBytes(copies.at(0).copyPath) == expected;
    };
    QTRY_VERIFY_WITH_TIMEOUT(copyHoldsEdits(), 30000);
    QVERIFY(writeFileBytes(QFileInfo(guide).absolutePath() + QStringLiteral("/verwacht.lsr"), expected));
    QTest::qWait(600000);
}

void TestCrashRecovery::unreadableCopyIsReportedAndKeptAside()
{
    FormFixture fixture;
    writeLessonGuide(fixture, QStringLiteral("les.lsr"));
    const QString guide = fixture.path(QStringLiteral("les.lsr"));
    writeCopyOf(guide, QDateTime::currentDateTimeUtc().addSecs(60), QByteArray("\x26\x00\x00\x00kapot", 9));

    QuestionWatch watch;
    startAuthor(fixture, {guide});
    QCOMPARE(watch.texts, QStringList());
    QCOMPARE(fixture.messages.size(), 1);
    QVERIFY2(fixture.messages.at(0).text.contains(QStringLiteral("kan niet worden gelezen")),
             qPrintable(fixture.messages.at(0).text));
    QVERIFY(RecoveryStore().copies().isEmpty());
    const QDir aside(recoveryFolder() + QStringLiteral("/apart"));
    QCOMPARE(aside.entryList(QDir::Files).size(), 2);
    QVERIFY(fixture.messages.at(0).text.contains(QDir::toNativeSeparators(aside.path())));
}

void TestCrashRecovery::copyOlderThanTheFileIsNotOffered()
{
    FormFixture fixture;
    writeLessonGuide(fixture, QStringLiteral("les.lsr"));
    const QString guide = fixture.path(QStringLiteral("les.lsr"));
    writeCopyOf(guide, QFileInfo(guide).lastModified().addSecs(-60), readFileBytes(guide));

    QuestionWatch watch;
    startAuthor(fixture, {guide});
    QCOMPARE(watch.texts, QStringList());
    QCOMPARE(RecoveryStore().copies().size(), 1); // not offered, not deleted either
}

// "Weggooien" on opening the guide mid-session removes the copy; the guide opens as it is in its file.
void TestCrashRecovery::discardedCopyIsGone()
{
    FormFixture fixture;
    writeLessonGuide(fixture, QStringLiteral("les.lsr"));
    const QString guide = fixture.path(QStringLiteral("les.lsr"));
    startAuthor(fixture, {});
    writeCopyOf(guide, QDateTime::currentDateTimeUtc().addSecs(60), readFileBytes(guide));

    QuestionWatch watch({QStringLiteral("Weggooien")});
    fixture.form->commands().openFile(guide);
    QTRY_COMPARE(watch.texts.size(), 1);
    QVERIFY(RecoveryStore().copies().isEmpty());
    QCOMPARE(fixture.form->currentGuide().filePath, guide);
    QVERIFY(!fixture.form->lifecycle().hasUnsavedChanges());
}

// Another program of this computer has the guide open: the author is told and chooses read-only, which
// starts the program on it for students; this window does not edit it.
void TestCrashRecovery::guideOpenElsewhereIsOfferedReadOnly()
{
    FormFixture fixture;
    writeLessonGuide(fixture, QStringLiteral("les.lsr"));
    const QString guide = fixture.path(QStringLiteral("les.lsr"));
    QProcess other;
    other.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(other.waitForStarted());
    const auto stopOther = qScopeGuard([&other] {
        other.kill();
        other.waitForFinished();
    });
    QString error;
    QVERIFY(writeNote(fixture.path(QStringLiteral(".~lock.les.lsr#")),
                      {{QStringLiteral("user"), QStringLiteral("meester")},
                       {QStringLiteral("host"), QSysInfo::machineHostName()},
                       {QStringLiteral("time"), QStringLiteral("2026-12-14T08:30:00.000Z")},
                       {QStringLiteral("pid"), QString::number(other.processId())}},
                      &error));

    startAuthor(fixture, {});
    QuestionWatch watch({QStringLiteral("Alleen lezen")});
    fixture.form->commands().openFile(guide);
    QCOMPARE(watch.texts.size(), 1);
    QVERIFY2(watch.texts.at(0).startsWith(QStringLiteral("les.lsr is geopend door meester op ")),
             qPrintable(watch.texts.at(0)));
    QVERIFY(fixture.form->currentGuide().filePath.isEmpty());
    QCOMPARE(fixture.platform.calls().size(), 1);
    QCOMPARE(fixture.platform.calls().at(0).arguments, QStringList{guide});
    // The other program's note stays.
    QCOMPARE(readNote(fixture.path(QStringLiteral(".~lock.les.lsr#"))).value(QStringLiteral("user")),
             QStringLiteral("meester"));
}

void TestCrashRecovery::linkedGuideCopyIsOfferedOnEntering_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("terugzetten") << QStringLiteral("Terugzetten") << true;
    QTest::newRow("weggooien") << QStringLiteral("Weggooien") << false;
}

// A crash while the author worked in a linked guide: entering it again offers the copy, and "Terugzetten"
// puts it in the linked guide's place, so that "Einde" still leads back to the guide it was entered from.
void TestCrashRecovery::linkedGuideCopyIsOfferedOnEntering()
{
    QFETCH(QString, answer);
    QFETCH(bool, restored);
    FormFixture fixture;
    fixture.writeGuide(QStringLiteral("hoofd.lsr"), [](tstartplanning &guide) {
        addItem(guide, QStringLiteral("Verder"), kindGuide)->linkedGuide = QStringLiteral("tweede.lsr");
    });
    const QString linked = fixture.writeGuide(QStringLiteral("tweede.lsr"), [](tstartplanning &guide) {
        addItem(guide, QStringLiteral("Daar"), kindNone);
        addItem(guide, QStringLiteral("Einde"), kindEnd);
    });
    const QByteArray file = readFileBytes(linked);
    const QString edited = fixture.writeGuide(QStringLiteral("bewerkt.lsr"), [](tstartplanning &guide) {
        addItem(guide, QStringLiteral("Daar"), kindNone);
        addItem(guide, QStringLiteral("Hersteld"), kindNone);
        addItem(guide, QStringLiteral("Einde"), kindEnd);
    });
    startAuthor(fixture, {fixture.path(QStringLiteral("hoofd.lsr"))});
    writeCopyOf(linked, QDateTime::currentDateTimeUtc().addSecs(60), readFileBytes(edited));

    QuestionWatch watch({answer});
    fixture.form->findChild<QTabBar *>(QStringLiteral("TabSet1"))->setCurrentIndex(1);
    fixture.select(QStringLiteral("Verder"));
    fixture.startSelected();
    QTRY_COMPARE(watch.texts.size(), 1);
    QVERIFY2(watch.texts.at(0).startsWith(QStringLiteral("Er is een niet bewaarde versie van tweede.lsr gevonden")),
             qPrintable(watch.texts.at(0)));
    const GuideLifecycle &lifecycle = fixture.form->lifecycle();
    QCOMPARE(lifecycle.guides().depth(), std::size_t(2));
    QCOMPARE(lifecycle.current().filePath, linked);
    QCOMPARE(fixture.find(QStringLiteral("Hersteld")).isValid(), restored);
    QCOMPARE(lifecycle.hasUnsavedChanges(), restored);
    QCOMPARE(readFileBytes(linked), file);
    QCOMPARE(fixture.messages.size(), 0);
    // The copy left behind goes, for this program's own when the guide was restored.
    const auto ownCopies = [] {
        const QList<RecoveryCopy> copies = RecoveryStore().copies();
        return std::all_of(copies.begin(), copies.end(), [](const RecoveryCopy &copy) { return copy.writerRunning(); })
                   ? int(copies.size())
                   : -1;
    };
    QTRY_COMPARE(ownCopies(), restored ? 1 : 0);
}

void TestCrashRecovery::editorWindowDocumentIsRecovered_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("bewaard") << true;
    QTest::newRow("gesloten zonder bewaren") << false;
}

// A text document with unsaved work in the editor window when the program crashed: the next start offers
// it, "Terugzetten" shows it in the editor window under its own name, changed, with its file untouched.
// This program keeps its own copy from then on, until the author saves or closes the window without
// saving (the question about saving was answered "Nee").
void TestCrashRecovery::editorWindowDocumentIsRecovered()
{
    QFETCH(bool, save);
    FormFixture fixture;
    const QString document = fixture.path(QStringLiteral("opdracht.rvf"));
    const QByteArray file = rvfFromHtml(QStringLiteral("<p>Oud</p>"));
    QVERIFY(writeFileBytes(document, file));
    writeCopyOf(document, QDateTime::currentDateTimeUtc().addSecs(60), rvfFromHtml(QStringLiteral("<p>Nieuw</p>")),
                true);

    QuestionWatch watch({QStringLiteral("Terugzetten")});
    startAuthor(fixture, {});
    QTRY_COMPARE(watch.texts.size(), 1);
    QVERIFY2(watch.texts.at(0).startsWith(QStringLiteral("Er is een niet bewaarde versie van opdracht.rvf gevonden")),
             qPrintable(watch.texts.at(0)));
    auto *window = fixture.form->findChild<Trichviewform *>();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("opdracht.rvf (*) - RVF texteditor"));
    QCOMPARE(window->editor()->document()->toPlainText(), QStringLiteral("Nieuw"));
    QCOMPARE(readFileBytes(document), file);
    const auto ownCopyOnly = [&document] {
        const QList<RecoveryCopy> copies = RecoveryStore().copies();
        return copies.size() == 1 && copies.at(0).writerRunning() && copies.at(0).note.textDocument &&
               copies.at(0).note.originalPath == document &&
               plainText(readFileBytes(copies.at(0).copyPath)) == QStringLiteral("Nieuw");
    };
    QTRY_VERIFY(ownCopyOnly());

    if (save)
        QVERIFY(window->editor()->files()->saveDocument());
    else
        window->done(QDialog::Rejected);
    QTRY_VERIFY(RecoveryStore().copies().isEmpty());
    QCOMPARE(readFileBytes(document) == file, !save);
    QCOMPARE(fixture.messages.size(), 0);
}

LESLOPER_TEST_MAIN(TestCrashRecovery)
#include "tst_crashrecovery.moc"
