/*
 * Tests copyGuide. A copy of a filled guide must write the same bytes as the original and start
 * with no parentGuide. Its items must point at their copied parents. It must share the original's
 * picture data, yet stay unchanged when the original is edited later. A second test passes a
 * callback and checks that it sees each original item beside its copy, deepest first and root
 * last, and that what it changes lands in the copy.
 */
#include "document/guidecopy.h"
#include "document/guidefile.h"
#include "document/guidewriter.h"
#include "util/testmain.h"

#include <QTest>

using namespace Lesloper;

namespace {

// Fills many stored fields, including a 100000-byte background whose data pointer is compared
// below and the optional map fields of the item.
std::unique_ptr<tstartplanning> filledGuide()
{
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    guide->line1Text = QStringLiteral("Rekenen");
    guide->backgroundBmp = QByteArray(100000, 'b');
    guide->leftPictureJpeg = QByteArray(5000, 'j');
    guide->itemListFont = FontRecord::fromPoints(QStringLiteral("Arial"), 12, FontRecord::Bold);
    guide->rights.fill(false);
    guide->updateAddress = QStringLiteral("https://school.example/update/");
    tstarter *chapter = guide->root->addChild(newItem(*guide, QStringLiteral("Hoofdstuk")));
    tstarter *item = chapter->addChild(newItem(*guide, QStringLiteral("Breuken")));
    item->kind = kindMap;
    item->comment = QByteArray(3000, 'c');
    item->hasComment = true;
    item->mapFile = QStringLiteral("kaart.atl");
    item->reservedText2 = QStringLiteral("gereserveerd");
    item->mapNumber = 7;
    item->onTopHeight = 77;
    item->commentTopHeight = 12;
    return guide;
}

} // namespace

class TestGuideCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copyWritesTheSameAndSharesBytes();
    void everyItemIsSeenBesideItsCopy();
};

void TestGuideCopy::copyWritesTheSameAndSharesBytes()
{
    auto guide = filledGuide();
    // The guide points at itself here; the copy must not carry this link over.
    guide->parentGuide = guide.get();
    const auto copy = copyGuide(*guide);
    QCOMPARE(writtenGuide(*copy), writtenGuide(*guide));
    QVERIFY(!copy->parentGuide);
    // Equal data pointers mean the copy shares the picture bytes instead of holding a second
    // buffer.
    QCOMPARE(copy->backgroundBmp->constData(), guide->backgroundBmp->constData());
    const tstarter &copiedItem = *copy->root->children.at(0)->children.at(0);
    // The copied item's parent link must point into the copied tree, not back at the original
    // chapter.
    QCOMPARE(copiedItem.parent, copy->root->children.at(0).get());

    // Editing the original afterwards leaves the copy as it was.
    const QByteArray before = writtenGuide(*copy);
    // Writes through the original's comment and through the picture the copy shares; the copy's
    // written bytes must still match what they were before.
    guide->root->children.at(0)->children.at(0)->comment->fill('x');
    guide->backgroundBmp->fill('y');
    QCOMPARE(writtenGuide(*copy), before);
}

void TestGuideCopy::everyItemIsSeenBesideItsCopy()
{
    const auto guide = filledGuide();
    QStringList seen;
    const auto copy = copyGuide(*guide, [&seen](const tstarter &original, tstarter &copied) {
        seen << original.caption;
        QVERIFY(&original != &copied);
        copied.caption = original.caption.toUpper();
    });
    // The order is deepest item, then its chapter, then the root: the callback runs for children
    // before their parent.
    QCOMPARE(seen, (QStringList{QStringLiteral("Breuken"), QStringLiteral("Hoofdstuk"), guide->root->caption}));
    // The upper-case caption in the copy shows that changes made in the callback are kept.
    QCOMPARE(copy->root->children.at(0)->caption, QStringLiteral("HOOFDSTUK"));
}

LESLOPER_TEST_GUILESS_MAIN(TestGuideCopy)
#include "tst_guidecopy.moc"
