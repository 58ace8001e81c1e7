/*
 * Checks writesSameGuide against the bytes the writer really produces. Each data row is an edit
 * applied to a copy of one filled guide. The test first asserts that comparing writtenGuide of the
 * edited and untouched guides gives the row's expected answer. It then requires writesSameGuide to
 * agree in both argument orders. Rows cover stored values: captions, file names, comment and
 * picture blocks, numbers, flags, tree shape, header texts, fonts, colours and rights. They also
 * cover changes the written bytes cannot show, such as retyped equal values, view state, fields
 * that are never stored, a swap between two characters the file cannot hold, and pitch bits above
 * its stored byte.
 */
#include "document/guidecompare.h"
#include "document/guidecopy.h"
#include "document/guidefile.h"
#include "document/guidewriter.h"
#include "util/testmain.h"

#include <QTest>

#include <functional>

using namespace Lesloper;

using GuideEdit = std::function<void(tstartplanning &)>;
// Registers the edit callback type so data rows can carry it and QFETCH can take it out again.
Q_DECLARE_METATYPE(GuideEdit)

namespace {

// Builds the one starting guide for every row: a root holding a chapter and a later top-level
// item, with two items in the chapter. The first item has a non-ASCII caption, a 300-byte comment
// and a map file, so rows can change each kind of stored value on it.
std::unique_ptr<tstartplanning> filledGuide()
{
    auto guide = defaultNewGuide();
    // Drops the default children so the tree has exactly the shape that chapter() and item() index
    // into.
    guide->root->children.clear();
    guide->line1Text = QStringLiteral("Rekenen");
    guide->backgroundBmp = QByteArray(1000, 'b');
    guide->legacyText = QByteArray("{\\rtf1 oud}");
    tstarter *chapter = guide->root->addChild(newItem(*guide, QStringLiteral("Hoofdstuk")));
    tstarter *item = chapter->addChild(newItem(*guide, QStringLiteral("Breuken \u03A9")));
    item->comment = QByteArray(300, 'c');
    item->mapFile = QStringLiteral("kaart.atl");
    chapter->addChild(newItem(*guide, QStringLiteral("Procenten")));
    guide->root->addChild(newItem(*guide, QStringLiteral("Toets")));
    return guide;
}

tstarter &chapter(tstartplanning &guide)
{
    // First top-level child; only valid on guides built by filledGuide or on copies of them.
    return *guide.root->children.at(0);
}

tstarter &item(tstartplanning &guide)
{
    return *chapter(guide).children.at(0);
}

} // namespace

class TestGuideCompare : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameAsTheWrittenBytes_data();
    void sameAsTheWrittenBytes();
};

void TestGuideCompare::sameAsTheWrittenBytes_data()
{
    QTest::addColumn<GuideEdit>("edit");
    QTest::addColumn<bool>("same");
    QTest::newRow("untouched") << GuideEdit([](tstartplanning &) {}) << true;
    QTest::newRow("texts and blocks typed again") << GuideEdit([](tstartplanning &g) {
        // Rebuilds the caption and comment from their own bytes, so they are equal in value but
        // are new objects; the comparison must go by content and not by identity.
        item(g).caption = QString(item(g).caption.constData(), item(g).caption.size());
        item(g).comment = QByteArray(item(g).comment->constData(), item(g).comment->size());
        g.line1Text = QStringLiteral("Rekenen");
        g.backgroundBmp = QByteArray(1000, 'b');
    }) << true;
    QTest::newRow("caption") << GuideEdit([](tstartplanning &g) { item(g).caption = QStringLiteral("Breuken"); })
                             << false;
    // Both this character and the Omega it replaces lie outside what the file can store, so they
    // are written the same way and the bytes stay equal.
    QTest::newRow("another character the file cannot hold")
        << GuideEdit([](tstartplanning &g) { item(g).caption = QStringLiteral("Breuken \u0416"); }) << true;
    // A character the file can store does reach the bytes, so this caption differs from the Omega
    // one.
    QTest::newRow("a character it can hold instead")
        << GuideEdit([](tstartplanning &g) { item(g).caption = QStringLiteral("Breuken \u20AC"); }) << false;
    QTest::newRow("file name") << GuideEdit([](tstartplanning &g) { item(g).mapFile = QStringLiteral("kaart2.atl"); })
                               << false;
    // The size stays 300 bytes, so only the content tells the two comments apart.
    QTest::newRow("comment of the same size")
        << GuideEdit([](tstartplanning &g) { item(g).comment->fill('x'); }) << false;
    // The second child had no comment; an empty block and no block at all must give different
    // bytes.
    QTest::newRow("empty comment for none")
        << GuideEdit([](tstartplanning &g) { chapter(g).children.at(1)->comment = QByteArray(); }) << false;
    QTest::newRow("number") << GuideEdit([](tstartplanning &g) { item(g).onTopHeight = 77; }) << false;
    QTest::newRow("flag") << GuideEdit([](tstartplanning &g) { item(g).showOnTop = false; }) << false;
    // expanded is not part of the written bytes, so turning it on changes nothing.
    QTest::newRow("view state only") << GuideEdit([](tstartplanning &g) { item(g).expanded = true; }) << true;
    QTest::newRow("item added") << GuideEdit([](tstartplanning &g) { chapter(g).addChild(newItem(g)); }) << false;
    QTest::newRow("items swapped") << GuideEdit([](tstartplanning &g) {
        chapter(g).insertChild(0, chapter(g).takeChild(1));
    }) << false;
    QTest::newRow("item one level up") << GuideEdit([](tstartplanning &g) {
        g.root->insertChild(1, chapter(g).takeChild(1));
    }) << false;
    QTest::newRow("header line") << GuideEdit([](tstartplanning &g) { g.line2Text = QStringLiteral("Groep 6"); })
                                 << false;
    QTest::newRow("font name") << GuideEdit([](tstartplanning &g) { g.line1Font.name = QStringLiteral("Courier"); })
                               << false;
    // Only the low byte of pitch reaches the file, so a bit above it leaves the bytes unchanged.
    QTest::newRow("font pitch beyond its stored byte")
        << GuideEdit([](tstartplanning &g) { g.line1Font.pitch |= 0x100; }) << true;
    QTest::newRow("picture") << GuideEdit([](tstartplanning &g) { g.backgroundBmp->fill('c'); }) << false;
    QTest::newRow("picture removed") << GuideEdit([](tstartplanning &g) { g.backgroundBmp.reset(); }) << false;
    QTest::newRow("legacy text") << GuideEdit([](tstartplanning &g) { g.legacyText.append('x'); }) << false;
    QTest::newRow("valid until") << GuideEdit([](tstartplanning &g) { g.validUntil += 1; }) << false;
    QTest::newRow("restriction") << GuideEdit([](tstartplanning &g) { g.rights[allowItemEditing] = false; }) << false;
    QTest::newRow("colour") << GuideEdit([](tstartplanning &g) { g.headerColour = 0x123456; }) << false;
    QTest::newRow("icon and file name, never stored") << GuideEdit([](tstartplanning &g) {
        g.iconIndex = 3;
        g.filePath = QStringLiteral("/elders/les.lsr");
    }) << true;
}

void TestGuideCompare::sameAsTheWrittenBytes()
{
    QFETCH(GuideEdit, edit);
    QFETCH(bool, same);
    const auto guide = filledGuide();
    // The edit goes to a copy so that the untouched guide stays the reference for the comparison.
    const auto edited = copyGuide(*guide);
    edit(*edited);
    QCOMPARE(writtenGuide(*edited) == writtenGuide(*guide), same); // the row itself is right
    // Both argument orders are checked, so every row also shows that the comparison is symmetric.
    QCOMPARE(writesSameGuide(*guide, *edited), same);
    QCOMPARE(writesSameGuide(*edited, *guide), same);
}

LESLOPER_TEST_GUILESS_MAIN(TestGuideCompare)
#include "tst_guidecompare.moc"
