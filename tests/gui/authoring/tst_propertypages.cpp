/*
 * Tests PropertyPages, which shows a tstarter's kind, the page for that kind and its file and
 * setting fields, and writes widget changes straight back into the shown record. init builds fresh
 * pages, clears the RecordingPlatform and shows an empty record. setContext hands the pages that
 * platform plus callbacks for the guide folder, companion program locations and the folder used
 * last, and the platform's calls() list records each start or open request with its target. Tests
 * drive the widgets through indexes, activated signals, key and mouse clicks, then read the
 * record's fields, the current page's objectName and the recorded calls. Showing nullptr detaches
 * the record, so later widget changes reach no item.
 */
#include "authoring/itemfilefields.h"
#include "authoring/propertypages.h"
#include "document/tstarter.h"
#include "util/nextdialog.h"
#include "util/recordedcalls.h"
#include "util/testmain.h"
#include "widgets/filenameedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Lesloper;

namespace {

// Sets the index and then emits activated by hand, because QComboBox raises activated only on user
// interaction; together they mimic a user's pick.
void choose(QComboBox *combo, int index)
{
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

} // namespace

class TestPropertyPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void showsKind_data();
    void showsKind();
    void kindChoiceCommitsFirstAndKeepsOtherPages();
    void positionGroupForLessonsOnlyWithoutItem();
    void fileFieldsWriteAtOnceButNotWhileShown();
    void otherFieldsWriteTheirValues();
    void deletedItemReceivesNothing();
    void sectionCodes_data();
    void sectionCodes();
    void doubleClickOpens_data();
    void doubleClickOpens();
    void browsingStartsInTheGuidesFolder_data();
    void browsingStartsInTheGuidesFolder();

private:
    std::unique_ptr<PropertyPages> m_pages;
    tstarter m_item;
    // Gathers the pages' start and open requests; init clears it so each test sees only its own
    // calls.
    RecordingPlatform m_platform;
};

void TestPropertyPages::init()
{
    m_item = tstarter();
    m_platform.clear();
    m_pages = std::make_unique<PropertyPages>();
    // Every test begins with m_item shown, so widget edits write into it until another item or
    // nullptr is shown.
    m_pages->showItem(&m_item);
}

void TestPropertyPages::cleanup()
{
    m_pages.reset();
}

void TestPropertyPages::showsKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("positionGroup");
    // Each row maps a kind to the combo entry, the page's object name and whether the position
    // group is visible; the listed kinds up to 9 sit at the entry of the same number, while 100
    // and 11 both land on entry 10.
    QTest::newRow("none") << 0 << 0 << "Algemeen" << false;
    QTest::newRow("statistics") << 1 << 1 << "Tellix" << true;
    QTest::newRow("graphing") << 2 << 2 << "Plotta" << true;
    QTest::newRow("association") << 3 << 3 << "Applet" << false;
    QTest::newRow("guide") << 6 << 6 << "Lesloper" << false;
    QTest::newRow("mind map") << 7 << 7 << "Mindmap" << true;
    QTest::newRow("lessons") << 8 << 8 << "Vragen" << false;
    QTest::newRow("map") << 9 << 9 << "Kaart" << true;
    QTest::newRow("end") << 100 << 10 << "Einde" << false;
    QTest::newRow("above ten") << 11 << 10 << "Einde" << false;
}

void TestPropertyPages::showsKind()
{
    QFETCH(int, kind);
    m_item.kind = kind;
    m_pages->showItem(&m_item);
    QTEST(m_pages->kindChoice()->currentIndex(), "entry");
    QTEST(m_pages->pages()->currentWidget()->objectName(), "page");
    QTEST(!m_pages->positionGroup()->isHidden(), "positionGroup");
    QCOMPARE(m_item.kind, kind); // showing writes nothing back
}

void TestPropertyPages::kindChoiceCommitsFirstAndKeepsOtherPages()
{
    m_item.kind = 11;
    m_item.statDataFile = QStringLiteral("data.txs");
    m_pages->showItem(&m_item);
    QList<int> kindsAtCommit;
    // Records m_item.kind each time commitRequested fires, which reveals the kind as it stood just
    // before a new choice is written.
    connect(m_pages.get(), &PropertyPages::commitRequested, this, [&] { kindsAtCommit.append(m_item.kind); });

    choose(m_pages->kindChoice(), 10);
    QCOMPARE(m_item.kind, 100);
    choose(m_pages->kindChoice(), 2);
    QCOMPARE(m_item.kind, 2);
    choose(m_pages->kindChoice(), 1);
    // Trace: kind 11 is committed before entry 10 writes 100, then 100 is committed before entry 2
    // writes 2, then 2 is committed before entry 1; the commit always precedes the write, and
    // switching pages leaves the stat data file in both the widget and the record.
    QCOMPARE(kindsAtCommit, (QList<int>{11, 100, 2}));
    QCOMPARE(m_pages->fileField(QStringLiteral("bestandtellix"))->text(), QStringLiteral("data.txs"));
    QCOMPARE(m_item.statDataFile, QStringLiteral("data.txs"));
}

void TestPropertyPages::positionGroupForLessonsOnlyWithoutItem()
{
    // With an item shown, choosing lessons hides the position group; with nullptr shown, the same
    // choice shows it and still switches to the Vragen page.
    choose(m_pages->kindChoice(), kindLessons);
    QVERIFY(m_pages->positionGroup()->isHidden());
    m_pages->showItem(nullptr);
    choose(m_pages->kindChoice(), kindLessons);
    QVERIFY(!m_pages->positionGroup()->isHidden());
    QCOMPARE(m_pages->pages()->currentWidget()->objectName(), QStringLiteral("Vragen"));
}

void TestPropertyPages::fileFieldsWriteAtOnceButNotWhileShown()
{
    tstarter other;
    // Fills each file field of other with its control name plus ".old", through the member
    // pointers that itemFileFields pairs with control names.
    for (const ItemFileField &definition : itemFileFields())
        other.*definition.field = definition.controlName + QStringLiteral(".old");
    // Showing other fills the line edits, and those updates must not be written back, either into
    // other or into m_item, which was shown before.
    m_pages->showItem(&other);
    for (const ItemFileField &definition : itemFileFields()) {
        QCOMPARE(other.*definition.field, definition.controlName + QStringLiteral(".old"));
        QCOMPARE(m_item.*definition.field, QString()); // the previous item got nothing while the next was shown
        QLineEdit *edit = m_pages->fileField(definition.controlName)->lineEdit();
        edit->clear();
        // Typing into a field, by contrast, writes the shown record at once, with no commit call.
        QTest::keyClicks(edit, QStringLiteral("C:\\x"));
        QCOMPARE(other.*definition.field, QStringLiteral("C:\\x"));
    }
}

void TestPropertyPages::otherFieldsWriteTheirValues()
{
    m_item.kind = kindMap;
    m_pages->showItem(&m_item);
    // Spin boxes, the check box and the combo indexes write into the shown record immediately;
    // negative values such as -1 and -250 pass through, and ComboBox5 index 5 and ComboBox3 index
    // 4 are stored as the bare indexes 5 and 4.
    m_pages->findChild<QSpinBox *>(QStringLiteral("LMDSpinEdit1"))->setValue(-1);
    m_pages->findChild<QSpinBox *>(QStringLiteral("LMDSpinEdit2"))->setValue(60);
    m_pages->findChild<QSpinBox *>(QStringLiteral("LMDSpinEdit3"))->setValue(5);
    m_pages->findChild<QSpinBox *>(QStringLiteral("LMDSpinEdit4"))->setValue(70);
    m_pages->findChild<QCheckBox *>(QStringLiteral("LMDCheckBox1"))->setChecked(false);
    m_pages->findChild<QSpinBox *>(QStringLiteral("SpinEdit1"))->setValue(-250);
    m_pages->findChild<QComboBox *>(QStringLiteral("ComboBox5"))->setCurrentIndex(5);
    m_pages->findChild<QComboBox *>(QStringLiteral("ComboBox3"))->setCurrentIndex(4);
    QCOMPARE(m_item.onTopLeft, -1);
    QCOMPARE(m_item.onTopWidth, 60);
    QCOMPARE(m_item.onTopTop, 5);
    QCOMPARE(m_item.onTopHeight, 70);
    QCOMPARE(m_item.showOnTop, false);
    QCOMPARE(m_item.mapNumber, -250);
    QCOMPARE(m_item.mapStartView, 5);
    QCOMPARE(m_item.mapLevel, 4);
}

void TestPropertyPages::deletedItemReceivesNothing()
{
    m_item.mediaFile = QStringLiteral("film.avi");
    m_pages->showItem(&m_item);
    m_pages->showItem(nullptr);
    // After showItem(nullptr) the field still shows the former record's file, but editing it and
    // picking the media kind leave that record's file and kind as they were.
    QCOMPARE(m_pages->fileField(QStringLiteral("LMDFileOpenEdit3"))->text(), QStringLiteral("film.avi"));
    m_pages->fileField(QStringLiteral("LMDFileOpenEdit3"))->setText(QStringLiteral("ander.avi"));
    choose(m_pages->kindChoice(), kindMedia);
    QCOMPARE(m_item.mediaFile, QStringLiteral("film.avi"));
    QCOMPARE(m_item.kind, kindNone);
}

void TestPropertyPages::sectionCodes_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("occurrence"); // which entry of that text is chosen
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shownIndex");
    // Each row picks an entry of ComboBox2 or ComboBox1 by its text and occurrence, then gives the
    // code stored in statSection or graphSection and the index shown after reshowing; the same
    // text means code 0 in one list and 1000 in the other.
    QTest::newRow("statistics main menu") << "ComboBox2"
                                          << "Hoofdmenu" << 0 << 0 << 0;
    QTest::newRow("graphing main menu") << "ComboBox1"
                                        << "Hoofdmenu" << 0 << 1000 << 0;
    QTest::newRow("chi square shows first 9005") << "ComboBox2"
                                                 << "Chi-kwadraat test" << 0 << 9005 << 55;
    QTest::newRow("second regression shows first") << "ComboBox2"
                                                   << "Regressielijnen" << 1 << 5010 << 41;
    QTest::newRow("last graphing entry") << "ComboBox1"
                                         << "Complexe functies" << 0 << 2009 << 21;
}

void TestPropertyPages::sectionCodes()
{
    QFETCH(QString, list);
    QFETCH(QString, chosen);
    QFETCH(int, occurrence);
    auto *combo = m_pages->findChild<QComboBox *>(list);
    int index = -1;
    // Walks entries up to the occurrence-th match: seen starts at -1, so occurrence 0 stops at the
    // first match and occurrence 1 at the second, and index is left on that entry.
    for (int seen = -1; seen < occurrence;)
        seen += combo->itemText(++index) == chosen ? 1 : 0;
    combo->setCurrentIndex(index);
    const int stored = list == QLatin1String("ComboBox2") ? m_item.statSection : m_item.graphSection;
    QTEST(stored, "code");
    // Reshowing maps the stored code back to an index, and where several entries share a code the
    // first is shown, as with the second regression entry stored as 5010 but shown at index 41.
    m_pages->showItem(&m_item);
    QTEST(combo->currentIndex(), "shownIndex");
}

void TestPropertyPages::doubleClickOpens_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("existing"); // files made in the guide folder
    QTest::addColumn<QString>("opened");       // relative to the guide folder; "" for nothing
    // Empty text in a field tied to a program starts that program; a missing lessons file starts a
    // program by bare name outside the folder; an existing file opens; a field with no tag, a
    // missing file, or an empty map field does nothing.
    QTest::newRow("empty data file starts statistics")
        << "bestandtellix"
        << "" << QStringList{QStringLiteral("prog/tellix.exe")} << "prog/tellix.exe";
    QTest::newRow("empty lessons file starts lesson maker")
        << "bestandvragen"
        << "" << QStringList{QStringLiteral("prog/quizbouw.exe")} << "prog/quizbouw.exe";
    QTest::newRow("missing lessons file starts lessons program") << "bestandvragen"
                                                                 << "weg.les" << QStringList{} << "Quizzo.exe";
    QTest::newRow("relative map file against guide folder")
        << "bestandkaart"
        << "kaarten\\nl.map" << QStringList{QStringLiteral("kaarten/nl.map")} << "kaarten/nl.map";
    QTest::newRow("existing on-top file") << "TELLIXRTFbestand"
                                          << "boven.rvf" << QStringList{QStringLiteral("boven.rvf")} << "boven.rvf";
    QTest::newRow("missing on-top file opens nothing") << "TELLIXRTFbestand"
                                                       << "boven.rvf" << QStringList{} << "";
    QTest::newRow("field without tag") << "initellix"
                                       << "t.ini" << QStringList{QStringLiteral("t.ini")} << "";
    QTest::newRow("empty map file has no program") << "bestandkaart"
                                                   << "" << QStringList{} << "";
}

void TestPropertyPages::doubleClickOpens()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, existing);
    QFETCH(QString, opened);
    QTemporaryDir folder;
    for (const QString &name : existing) {
        // Creates each listed file empty, making its subfolder first so nested paths such as a
        // program folder exist.
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Companion paths by tag: tags 1 and 8 point into the temporary folder, and any other tag gets
    // an empty path from QHash::value.
    const QHash<int, QString> programs{{1, folder.filePath(QStringLiteral("prog/tellix.exe"))},
                                       {8, folder.filePath(QStringLiteral("prog/quizbouw.exe"))}};
    const auto companion = [&programs](int tag) { return CompanionLocation{programs.value(tag), QString()}; };
    // The guide folder is returned with a trailing slash, so relative field texts, backslashes
    // included, are resolved inside it; no last-used folder callback is given.
    m_pages->setContext({&m_platform, [&] { return folder.path() + QLatin1Char('/'); }, companion, {}});
    m_pages->fileField(field)->setText(text);
    QTest::mouseDClick(m_pages->fileField(field)->lineEdit(), Qt::LeftButton);
    // Every expected target but the bare program name lies inside the folder, and an empty
    // expectation means no recorded call at all.
    const bool inFolder = !opened.isEmpty() && opened != QLatin1String("Quizzo.exe");
    const QString expected = inFolder ? folder.filePath(opened) : opened;
    // A program is started, never handed to the desktop's file opener.
    const bool program = opened.endsWith(QLatin1String(".exe"));
    QStringList targets;
    for (const RecordingPlatform::Call &call : m_platform.calls()) {
        QCOMPARE(call.kind, program ? RecordingPlatform::CallKind::Start : RecordingPlatform::CallKind::Open);
        targets << call.target;
    }
    QCOMPARE(targets, expected.isEmpty() ? QStringList{} : QStringList{expected});
}

void TestPropertyPages::browsingStartsInTheGuidesFolder_data()
{
    QTest::addColumn<bool>("guideHasFolder");
    QTest::addColumn<bool>("chosenBefore"); // a file was chosen in another field first
    QTest::addColumn<QString>("expected");

    // The guide's folder wins when it is set, even after a file was chosen elsewhere; otherwise
    // the folder of the file chosen last in any field; otherwise the callback's last-used folder.
    QTest::newRow("the guide's folder") << true << false << "gids";
    QTest::newRow("the guide's folder before the one chosen last") << true << true << "gids";
    QTest::newRow("never saved: the folder chosen last") << false << true << "gekozen";
    QTest::newRow("never saved, nothing chosen: the folder used last") << false << false << "laatst";
}

void TestPropertyPages::browsingStartsInTheGuidesFolder()
{
    QFETCH(bool, guideHasFolder);
    QFETCH(bool, chosenBefore);
    QFETCH(QString, expected);
    QTemporaryDir root;
    for (const char *name : {"gids", "gekozen", "laatst"})
        QVERIFY(QDir(root.path()).mkpath(QLatin1String(name)));
    const QString chosen = root.filePath(QStringLiteral("gekozen/opgave.txs"));
    QVERIFY(QFile(chosen).open(QIODevice::WriteOnly));
    // A guide without a folder gives an empty string here, the never-saved case.
    const QString guideFolder = guideHasFolder ? root.filePath(QStringLiteral("gids")) + QLatin1Char('/') : QString();
    const QString usedLast = root.filePath(QStringLiteral("laatst"));
    m_pages->setContext({&m_platform, [&] { return guideFolder; }, {}, [&] { return usedLast; }});
    // Clicks the tool button inside a file field, which opens the browse dialog.
    const auto browse = [this](const QString &field) {
        QTest::mouseClick(m_pages->fileField(field)->findChild<QToolButton *>(), Qt::LeftButton);
    };
    if (chosenBefore) {
        // This answer selects the prepared file and accepts, which makes it the file chosen last
        // before the field under test is browsed.
        answerNextDialog<QFileDialog>([&chosen](QFileDialog &dialog) {
            dialog.selectFile(chosen);
            static_cast<QDialog &>(dialog).accept(); // QFileDialog's own is protected
        });
        browse(QStringLiteral("bestandtellix"));
        // Accepting writes the chosen path into statDataFile with native separators.
        QCOMPARE(m_item.statDataFile, QDir::toNativeSeparators(chosen));
    }
    QString started;
    // The second dialog only reports the directory it started in, then is rejected.
    answerNextDialog<QFileDialog>([&started](QFileDialog &dialog) {
        started = dialog.directory().absolutePath();
        dialog.reject();
    });
    browse(QStringLiteral("PLbestand"));
    QCOMPARE(started, root.filePath(expected));
}

LESLOPER_TEST_MAIN(TestPropertyPages)
#include "tst_propertypages.moc"
