/*
 * Tests RichTextEditor: toolbar icons and hints, the narrow-screen toolbar, the font boxes, the
 * empty-document rule, bullet lists, typing next to links, document background, undo history after
 * a load, font grow and shrink, table commands and keys, Ctrl+click on links, saving and
 * reloading, and the close question. init builds a fresh editor for each test function and gives
 * it a RecordingPlatform, which records beeps and opened link targets; beepCount and openedTargets
 * read those records back. cleanup destroys the editor before the next init clears the recordings.
 * Most tests act through the editor's actions or simulated keys on the RichTextArea, then inspect
 * the QTextDocument with a separate cursor.
 */
#include "editor/richtextarea.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfileactions.h"
#include "editor/richtextfontboxes.h"
#include "editor/richtexticons.h"
#include "editor/richtexttables.h"
#include "richtext/richtext.h"
#include "richtext/richtextproperties.h"
#include "util/recordedcalls.h"
#include "util/testmain.h"
#include "widgets/messagebox.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolBar>

using namespace Lesloper;
using namespace Qt::Literals::StringLiterals;

namespace {

// Returns the first family set on the format, or an empty string when none is set; fontFamilies
// holds a QVariant list, hence the toStringList step.
QString family(const QTextCharFormat &format)
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.constFirst();
}

// Puts text into the combo box's line edit and presses Return, the way a user commits a typed font
// name or size.
void enter(QComboBox *box, const QString &text)
{
    box->lineEdit()->setText(text);
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
}

} // namespace

class TestRichTextEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void toolbarIconsFollowTheIconTheme_data();
    void toolbarIconsFollowTheIconTheme();
    void hints_data();
    void hints();
    void narrowScreenHidesSixteenButtons();
    void fontBoxesFollowTheCaretWithoutWriting();
    void fontNameAppliesOrBeeps_data();
    void fontNameAppliesOrBeeps();
    void fontSizeAppliesOrBeeps_data();
    void fontSizeAppliesOrBeeps();
    void savedFontStartsNewText();
    void emptiness_data();
    void emptiness();
    void bulletsEndTheListAtTheItem_data();
    void bulletsEndTheListAtTheItem();
    void typingAfterALinkIsPlain_data();
    void typingAfterALinkIsPlain();
    void emptinessOfReadComments_data();
    void emptinessOfReadComments();
    void newDocumentUsesItsColour();
    void backgroundComesWithEachDocument();
    void loadingStartsAFreshUndoHistory_data();
    void loadingStartsAFreshUndoHistory();
    void growKeepsEachRunsSize();
    void tableCommands_data();
    void tableCommands();
    void insertedTableTakesTheCaret();
    void tabMovesBetweenCells_data();
    void tabMovesBetweenCells();
    void formatKeys_data();
    void formatKeys();
    void cellBordersToggle();
    void ctrlClickFollowsLink();
    void savesAndReloads();
    void closeQuestion_data();
    void closeQuestion();

private:
    RichTextArea *area() const { return m_editor->editor(); }
    // Triggering the action runs the same slot as its toolbar button or menu entry.
    void trigger(RichTextAction action) { m_editor->action(action)->trigger(); }

    std::unique_ptr<RichTextEditor> m_editor;
    // Collects platform calls such as beeps and opened links; the object outlives each editor, so
    // init clears it.
    RecordingPlatform m_platform;
};

void TestRichTextEditor::init()
{
    // Cleared first so that beep and link counts start at zero in each test function.
    m_platform.clear();
    m_editor = std::make_unique<RichTextEditor>();
    m_editor->setPlatform(&m_platform);
    // A fixed size gives layout-dependent checks, such as the click position in
    // ctrlClickFollowsLink, the same geometry on each run.
    m_editor->resize(800, 400);
}

void TestRichTextEditor::cleanup()
{
    // Destroys the editor before the next init creates a new one.
    m_editor.reset();
}

void TestRichTextEditor::toolbarIconsFollowTheIconTheme_data()
{
    QTest::addColumn<RichTextAction>("action");
    QTest::addColumn<QString>("themeName"); // empty: drawn by the program
    QTest::newRow("bold") << RichTextAction::FontBold << QStringLiteral("format-text-bold");
    QTest::newRow("centre") << RichTextAction::AlignCenter << QStringLiteral("format-justify-center");
    QTest::newRow("table row") << RichTextAction::TableInsertRowsBelow << QStringLiteral("edit-table-insert-row-below");
    QTest::newRow("overline, no name") << RichTextAction::FontOverline << QString();
}

void TestRichTextEditor::toolbarIconsFollowTheIconTheme()
{
    QFETCH(RichTextAction, action);
    QFETCH(QString, themeName);
    // With the fallback theme active, a themed action's icon keeps its theme name, while an action
    // without one still gets a non-null icon with an empty name, as the overline row expects.
    useFallbackIconTheme();
    const QIcon icon = richTextActionIcon(action);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.name(), themeName);
}

void TestRichTextEditor::hints_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("hint");
    QTest::newRow("new") << "rvActionNew1"
                         << "Nieuw|Opent een nieuw blanco document";
    QTest::newRow("copy") << "rvActionCopy1"
                          << "Kopieer|Kopieeren van selectie en plaatst dit op het klembord";
    QTest::newRow("numbering") << "rvActionParaNumbering1"
                               << "Nummering|Voegt toe of verwijderd opsommingstekens";
    QTest::newRow("grow") << "rvActionFontGrowOnePoint1"
                          << "Vergroot letterype met 1 punt|Vergroot lettertype van tekst met 1 punt";
    QTest::newRow("no borders") << "rvActionTableCellNoBorders1"
                                << "Geen randen|Verbergt alle celranden";
    QTest::newRow("hyperlink") << "rvActionInsertHyperlink1"
                               << "Invoegen Hyperlink|Invoegen van een hypertekst link";
}

void TestRichTextEditor::hints()
{
    QFETCH(QString, action);
    QFETCH(QString, hint);
    // Looked up by object name: the names are what they always were.
    const auto *found = m_editor->findChild<QAction *>(action);
    QVERIFY(found);
    // Tooltip and status tip are joined with '|' so each row checks both texts in one comparison.
    QCOMPARE(found->toolTip() + QLatin1Char('|') + found->statusTip(), hint);
}

void TestRichTextEditor::narrowScreenHidesSixteenButtons()
{
    // Counts only visible, non-separator actions that have an object name.
    const auto visibleButtons = [this] {
        int count = 0;
        for (QToolBar *bar : m_editor->toolBars()) {
            for (QAction *action : bar->actions())
                count += action->isVisible() && !action->isSeparator() && !action->objectName().isEmpty();
        }
        return count;
    };
    const int before = visibleButtons();
    m_editor->hideNarrowScreenButtons();
    // Hiding the narrow-screen buttons must remove exactly sixteen of them.
    QCOMPARE(before - visibleButtons(), 16);
}

void TestRichTextEditor::fontBoxesFollowTheCaretWithoutWriting()
{
    QTextCharFormat big;
    big.setFontFamilies({QStringLiteral("DejaVu Serif")});
    big.setFontPointSize(18);
    QTextCursor cursor(m_editor->document());
    cursor.insertText(QStringLiteral("plain "));
    cursor.insertText(QStringLiteral("big"), big);
    // The modified flag is cleared after setup, so the check at the end shows that moving the
    // caret writes nothing into the document.
    m_editor->setModified(false);
    // At the end the caret sits after "big", so the boxes show that run's family and its size of
    // 18.
    area()->moveCursor(QTextCursor::End);
    QCOMPARE(m_editor->fontBoxes()->fontBox()->currentText(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(m_editor->fontBoxes()->fontSizeBox()->currentText(), QStringLiteral("18"));
    area()->moveCursor(QTextCursor::Start);
    // Start then Right puts the caret after the "p" of the plain run, which has no explicit font,
    // so the boxes show the editor's default Arial at 10.
    area()->moveCursor(QTextCursor::Right);
    QCOMPARE(m_editor->fontBoxes()->fontBox()->currentText(), QStringLiteral("Arial"));
    QCOMPARE(m_editor->fontBoxes()->fontSizeBox()->currentText(), QStringLiteral("10"));
    // Updating the boxes from the caret must neither change the document nor beep.
    QVERIFY(!m_editor->isModified());
    QCOMPARE(beepCount(m_platform), 0);
}

void TestRichTextEditor::fontNameAppliesOrBeeps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("applied"); // empty: a beep and nothing applied
    QTest::newRow("exact name") << "DejaVu Sans"
                                << "DejaVu Sans";
    QTest::newRow("other letter case") << "dejavu sans"
                                       << "DejaVu Sans";
    QTest::newRow("unknown name") << "Geen Letter"
                                  << "";
}

void TestRichTextEditor::fontNameAppliesOrBeeps()
{
    QFETCH(QString, typed);
    QFETCH(QString, applied);
    area()->setPlainText(QStringLiteral("woord"));
    area()->selectAll();
    enter(m_editor->fontBoxes()->fontBox(), typed);
    QTextCursor check(m_editor->document());
    // Position 2 lies inside "woord"; charFormat there gives the format of the character before
    // it, so it reflects what was applied to the selection.
    check.setPosition(2);
    QCOMPARE(family(check.charFormat()), applied);
    // Exactly one beep when the typed name matches no family, none otherwise.
    QCOMPARE(beepCount(m_platform), applied.isEmpty() ? 1 : 0);
}

void TestRichTextEditor::fontSizeAppliesOrBeeps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("size"); // 0: a beep, nothing applied
    QTest::newRow("number") << "14" << 14.0;
    QTest::newRow("not a number") << "abc" << 0.0;
    // Zero is rejected just like text that is not a number.
    QTest::newRow("zero") << "0" << 0.0;
}

void TestRichTextEditor::fontSizeAppliesOrBeeps()
{
    QFETCH(QString, typed);
    QFETCH(double, size);
    area()->setPlainText(QStringLiteral("woord"));
    area()->selectAll();
    enter(m_editor->fontBoxes()->fontSizeBox(), typed);
    QTextCursor check(m_editor->document());
    check.setPosition(2);
    QCOMPARE(check.charFormat().fontPointSize(), size);
    QCOMPARE(beepCount(m_platform), size == 0 ? 1 : 0);
    // The typed text stays in the size box even when it is rejected.
    QCOMPARE(m_editor->fontBoxes()->fontSizeBox()->currentText(), typed);
}

void TestRichTextEditor::savedFontStartsNewText()
{
    area()->setPlainText(QStringLiteral("oud"));
    enter(m_editor->fontBoxes()->fontBox(), QStringLiteral("DejaVu Sans Mono"));
    enter(m_editor->fontBoxes()->fontSizeBox(), QStringLiteral("16"));
    const int fontIndex = m_editor->fontBoxes()->fontIndex();
    const int sizeIndex = m_editor->fontBoxes()->fontSizeIndex();
    // Both indices must point at real entries for the saved-font step to mean anything.
    QVERIFY(fontIndex >= 0 && sizeIndex >= 0);

    // An empty RVF block clears the document, as for a fresh comment.
    m_editor->loadBlock(QByteArray(), false);
    // The saved indices are applied before typing, so the new text takes that font and size.
    m_editor->fontBoxes()->applySavedFont(fontIndex, sizeIndex);
    QTest::keyClicks(area(), QStringLiteral("nieuw"));
    QTextCursor check(m_editor->document());
    check.setPosition(2);
    QCOMPARE(family(check.charFormat()), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(check.charFormat().fontPointSize(), 16.0);
}

void TestRichTextEditor::emptiness_data()
{
    QTest::addColumn<QString>("content"); // what goes in: text, or a marker for a construct
    QTest::addColumn<bool>("empty");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("typed and deleted") << "<typed-deleted>" << true;
    QTest::newRow("a space") << " " << false;
    QTest::newRow("two empty lines") << "\n" << false;
    QTest::newRow("empty Heading line") << "<heading>" << false;
    QTest::newRow("empty bold line") << "<bold>" << false;
    QTest::newRow("table") << "<table>" << false;
}

// The markers pick a construct to build; anything else is inserted as text. Only the untouched
// document and the typed-then-deleted one count as empty; a space, a second paragraph, formatting
// on an empty line or a table each make it non-empty.
void TestRichTextEditor::emptiness()
{
    QFETCH(QString, content);
    QTextCursor cursor(m_editor->document());
    if (content == QLatin1String("<typed-deleted>")) {
        QTest::keyClicks(area(), QStringLiteral("ab"));
        area()->selectAll();
        QTest::keyClick(area(), Qt::Key_Delete);
    } else if (content == QLatin1String("<heading>") || content == QLatin1String("<bold>")) {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        if (content == QLatin1String("<heading>"))
            format.setProperty(RichTextProperty::StyleName, QStringLiteral("Heading"));
        // setBlockCharFormat formats the empty paragraph itself, with no character in it.
        cursor.setBlockCharFormat(format);
    } else if (content == QLatin1String("<table>")) {
        cursor.insertTable(1, 1);
    } else {
        cursor.insertText(content);
    }
    QTEST(m_editor->isEmptyDocument(), "empty");
}

void TestRichTextEditor::bulletsEndTheListAtTheItem_data()
{
    QTest::addColumn<int>("item");        // the item the caret is in when "Opsommingstekens" is clicked
    QTest::addColumn<QString>("pattern"); // per paragraph: its list, lettered in order of appearance, or - for none
    QTest::newRow("empty last item") << 3 << u"AAA-"_s;
    QTest::newRow("middle item") << 1 << u"A-BB"_s;
    QTest::newRow("first item") << 0 << u"-AAA"_s;
}

void TestRichTextEditor::bulletsEndTheListAtTheItem()
{
    QFETCH(int, item);
    QFETCH(QString, pattern);
    QTextCursor cursor(m_editor->document());
    // Three lines plus a trailing newline make four paragraphs, the last of them empty.
    cursor.insertText(u"een\ntwee\ndrie\n"_s);
    cursor.select(QTextCursor::Document);
    area()->setTextCursor(cursor);
    // The first trigger turns all four paragraphs into one bullet list.
    trigger(RichTextAction::ParaBullets);
    QTextCursor caret(m_editor->document()->findBlockByNumber(item));
    area()->setTextCursor(caret);
    // The second trigger, with the caret in item, ends the list there. For item 1 the pattern
    // "A-BB" means: paragraph 0 stays in the first list, paragraph 1 leaves it, and paragraphs 2
    // and 3 form a second list.
    trigger(RichTextAction::ParaBullets);
    QString found;
    QList<const QTextList *> lists;
    for (QTextBlock block = m_editor->document()->begin(); block.isValid(); block = block.next()) {
        const QTextList *list = block.textList();
        if (list && !lists.contains(list))
            lists << list;
        // Lists are lettered by order of first appearance, 'A' plus the index in lists, and a
        // paragraph outside any list gives '-'.
        found += list ? QChar(char16_t(u'A' + lists.indexOf(list))) : QChar(u'-');
        if (!list)
            QCOMPARE(block.blockFormat().indent(), 0); // no indent without a marker
    }
    QCOMPARE(found, pattern);
    // The caret's paragraph is no longer in a list, so the bullets button shows unchecked.
    QVERIFY(!m_editor->action(RichTextAction::ParaBullets)->isChecked());
}

void TestRichTextEditor::typingAfterALinkIsPlain_data()
{
    QTest::addColumn<QString>("keys"); // typed after moving the caret; \n is Enter
    QTest::addColumn<int>("caret");    // where the caret goes: -1 for the end
    QTest::addColumn<bool>("isLink");  // whether the typed text is part of the link
    QTest::newRow("typed at the end") << u"xy"_s << -1 << false;
    QTest::newRow("Enter at the end, then typed") << u"\nxy"_s << -1 << false;
    QTest::newRow("typed inside the link") << u"xy"_s << 6 << true;
}

void TestRichTextEditor::typingAfterALinkIsPlain()
{
    QFETCH(QString, keys);
    QFETCH(int, caret);
    QFETCH(bool, isLink);
    QTextCursor cursor(m_editor->document());
    cursor.insertText(u"zie "_s);
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(u"https://x.nl/"_s);
    link.setFontUnderline(true);
    link.setForeground(QColor(Qt::blue));
    // A style name is set as well, so the check also shows whether the style property carries over
    // into typed text.
    link.setProperty(RichTextProperty::StyleName, u"Jump 1"_s);
    cursor.insertText(u"hier"_s, link);
    // A caret of -1 leaves the cursor after "hier"; 6 falls inside the link, since "zie " is 4
    // characters and 6 sits between "hi" and "er".
    if (caret >= 0)
        cursor.setPosition(caret);
    area()->setTextCursor(cursor);
    for (const QChar key : keys) {
        if (key == u'\n')
            QTest::keyClick(area(), Qt::Key_Return);
        else
            QTest::keyClicks(area(), QString(key));
    }
    const int typed = m_editor->document()->toPlainText().indexOf(u"xy"_s);
    // "zie " comes first, so the typed text can only be found after position 0.
    QVERIFY(typed > 0);
    QTextCursor check(m_editor->document());
    // typed + 1 lies just after the typed "x", so charFormat gives the format "x" was typed with.
    check.setPosition(typed + 1);
    const QTextCharFormat format = check.charFormat();
    QCOMPARE(format.isAnchor(), isLink);
    QCOMPARE(format.fontUnderline(), isLink);
    QCOMPARE(format.hasProperty(RichTextProperty::StyleName), isLink);
}

// Comments come from files: the rule must hold for what the readers make, not only for formats set here.
void TestRichTextEditor::emptinessOfReadComments_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("isRtf");
    QTest::addColumn<bool>("empty");
    QTest::newRow("RVF empty line in Heading") << QByteArray("-8 1 3\r\n1 1 0 0 0 0\r\n\r\n") << false << false;
    QTest::newRow("RVF empty line in Normal text") << QByteArray("-8 1 3\r\n0 1 0 0 0 0\r\n\r\n") << false << true;
    QTest::newRow("RVF empty line in Keywords") << QByteArray("-8 1 3\r\n3 1 0 0 0 0\r\n\r\n") << false << false;
    QTest::newRow("RTF empty bold blue line")
        << QByteArray("{\\rtf1{\\colortbl;\\red0\\green0\\blue255;}\\pard\\b\\cf1\\par}") << true << false;
    QTest::newRow("RTF empty line") << QByteArray("{\\rtf1\\pard\\par}") << true << true;
}

void TestRichTextEditor::emptinessOfReadComments()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, isRtf);
    // isRtf picks the RTF reader when true and the RVF reader when false; per the row names, an
    // empty line counts as empty only in Normal text or without formatting, and not in Heading,
    // Keywords, or bold blue text.
    m_editor->loadBlock(block, isRtf);
    QTEST(m_editor->isEmptyDocument(), "empty");
}

void TestRichTextEditor::newDocumentUsesItsColour()
{
    m_editor->setNewDocumentColour(QColor(0xff, 0xfe, 0xdf));
    area()->setPlainText(QStringLiteral("weg"));
    // New clears the text, colours the root frame with the colour set above and resets the file
    // name to Untitled.rvf.
    trigger(RichTextAction::New);
    QVERIFY(m_editor->document()->isEmpty());
    QCOMPARE(m_editor->document()->rootFrame()->frameFormat().background().color(), QColor(0xff, 0xfe, 0xdf));
    QCOMPARE(m_editor->files()->fileName(), QStringLiteral("Untitled.rvf"));
}

void TestRichTextEditor::backgroundComesWithEachDocument()
{
    QTextDocument coloured;
    QTextCursor(&coloured).insertText(QStringLiteral("geel"));
    QTextFrameFormat root = coloured.rootFrame()->frameFormat();
    root.setBackground(QColor(Qt::yellow));
    coloured.rootFrame()->setFrameFormat(root);
    // The view background serves as the fallback; a document carrying its own root-frame
    // background overrides it in the area's Base palette colour.
    m_editor->setViewBackground(QColor(0xff, 0xfe, 0xdf));
    m_editor->loadBlock(writeRvf(coloured), false);
    QCOMPARE(area()->palette().color(QPalette::Base), QColor(Qt::yellow));
    // Loading an empty block brings back the view background and leaves the root frame without a
    // brush, so the fallback is not written into the document.
    m_editor->loadBlock(QByteArray(), false);
    QCOMPARE(area()->palette().color(QPalette::Base), QColor(0xff, 0xfe, 0xdf));
    QCOMPARE(m_editor->document()->rootFrame()->frameFormat().background().style(), Qt::NoBrush);
}

void TestRichTextEditor::loadingStartsAFreshUndoHistory_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("RVF comment") << QStringLiteral("rvf");
    QTest::newRow("RTF comment") << QStringLiteral("rtf");
    QTest::newRow("file") << QStringLiteral("file");
    QTest::newRow("new document") << QStringLiteral("new");
}

void TestRichTextEditor::loadingStartsAFreshUndoHistory()
{
    QFETCH(QString, how);
    QTextDocument source;
    QTextCursor(&source).insertText(QStringLiteral("Eerste alinea\nTweede alinea"));
    // Typing first builds an undo history that the load must throw away.
    QTest::keyClicks(area(), QStringLiteral("eerder getypt"));
    QVERIFY(m_editor->document()->isUndoAvailable());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("opmerking.rvf"));
    if (how == QLatin1String("rvf")) {
        m_editor->loadBlock(writeRvf(source), false);
    } else if (how == QLatin1String("rtf")) {
        m_editor->loadBlock(writeRtf(source), true);
    } else if (how == QLatin1String("file")) {
        QFile file(path);
        // The file is written with QFile and not through the editor, so the load is the only
        // editor operation in this row.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(writeRvf(source)) > 0);
        file.close();
        QVERIFY(m_editor->files()->load(path));
    } else {
        trigger(RichTextAction::New);
    }
    const QString loaded = m_editor->document()->toPlainText();
    QVERIFY(!m_editor->isModified());
    QVERIFY(!m_editor->document()->isUndoAvailable());
    // Ctrl+Z straight after the load has nothing to undo, so the text and the unmodified state
    // stay as loaded.
    QTest::keyClick(area(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_editor->document()->toPlainText(), loaded);
    QVERIFY(!m_editor->isModified());
}

void TestRichTextEditor::growKeepsEachRunsSize()
{
    QTextCursor cursor(m_editor->document());
    QTextCharFormat small;
    small.setFontPointSize(8);
    QTextCharFormat large;
    large.setFontPointSize(20);
    cursor.insertText(QStringLiteral("aa"), small);
    cursor.insertText(QStringLiteral("bb"), large);
    area()->selectAll();
    // Both runs move by one point per step and keep their own size: 8 goes to 9, 10, then 9, and
    // 20 to 21, 22, then 21. Undo reverts only the last shrink, so the small run goes back to 10.
    trigger(RichTextAction::FontGrowOnePoint);
    trigger(RichTextAction::FontGrowOnePoint);
    trigger(RichTextAction::FontShrinkOnePoint);
    QTextCursor check(m_editor->document());
    check.setPosition(1);
    QCOMPARE(check.charFormat().fontPointSize(), 9.0);
    check.setPosition(3);
    QCOMPARE(check.charFormat().fontPointSize(), 21.0);
    area()->undo();
    check.setPosition(1);
    QCOMPARE(check.charFormat().fontPointSize(), 10.0); // one grow is one undo step
}

void TestRichTextEditor::tableCommands_data()
{
    QTest::addColumn<RichTextAction>("command");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("caretColumn"); // where the caret's cell moved to; -1: no table left
    // The caret starts in cell (1, 1). A column inserted to its left moves it to column 2, one
    // inserted to the right leaves it at 1, and deleting its column leaves one column with the
    // caret in column 0.
    QTest::newRow("column left") << RichTextAction::TableInsertColLeft << 2 << 3 << 2;
    QTest::newRow("column right") << RichTextAction::TableInsertColRight << 2 << 3 << 1;
    QTest::newRow("row above") << RichTextAction::TableInsertRowsAbove << 3 << 2 << 1;
    QTest::newRow("row below") << RichTextAction::TableInsertRowsBelow << 3 << 2 << 1;
    QTest::newRow("delete rows") << RichTextAction::TableDeleteRows << 1 << 2 << 1;
    QTest::newRow("delete columns") << RichTextAction::TableDeleteCols << 2 << 1 << 0;
    QTest::newRow("delete table") << RichTextAction::TableDeleteTable << 0 << 0 << -1;
}

void TestRichTextEditor::tableCommands()
{
    QFETCH(RichTextAction, command);
    QFETCH(int, caretColumn);
    QTextCursor cursor = area()->textCursor();
    QTextTable *table = cursor.insertTable(2, 2);
    area()->setTextCursor(table->cellAt(1, 1).firstCursorPosition());
    trigger(command);
    QTextTable *after = area()->textCursor().currentTable();
    if (caretColumn < 0) {
        QVERIFY(!after);
        // No child frames under the root means the table frame itself is gone, not just its cells.
        QVERIFY(m_editor->document()->rootFrame()->childFrames().isEmpty());
        return;
    }
    QVERIFY(after);
    QTEST(after->rows(), "rows");
    QTEST(after->columns(), "columns");
    QCOMPARE(after->cellAt(area()->textCursor()).column(), caretColumn);
}

void TestRichTextEditor::insertedTableTakesTheCaret()
{
    area()->insertPlainText(QStringLiteral("voor"));
    // The table goes in after "voor", and the caret lands in its first cell, row 0 and column 0.
    RichTextTables::insertTable(area(), 2, 3);
    const QTextTable *table = area()->textCursor().currentTable();
    QVERIFY(table);
    const QTextTableCell cell = table->cellAt(area()->textCursor());
    QCOMPARE(cell.row(), 0);
    QCOMPARE(cell.column(), 0);
}

void TestRichTextEditor::tabMovesBetweenCells_data()
{
    QTest::addColumn<bool>("mergedFirstRow"); // cells (0, 0) and (0, 1) are one
    QTest::addColumn<QPoint>("from");         // (column, row); (-1, -1): after the table
    QTest::addColumn<bool>("back");           // Shift+Tab
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("rows");

    QTest::newRow("next cell") << false << QPoint(0, 0) << false << QPoint(1, 0) << u"b"_s << 2;
    QTest::newRow("on to the next row") << false << QPoint(1, 0) << false << QPoint(0, 1) << u"c"_s << 2;
    QTest::newRow("back") << false << QPoint(0, 1) << true << QPoint(1, 0) << u"b"_s << 2;
    QTest::newRow("back in the first cell stays") << false << QPoint(0, 0) << true << QPoint(0, 0) << QString() << 2;
    QTest::newRow("last cell adds a row") << false << QPoint(1, 1) << false << QPoint(0, 2) << QString() << 3;
    QTest::newRow("merged cell counts once") << true << QPoint(0, 0) << false << QPoint(0, 1) << u"c"_s << 2;
}

// Tab and Shift+Tab move between cells as in a word processor, and type no tab there.
void TestRichTextEditor::tabMovesBetweenCells()
{
    QFETCH(bool, mergedFirstRow);
    QFETCH(QPoint, from);
    QFETCH(bool, back);
    QFETCH(QPoint, to);
    QFETCH(QString, selected);
    QFETCH(int, rows);
    QTextTable *table = area()->textCursor().insertTable(2, 2);
    const QStringList texts{u"a"_s, u"b"_s, u"c"_s, u"d"_s};
    // cell / 2 is the row and cell % 2 the column, so "a" and "b" fill row 0 and "c" and "d" row
    // 1.
    for (int cell = 0; cell < 4; ++cell)
        table->cellAt(cell / 2, cell % 2).firstCursorPosition().insertText(texts.at(cell));
    if (mergedFirstRow)
        table->mergeCells(0, 0, 1, 2);
    area()->setTextCursor(table->cellAt(from.y(), from.x()).firstCursorPosition());
    // Shift+Tab reaches the widget as Key_Backtab with the Shift modifier.
    QTest::keyClick(area(), back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);

    const QTextCursor cursor = area()->textCursor();
    const QTextTableCell cell = table->cellAt(cursor);
    QCOMPARE(QPoint(cell.column(), cell.row()), to);
    // Moving into a cell selects its text; a newly added row's cell and a Shift+Tab from the first
    // cell select nothing.
    QCOMPARE(cursor.selectedText(), selected);
    QCOMPARE(table->rows(), rows);
    QVERIFY(!m_editor->document()->toPlainText().contains(u'\t'));
}

void TestRichTextEditor::formatKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<RichTextAction>("action");
    QTest::addColumn<QList<bool>>("boldItalicUnderline");

    QTest::newRow("Ctrl+B") << int(Qt::Key_B) << RichTextAction::FontBold << QList<bool>{true, false, false};
    QTest::newRow("Ctrl+I") << int(Qt::Key_I) << RichTextAction::FontItalic << QList<bool>{false, true, false};
    QTest::newRow("Ctrl+U") << int(Qt::Key_U) << RichTextAction::FontUnderline << QList<bool>{false, false, true};
}

// The keys format the selection in the text area, and a second press takes the format off again.
void TestRichTextEditor::formatKeys()
{
    QFETCH(int, key);
    QFETCH(RichTextAction, action);
    QFETCH(QList<bool>, boldItalicUnderline);
    m_editor->show();
    // Shortcut keys only reach the area once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(m_editor.get()));
    area()->setFocus();
    area()->insertPlainText(u"woord"_s);
    area()->selectAll();
    const auto format = [this] {
        const QFont font = area()->textCursor().charFormat().font();
        return QList<bool>{font.bold(), font.italic(), font.underline()};
    };

    QTest::keyClick(area(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(format(), boldItalicUnderline);
    // The action's checked state follows the format of the selection.
    QVERIFY(m_editor->action(action)->isChecked());
    // The shortcut must change formatting only and type no character.
    QCOMPARE(area()->toPlainText(), u"woord"_s);
    QTest::keyClick(area(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(format(), (QList<bool>{false, false, false}));
}

void TestRichTextEditor::cellBordersToggle()
{
    QTextTable *table = area()->textCursor().insertTable(1, 2);
    area()->setTextCursor(table->cellAt(0, 0).firstCursorPosition());
    trigger(RichTextAction::TableCellLeftBorder);
    QVERIFY(m_editor->action(RichTextAction::TableCellLeftBorder)->isChecked());
    // Only cell (0, 0) gets a left border of 1; its neighbour keeps 0.
    QCOMPARE(table->cellAt(0, 0).format().toTableCellFormat().leftBorder(), 1.0);
    QCOMPARE(table->cellAt(0, 1).format().toTableCellFormat().leftBorder(), 0.0);
    trigger(RichTextAction::TableCellAllBorders);
    // After all borders are switched on, toggling the left border again removes only that side, so
    // the top border stays at 1.
    trigger(RichTextAction::TableCellLeftBorder);
    const QTextTableCellFormat format = table->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(format.leftBorder(), 0.0);
    QCOMPARE(format.topBorder(), 1.0);
    trigger(RichTextAction::TableCellNoBorders);
    QCOMPARE(table->cellAt(0, 0).format().toTableCellFormat().topBorder(), 0.0);
}

void TestRichTextEditor::ctrlClickFollowsLink()
{
    QTextCharFormat link;
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://example.org/les"));
    area()->textCursor().insertText(QStringLiteral("klik hier"), link);
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    const QRect word = area()->cursorRect(QTextCursor(m_editor->document()->firstBlock()));
    // cursorRect at the block start is a thin caret rectangle; moving 8 pixels right puts the
    // click on the first letters of the link.
    const QPoint onLink = word.center() + QPoint(8, 0);
    QTest::mouseClick(area()->viewport(), Qt::LeftButton, {}, onLink);
    // A plain click must not open the link.
    QVERIFY(openedTargets(m_platform).isEmpty());
    QTest::mouseClick(area()->viewport(), Qt::LeftButton, Qt::ControlModifier, onLink);
    QCOMPARE(openedTargets(m_platform), QStringList{QStringLiteral("https://example.org/les")});
}

void TestRichTextEditor::savesAndReloads()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("boven.rvf"));
    QList<std::pair<QString, bool>> reported;
    // Records each documentFileChanged emission as a name and modified-flag pair.
    connect(m_editor->files(), &RichTextFileActions::documentFileChanged, this,
            [&](const QString &name, bool modified) {
                reported.append({name, modified});
            });
    QTest::keyClicks(area(), QStringLiteral("Ontop tekst"));
    QVERIFY(m_editor->files()->saveTo(path));
    QVERIFY(!m_editor->isModified());
    // The last emission after saving carries the full path and modified false.
    QCOMPARE(reported.constLast(), std::make_pair(path, false));
    // New clears the document first, so the text seen after the load can only come from the file.
    trigger(RichTextAction::New);
    QVERIFY(m_editor->files()->load(path));
    QCOMPARE(m_editor->document()->toPlainText(), QStringLiteral("Ontop tekst"));
    QVERIFY(!m_editor->isModified());
}

void TestRichTextEditor::closeQuestion_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("mayClose");
    QTest::addColumn<bool>("saved");
    QTest::newRow("unmodified, no question") << false << int(QMessageBox::Cancel) << true << false;
    QTest::newRow("yes saves") << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no discards") << true << int(QMessageBox::No) << true << false;
    QTest::newRow("cancel keeps open") << true << int(QMessageBox::Cancel) << false << false;
}

void TestRichTextEditor::closeQuestion()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    Q_UNUSED(saved);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tekst.rvf"));
    QTest::keyClicks(area(), QStringLiteral("eerst"));
    // Saving "eerst" first gives a file that the final check can test for whether " later" reached
    // disk.
    QVERIFY(m_editor->files()->saveTo(path));
    if (modified)
        QTest::keyClicks(area(), QStringLiteral(" later"));
    QStringList asked;
    ScopedMessageBoxHandler handler([&](const MessageBoxRequest &request) {
        asked.append(request.text);
        return QMessageBox::StandardButton(answer);
    });
    // mayClose asks only when the document is modified; Yes saves to the same path and allows
    // closing, No discards and allows it, Cancel refuses.
    QTEST(m_editor->files()->mayClose(), "mayClose");
    QCOMPARE(asked.size(), modified ? 1 : 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QTextDocument reread;
    QVERIFY(readRvf(file.readAll(), reread));
    // The file ends with "later" only when the Yes answer saved the added text.
    QTEST(reread.toPlainText().endsWith(QLatin1String("later")), "saved");
}

LESLOPER_TEST_MAIN(TestRichTextEditor)
#include "tst_richtexteditor.moc"
