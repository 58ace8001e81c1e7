/*
 * Tests GuideSnapshot, which hands out shared read-only copies of a guide. Each test builds a
 * filled guide, takes a snapshot, changes the live guide and takes another. It then compares each
 * copy with the live guide through writtenGuide, so any field the copy gets wrong shows up as
 * different bytes. The tests require three things: a copy that no one holds any more is brought up
 * to date in place on the next take; a copy still held stays as it was while a new one is made;
 * and changes from the optional per-item callback reach only the copy they were made for.
 */
#include "document/guidefile.h"
#include "document/guidesnapshot.h"
#include "document/guidewriter.h"
#include "util/testmain.h"

#include <QTest>

#include <functional>

using namespace Lesloper;

using GuideEdit = std::function<void(tstartplanning &)>;
// Registering the function type lets each data row carry its own change to the guide as a QTest
// column.
Q_DECLARE_METATYPE(GuideEdit)

namespace {

// Two chapters of three items, each item with a comment of its own.
std::unique_ptr<tstartplanning> filledGuide()
{
    auto guide = defaultNewGuide();
    // Only the two chapters built below remain, so chapter(g, 0) is Rekenen and chapter(g, 1) is
    // Taal in every row.
    guide->root->children.clear();
    // A non-empty background gives the "guide's own fields" row something to reset.
    guide->backgroundBmp = QByteArray(1000, 'b');
    for (const QString &title : {QStringLiteral("Rekenen"), QStringLiteral("Taal")}) {
        tstarter *chapter = guide->root->addChild(newItem(*guide, title));
        for (int i = 1; i <= 3; ++i) {
            tstarter *item = chapter->addChild(newItem(*guide, title + QString::number(i)));
            // The fill byte is 'a' + i, so items 1, 2 and 3 get 200 bytes of 'b', 'c' and 'd', and
            // no two siblings share a comment.
            item->comment = QByteArray(200, static_cast<char>('a' + i));
            item->mediaFile = QStringLiteral("les%1.mp4").arg(i);
        }
    }
    return guide;
}

// Indexes the top-level chapters in the order filledGuide added them.
tstarter &chapter(tstartplanning &guide, std::size_t index)
{
    return *guide.root->children.at(index);
}

} // namespace

class TestGuideSnapshot : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextSnapshotFollowsTheGuide_data();
    void nextSnapshotFollowsTheGuide();
    void heldSnapshotStaysAsTaken();
    void itemEditsOfOneSnapshotDoNotStay();
};

void TestGuideSnapshot::nextSnapshotFollowsTheGuide_data()
{
    QTest::addColumn<GuideEdit>("edit");
    QTest::newRow("nothing") << GuideEdit([](tstartplanning &) {});
    QTest::newRow("caption") << GuideEdit([](tstartplanning &g) { chapter(g, 1).caption = QStringLiteral("Lezen"); });
    QTest::newRow("comment and file name") << GuideEdit([](tstartplanning &g) {
        tstarter &item = *chapter(g, 0).children.at(2);
        // Overwrites the comment in place, so its size stays 200 and only its bytes change.
        item.comment->fill('z');
        item.mediaFile.clear();
        item.onTopWidth = 61;
    });
    QTest::newRow("comment removed") << GuideEdit(
        [](tstartplanning &g) { chapter(g, 0).children.at(0)->comment.reset(); });
    QTest::newRow("guide's own fields") << GuideEdit([](tstartplanning &g) {
        g.line3Text = QStringLiteral("Groep 8");
        g.backgroundBmp.reset();
        g.itemListFont.height = -20;
    });
    QTest::newRow("item inserted first") << GuideEdit(
        [](tstartplanning &g) { g.root->insertChild(0, newItem(g, QStringLiteral("Inleiding"))); });
    QTest::newRow("item removed") << GuideEdit([](tstartplanning &g) { chapter(g, 0).takeChild(1); });
    QTest::newRow("item moved to another chapter")
        << GuideEdit([](tstartplanning &g) { chapter(g, 1).insertChild(1, chapter(g, 0).takeChild(0)); });
    // Taking the first chapter and adding it at the end puts Taal first and Rekenen second.
    QTest::newRow("chapters swapped") << GuideEdit([](tstartplanning &g) { g.root->addChild(g.root->takeChild(0)); });
    // A new item may well get the address of the one just freed.
    QTest::newRow("item replaced by a new one") << GuideEdit([](tstartplanning &g) {
        chapter(g, 1).takeChild(2);
        chapter(g, 1).addChild(newItem(g, QStringLiteral("Nieuw")));
    });
    // The whole Taal chapter goes under the first item of Rekenen, so that part of the tree
    // becomes one level deeper.
    QTest::newRow("subtree one level down")
        << GuideEdit([](tstartplanning &g) { chapter(g, 0).children.at(0)->addChild(g.root->takeChild(1)); });
    QTest::newRow("whole tree replaced") << GuideEdit([](tstartplanning &g) {
        // The new root is an object the first copy never saw, and it has a single child.
        g.root = std::make_unique<tstarter>();
        g.root->addChild(newItem(g, QStringLiteral("Alleen")));
    });
}

void TestGuideSnapshot::nextSnapshotFollowsTheGuide()
{
    QFETCH(GuideEdit, edit);
    const auto guide = filledGuide();
    GuideSnapshot snapshot;
    std::shared_ptr<const tstartplanning> taken = snapshot.take(*guide);
    // The first take must already match the guide before any row's change is applied.
    QCOMPARE(writtenGuide(*taken), writtenGuide(*guide));
    const tstartplanning *firstCopy = taken.get();
    // Dropping the only outside reference leaves the snapshot free to reuse this copy; the pointer
    // is kept only for the comparison below.
    taken.reset();

    edit(*guide);
    taken = snapshot.take(*guide);
    QCOMPARE(taken.get(), firstCopy); // brought up to date, not copied again
    QCOMPARE(writtenGuide(*taken), writtenGuide(*guide));
    // Parent links in the copy must point at the copy's own root, not at the live guide's.
    QCOMPARE(taken->root->children.at(0)->parent, taken->root.get());
}

void TestGuideSnapshot::heldSnapshotStaysAsTaken()
{
    const auto guide = filledGuide();
    GuideSnapshot snapshot;
    const std::shared_ptr<const tstartplanning> held = snapshot.take(*guide);
    const QByteArray before = writtenGuide(*guide);
    // The caption change and the added item both happen while held still owns the first copy.
    chapter(*guide, 0).caption = QStringLiteral("Meten");
    guide->root->addChild(newItem(*guide, QStringLiteral("Toets")));

    const std::shared_ptr<const tstartplanning> next = snapshot.take(*guide);
    // Because the first copy is still owned, take has to produce a different object.
    QVERIFY(next != held);
    // The held copy matches the guide as it was written before the two changes.
    QCOMPARE(writtenGuide(*held), before);
    QCOMPARE(writtenGuide(*next), writtenGuide(*guide));
}

// The comment being edited goes into one snapshot only: once it is given up, the next one holds the guide's.
void TestGuideSnapshot::itemEditsOfOneSnapshotDoNotStay()
{
    const auto guide = filledGuide();
    // The first item of the Taal chapter; the callback below recognises it by address.
    const tstarter *edited = chapter(*guide, 1).children.at(0).get();
    GuideSnapshot snapshot;
    std::shared_ptr<const tstartplanning> taken =
        snapshot.take(*guide, [edited](const tstarter &original, tstarter &copy) {
            if (&original == edited) {
                copy.comment = QByteArray("nog niet vastgelegd");
                copy.kind = kindMedia;
            }
        });
    QCOMPARE(taken->root->children.at(1)->children.at(0)->comment, QByteArray("nog niet vastgelegd"));
    taken.reset();

    // Taken without a callback after the copy was released, so the reused copy has to lose both
    // the overridden comment and the overridden kind.
    taken = snapshot.take(*guide);
    QCOMPARE(writtenGuide(*taken), writtenGuide(*guide));
}

LESLOPER_TEST_GUILESS_MAIN(TestGuideSnapshot)
#include "tst_guidesnapshot.moc"
