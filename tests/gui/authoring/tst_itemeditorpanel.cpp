/*
 * Drives an ItemEditorPanel against a tstarter record through showItem and commitPendingEdits, and
 * checks what the comment editor, the kind choice and the font boxes write back into the record.
 * init gives each test a fresh panel and an empty record. Most tests show the item, act on the
 * editor widgets, commit, then inspect the record's comment, commentIsRtf, hasComment and kind
 * fields. Stored comments are parsed back with readRvf into a QTextDocument, so checks look at
 * text and character format rather than exact bytes, except where unchanged bytes must survive.
 */
#include "authoring/itemeditorpanel.h"
#include "authoring/propertypages.h"
#include "document/tstarter.h"
#include "editor/richtextarea.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfontboxes.h"
#include "richtext/richtext.h"
#include "richtext/richtextproperties.h"
#include "util/testmain.h"

#include <QComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace Lesloper;

namespace {

// Builds RVF bytes for plain text by inserting it into a throwaway document and serialising that
// with writeRvf, so test rows need no hand-written RVF.
tRVF rvfOf(const QString &text)
{
    QTextDocument document;
    QTextCursor(&document).insertText(text);
    return writeRvf(document);
}

} // namespace

class TestItemEditorPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Replaces both the record and the panel, so no editor text or modified state carries over
    // from one test to the next.
    void init();
    void cleanup();

    void lookedAtCommentKeepsItsBytes_data();
    void lookedAtCommentKeepsItsBytes();
    void editedCommentBecomesRvf();
    void emptiedCommentIsRemoved();
    void emptyHeadingLineStays();
    void commitStoresTheChosenKind();
    void kindChoiceCommitsTheComment();
    void newItemStartsInTheLastFont();

private:
    // The text widget inside the panel's comment editor; cursor moves and simulated keystrokes go
    // to it.
    RichTextArea *area() const { return m_panel->commentEditor()->editor(); }

    std::unique_ptr<ItemEditorPanel> m_panel;
    tstarter m_item;
};

void TestItemEditorPanel::init()
{
    m_item = tstarter();
    m_panel = std::make_unique<ItemEditorPanel>();
}

void TestItemEditorPanel::cleanup()
{
    m_panel.reset();
}

void TestItemEditorPanel::lookedAtCommentKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<bool>("isRtf");
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi Hallo RTF\\par}") << true;
    // One row holds RTF as a byte literal and the other RVF built by rvfOf, each with the matching
    // commentIsRtf flag.
    QTest::newRow("rvf") << rvfOf(QStringLiteral("Hallo RVF")) << false;
}

void TestItemEditorPanel::lookedAtCommentKeepsItsBytes()
{
    QFETCH(QByteArray, block);
    QFETCH(bool, isRtf);
    m_item.comment = block;
    m_item.commentIsRtf = isRtf;
    m_item.hasComment = true;
    m_panel->showItem(&m_item);
    // Moving the cursor touches the editor without changing its text, so the commit must keep the
    // original bytes and flag instead of re-serialising them.
    area()->moveCursor(QTextCursor::End);
    m_panel->commitPendingEdits(m_item);
    QCOMPARE(m_item.comment, std::optional<tRVF>(block));
    QCOMPARE(m_item.commentIsRtf, isRtf);
    QVERIFY(m_item.hasComment);
}

void TestItemEditorPanel::editedCommentBecomesRvf()
{
    m_item.comment = QByteArray("{\\rtf1\\ansi Hallo\\par}");
    m_item.commentIsRtf = true;
    m_panel->showItem(&m_item);
    area()->moveCursor(QTextCursor::End);
    // Typing changes the comment, so the commit re-serialises it as RVF even though it arrived as
    // RTF, clears commentIsRtf and resets the editor's modified flag.
    QTest::keyClicks(area(), QStringLiteral(" erbij"));
    m_panel->commitPendingEdits(m_item);
    QVERIFY(m_item.comment);
    QCOMPARE(detectRichTextFormat(*m_item.comment), RichTextFormat::Rvf);
    QVERIFY(!m_item.commentIsRtf);
    QVERIFY(m_item.hasComment);
    QVERIFY(!m_panel->commentEditor()->isModified());
    QTextDocument reread;
    readRvf(*m_item.comment, reread);
    QVERIFY(reread.toPlainText().endsWith(QLatin1String(" erbij")));
}

void TestItemEditorPanel::emptiedCommentIsRemoved()
{
    m_item.comment = rvfOf(QStringLiteral("weg ermee"));
    m_item.hasComment = true;
    m_panel->showItem(&m_item);
    area()->selectAll();
    // Deleting all the text leaves an empty document, which the commit turns into no comment at
    // all: the optional is reset and hasComment is cleared.
    QTest::keyClick(area(), Qt::Key_Delete);
    m_panel->commitPendingEdits(m_item);
    QVERIFY(!m_item.comment);
    QVERIFY(!m_item.hasComment);
}

void TestItemEditorPanel::emptyHeadingLineStays()
{
    m_panel->showItem(&m_item);
    QTextCharFormat heading;
    heading.setFontWeight(QFont::Bold);
    heading.setForeground(Qt::blue);
    heading.setProperty(RichTextProperty::StyleName, QStringLiteral("Heading"));
    // The empty first block gets a bold, blue, style-named character format, so it has formatting
    // but no text; unlike the emptied comment in emptiedCommentIsRemoved, this must still be
    // stored.
    QTextCursor(m_panel->commentEditor()->document()).setBlockCharFormat(heading);
    m_panel->commentEditor()->setModified(true); // as after the author emptied a heading
    m_panel->commitPendingEdits(m_item);
    QVERIFY(m_item.hasComment);
    QVERIFY(m_item.comment);
}

void TestItemEditorPanel::commitStoresTheChosenKind()
{
    m_item.kind = 42;
    m_panel->showItem(&m_item);
    m_panel->commitPendingEdits(m_item);
    // The shown kind 42 comes back as 100 after a commit that left the choice alone, so an
    // unlisted kind is shown on the same entry as 100 and committing writes that entry's kind.
    QCOMPARE(m_item.kind, 100);
    m_panel->pages()->kindChoice()->setCurrentIndex(kindMap);
    m_panel->commitPendingEdits(m_item);
    QCOMPARE(m_item.kind, kindMap);
}

void TestItemEditorPanel::kindChoiceCommitsTheComment()
{
    m_panel->showItem(&m_item);
    QTest::keyClicks(area(), QStringLiteral("eerst bewaard"));
    QComboBox *kinds = m_panel->pages()->kindChoice();
    kinds->setCurrentIndex(kindLessons);
    // setCurrentIndex alone never raises activated, so it is emitted by hand; this activation
    // commits the typed comment by itself, with no commitPendingEdits call.
    Q_EMIT kinds->activated(kindLessons);
    QCOMPARE(m_item.kind, kindLessons);
    QVERIFY(m_item.comment);
    QTextDocument reread;
    readRvf(*m_item.comment, reread);
    QCOMPARE(reread.toPlainText(), QStringLiteral("eerst bewaard"));
}

void TestItemEditorPanel::newItemStartsInTheLastFont()
{
    RichTextEditor *editor = m_panel->commentEditor();
    m_panel->showItem(&m_item);
    RichTextFontBoxes *boxes = editor->fontBoxes();
    boxes->fontBox()->setEditText(QStringLiteral("DejaVu Serif"));
    // Each typed family or size is followed by its click handler, the step the test relies on to
    // apply the value to the editor.
    boxes->cmbFontClick();
    boxes->fontSizeBox()->setEditText(QStringLiteral("20"));
    boxes->cmbFontSizeClick();
    m_panel->commitPendingEdits(m_item);

    tstarter next;
    m_panel->showItem(&next);
    // Showing the next item puts the font box back to its default family instead of the one
    // committed last.
    QCOMPARE(boxes->fontBox()->currentText(), QStringLiteral("Arial"));
    // applySavedFont brings back the family and size chosen for the previous item, so the text
    // typed next carries them; the check reads the format of the first fragment of the reparsed
    // comment, expecting size 20.
    m_panel->applySavedFont();
    QTest::keyClicks(area(), QStringLiteral("tekst"));
    m_panel->commitPendingEdits(next);
    QTextDocument reread;
    readRvf(*next.comment, reread);
    const QTextCharFormat format = QTextCursor(reread.firstBlock()).block().begin().fragment().charFormat();
    QCOMPARE(format.fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
    QCOMPARE(format.fontPointSize(), 20.0);
}

LESLOPER_TEST_MAIN(TestItemEditorPanel)
#include "tst_itemeditorpanel.moc"
