/*
 * Tests the main editor window: the caption built from the file name and modified flag, how that
 * caption tracks typing and saving, the menu bar layout, opening a file passed as the first
 * argument, and the exit command asking about unsaved changes. The helpers in the anonymous
 * namespace write a one-paragraph RVF file into a temporary folder and list the titles of the
 * top-level menus. Each test builds its own Trichviewform, so no window state carries from one
 * test to the next. The closing test installs a ScopedMessageBoxHandler so that the question is
 * answered in code instead of by a visible dialog.
 */
#include "dialogs/trichviewform.h"
#include "editor/richtextarea.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfileactions.h"
#include "richtext/richtext.h"
#include "util/testfiles.h"
#include "util/testmain.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace Lesloper;

namespace {

// Puts text into a fresh document as one run, serialises it with writeRvf and writes it under name
// in folder. Returns the full path, or an empty QString when writeFileBytes reports failure.
QString writeRvfFile(const QTemporaryDir &folder, const QString &name, const QString &text)
{
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    const QString path = folder.filePath(name);
    return writeFileBytes(path, writeRvf(document)) ? path : QString();
}

// Collects the text of each top-level menu bar action in order, & mnemonic markers included, so
// one comparison checks both the order and the accelerators.
QStringList menuTitles(const QMenuBar *bar)
{
    QStringList titles;
    for (const QAction *action : bar->actions())
        titles.append(action->text());
    return titles;
}

} // namespace

class TestTrichviewform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void caption_data();
    void caption();
    void captionFollowsTheDocument();
    void menus();
    void firstArgumentOpens_data();
    void firstArgumentOpens();
    void closingAsksAboutChanges_data();
    void closingAsksAboutChanges();
};

void TestTrichviewform::caption_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("caption");
    QTest::newRow("new") << "Untitled.rvf" << false << "Untitled.rvf - RVF texteditor";
    // The folder part is dropped from the caption: "/tmp/les/boven.rvf" with modified true gives
    // "boven.rvf (*) - RVF texteditor".
    QTest::newRow("modified, folder dropped") << "/tmp/les/boven.rvf" << true << "boven.rvf (*) - RVF texteditor";
}

void TestTrichviewform::caption()
{
    QFETCH(QString, fileName);
    QFETCH(bool, modified);
    QTEST(Trichviewform::captionFor(fileName, modified), "caption");
}

// Follows the caption through three states: a fresh form shows Untitled.rvf, one typed key adds
// the (*) marker, and saveTo switches to the new name without the marker.
void TestTrichviewform::captionFollowsTheDocument()
{
    Trichviewform form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Untitled.rvf - RVF texteditor"));
    QTest::keyClicks(form.editor()->editor(), QStringLiteral("x"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Untitled.rvf (*) - RVF texteditor"));
    QTemporaryDir folder;
    // The save goes through the editor's file actions and not through the form, so the changed
    // caption shows that the form picks up file changes reported by the editor.
    QVERIFY(form.editor()->files()->saveTo(folder.filePath(QStringLiteral("a.rvf"))));
    QCOMPARE(form.windowTitle(), QStringLiteral("a.rvf - RVF texteditor"));
}

void TestTrichviewform::menus()
{
    Trichviewform form;
    QCOMPARE(menuTitles(form.menuBar()),
             (QStringList{QStringLiteral("&Bestand"), QStringLiteral("&Wijzig"), QStringLiteral("&Paragraaf"),
                          QStringLiteral("Le&ttertype"), QStringLiteral("&Beeld"), QStringLiteral("&Invoegen"),
                          QStringLiteral("&Tabel")}));
    // The first menu bar action is the file menu; its submenu supplies the entries checked below.
    const QMenu *file = form.menuBar()->actions().constFirst()->menu();
    QStringList entries;
    for (const QAction *action : file->actions()) {
        // Separators have no text worth comparing, so only the nine commands are collected, in
        // menu order.
        if (!action->isSeparator())
            entries.append(action->text());
    }
    QCOMPARE(entries, (QStringList{QStringLiteral("&Nieuw"), QStringLiteral("&Open..."), QStringLiteral("&Opslaan"),
                                   QStringLiteral("Opslaan &Als..."), QStringLiteral("&Exporteer..."),
                                   QStringLiteral("Pa&gina Instellingen..."), QStringLiteral("A&fdrukvoorbeeld"),
                                   QStringLiteral("&Afdrukken..."), QStringLiteral("&Afsluiten")}));
}

void TestTrichviewform::firstArgumentOpens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("opens");
    QTest::newRow("rvf") << "boven.rvf" << true;
    // The extension check ignores letter case, so an upper-case .RVF name opens as well.
    QTest::newRow("upper-case extension") << "BOVEN.RVF" << true;
    QTest::newRow("other extension") << "boven.txt" << false;
}

void TestTrichviewform::firstArgumentOpens()
{
    QFETCH(QString, name);
    QFETCH(bool, opens);
    QTemporaryDir folder;
    // The file is written for every row, the .txt one included, so a row that does not open shows
    // the extension rule at work and not a missing file.
    const QString path = writeRvfFile(folder, name, QStringLiteral("ontop"));
    Trichviewform form({path});
    form.show();
    // When the argument is not opened, the document stays empty.
    QCOMPARE(form.editor()->document()->toPlainText(), opens ? QStringLiteral("ontop") : QString());
    QCOMPARE(form.windowTitle(),
             opens ? name + QStringLiteral("- RVF editor") : QStringLiteral("Untitled.rvf - RVF texteditor"));
}

void TestTrichviewform::closingAsksAboutChanges_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // In this row no question is asked, so the Cancel answer goes unused and the form still
    // closes.
    QTest::newRow("unmodified closes") << false << int(QMessageBox::Cancel) << true;
    QTest::newRow("no closes") << true << int(QMessageBox::No) << true;
    QTest::newRow("cancel stays") << true << int(QMessageBox::Cancel) << false;
}

void TestTrichviewform::closingAsksAboutChanges()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    Trichviewform form;
    form.show();
    if (modified)
        QTest::keyClicks(form.editor()->editor(), QStringLiteral("tekst"));
    // Counts how often the handler is consulted, so the test checks both the outcome and that an
    // unmodified document raises no question.
    int questions = 0;
    ScopedMessageBoxHandler handler([&](const MessageBoxRequest &) {
        ++questions;
        return QMessageBox::StandardButton(answer);
    });
    // The exit action is found by object name; triggering it runs the same close path as choosing
    // it from the file menu.
    form.findChild<QAction *>(QStringLiteral("Afsluiten1"))->trigger();
    QTEST(!form.isVisible(), "closed");
    QCOMPARE(questions, modified ? 1 : 0);
}

LESLOPER_TEST_MAIN(TestTrichviewform)
#include "tst_trichviewform.moc"
