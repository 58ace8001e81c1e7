/*
 * Tests copyFromGuide, which takes the chosen parts of a source guide into a target guide.
 * partRows gives, for each CopyPart, a lambda that applies to an expected GuideLook the fields
 * that part should take. eachPartTakesItsFields compares the target's whole look after copying, so
 * it fails when a field goes to the wrong part or is left out. sourceGuide builds the source, with
 * three items of one sub item each. The other tests check that pictures move, that items move with
 * their sub items, and that a source whose allowOtherGuides right is off gives nothing.
 */
#include "document/guidefile.h"
#include "document/guidelook.h"
#include "tools/copyfromguide.h"

#include <QTest>

#include "util/testmain.h"

using namespace Lesloper;
using namespace Qt::StringLiterals;

namespace {

using Take = void (*)(GuideLook &expected, const GuideLook &source);

struct PartRow
{
    // Used as the name of the data row.
    const char *name;
    CopyPart part;
    // Applies to the expected look the source fields that this part takes.
    Take take;
};

// What each tick box takes over, field by field.
const PartRow partRows[] = {
    {"Plaatjes kop en klok", CopyPart::HeaderPicturesAndClock,
     [](GuideLook &e, const GuideLook &s) {
         e.headerColour = s.headerColour;
         e.hourHandColour = s.hourHandColour;
         e.minuteHandColour = s.minuteHandColour;
         e.secondHandColour = s.secondHandColour;
         e.showClock = s.showClock;
         e.centerHeaderLines = s.centerHeaderLines;
         // Both formats of each picture are taken, so a format the source lacks is cleared in the
         // target as well.
         e.left.bitmap = s.left.bitmap;
         e.left.jpeg = s.left.jpeg;
         e.middle.bitmap = s.middle.bitmap;
         e.middle.jpeg = s.middle.jpeg;
         e.right.bitmap = s.right.bitmap;
         e.right.jpeg = s.right.jpeg;
     }},
    {"Layout titels kop", CopyPart::HeaderLayout,
     [](GuideLook &e, const GuideLook &s) {
         e.line1Font = s.line1Font;
         e.line2Font = s.line2Font;
         e.line3Font = s.line3Font;
     }},
    {"Titels", CopyPart::HeaderTexts,
     [](GuideLook &e, const GuideLook &s) {
         e.line1Text = s.line1Text;
         e.line2Text = s.line2Text;
         e.line3Text = s.line3Text;
     }},
    {"www adres", CopyPart::UpdateAddress, [](GuideLook &e, const GuideLook &s) { e.updateAddress = s.updateAddress; }},
    {"Lay-out titels", CopyPart::ListTitleLayout,
     [](GuideLook &e, const GuideLook &s) {
         e.listSubtitleFont = s.listSubtitleFont;
         e.listTitleFont = s.listTitleFont;
     }},
    {"Titels items", CopyPart::ListTitles,
     [](GuideLook &e, const GuideLook &s) {
         e.listSubtitle = s.listSubtitle;
         e.listTitle = s.listTitle;
     }},
    {"Achtergrond", CopyPart::Background,
     [](GuideLook &e, const GuideLook &s) {
         e.listColour = s.listColour;
         e.titleBackColour = s.titleBackColour;
         e.background.bitmap = s.background.bitmap;
         e.background.jpeg = s.background.jpeg;
     }},
    {"Layout items", CopyPart::ListLayout,
     [](GuideLook &e, const GuideLook &s) {
         e.itemListFont = s.itemListFont;
         e.commentTitleFont = s.commentTitleFont;
     }},
    {"Items", CopyPart::Items, [](GuideLook &, const GuideLook &) {}},
};

// Sets every part below Count explicitly, true only for the one given, so no other part is left
// switched on.
CopyChoices only(CopyPart part)
{
    CopyChoices choices;
    for (int i = 0; i < int(CopyPart::Count); ++i)
        choices.set(CopyPart(i), CopyPart(i) == part);
    return choices;
}

// A source guide whose every look field differs from the default guide's, with a tree of items.
std::unique_ptr<tstartplanning> sourceGuide()
{
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    GuideLook look;
    look.line1Text = u"Bron 1"_s;
    look.line2Text = u"Bron 2"_s;
    look.line3Text = u"Bron 3"_s;
    look.listSubtitle = u"Bron sub"_s;
    look.listTitle = u"Bron titel"_s;
    look.updateAddress = u"https://bron.nl/"_s;
    look.centerHeaderLines = false;
    look.showClock = false;
    // The seven fonts get the names "Bronfont 0" to "Bronfont 6" and sizes 9 to 15 points, so no
    // two fonts are equal.
    FontRecord *fonts[] = {&look.line1Font,     &look.line2Font,    &look.line3Font,       &look.listSubtitleFont,
                           &look.listTitleFont, &look.itemListFont, &look.commentTitleFont};
    for (int i = 0; i < 7; ++i)
        *fonts[i] = FontRecord::fromPoints(u"Bronfont %1"_s.arg(i), 9 + i);
    // The six colours become 0x010101 to 0x010106, all distinct, so a colour copied into the wrong
    // field is noticed.
    Colour value = 0x010101;
    for (Colour *colour : {&look.listColour, &look.headerColour, &look.titleBackColour, &look.hourHandColour,
                           &look.minuteHandColour, &look.secondHandColour})
        *colour = value++;
    // The pictures differ in which formats they have: left has only a bitmap, middle only a jpeg,
    // right both, background only a jpeg.
    look.left.bitmap = QByteArray("BM links");
    look.middle.jpeg = QByteArray("jpeg midden");
    look.right.bitmap = QByteArray("BM rechts");
    look.right.jpeg = QByteArray("jpeg rechts");
    look.background.jpeg = QByteArray("jpeg achtergrond");
    applyLook(*guide, look);
    // Each item's mediaFile is its caption plus ".wav" and each has one sub item;
    // itemsMoveWithTheirSubItems checks both.
    for (const QString &caption : {u"Een"_s, u"Twee"_s, u"Drie"_s}) {
        tstarter *item = guide->root->addChild(newItem(*guide, caption));
        item->mediaFile = caption + u".wav"_s;
        item->addChild(newItem(*guide, caption + u" onder"_s));
    }
    return guide;
}

} // namespace

class TestCopyFromGuide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachPartTakesItsFields_data();
    void eachPartTakesItsFields();
    void picturesMoveAndMissingOnesRemove();
    void itemsMoveWithTheirSubItems();
    void sourceThatDoesNotAllowOtherGuidesGivesNothing();
};

void TestCopyFromGuide::eachPartTakesItsFields_data()
{
    QTest::addColumn<int>("row");
    // One data row per partRows entry, passing its index.
    for (int row = 0; row < int(std::size(partRows)); ++row)
        QTest::newRow(partRows[row].name) << row;
}

void TestCopyFromGuide::eachPartTakesItsFields()
{
    QFETCH(int, row);
    auto target = defaultNewGuide();
    auto source = sourceGuide();
    const GuideLook sourceLook = lookOf(*source);
    GuideLook expected = lookOf(*target);
    // Expected is the target's own look with only this part's source fields applied.
    partRows[row].take(expected, sourceLook);
    const auto items = copyFromGuide(*target, *source, only(partRows[row].part));
    QVERIFY(lookOf(*target) == expected);
    // Only the Items part hands back the source's three items.
    QCOMPARE(items.size(), partRows[row].part == CopyPart::Items ? 3u : 0u);
}

void TestCopyFromGuide::picturesMoveAndMissingOnesRemove()
{
    auto target = defaultNewGuide();
    target->leftPictureJpeg = QByteArray("eigen links");
    target->middlePictureBmp = QByteArray("BM eigen midden");
    target->backgroundBmp = QByteArray("BM eigen achtergrond");
    auto source = sourceGuide();
    // With its bitmap removed, the source has no left picture at all.
    source->leftPictureBmp.reset();
    CopyChoices choices;
    // With default-constructed choices, the checks below show the pictures being taken over.
    copyFromGuide(*target, *source, choices);
    // The target's own left jpeg is removed, because the source has no left picture.
    QVERIFY(!target->leftPictureBmp && !target->leftPictureJpeg);
    // The target's own middle bitmap goes, because the source has only a middle jpeg.
    QVERIFY(!target->middlePictureBmp);
    QCOMPARE(target->middlePictureJpeg, QByteArray("jpeg midden"));
    QCOMPARE(target->rightPictureBmp, QByteArray("BM rechts"));
    QCOMPARE(target->rightPictureJpeg, QByteArray("jpeg rechts"));
    QVERIFY(!target->backgroundBmp);
    QCOMPARE(target->backgroundJpeg, QByteArray("jpeg achtergrond"));
    // The pictures leave the source: they are moved, not copied.
    QVERIFY(!source->middlePictureJpeg && !source->rightPictureBmp && !source->backgroundJpeg);
}

void TestCopyFromGuide::itemsMoveWithTheirSubItems()
{
    auto target = defaultNewGuide();
    auto source = sourceGuide();
    const auto items = copyFromGuide(*target, *source, only(CopyPart::Items));
    // The items are taken out of the source, not copied.
    QVERIFY(source->root->children.empty());
    QStringList captions;
    for (const auto &item : items) {
        // The returned items are detached and have no parent.
        QVERIFY(!item->parent);
        QCOMPARE(item->mediaFile, item->caption + u".wav"_s);
        QCOMPARE(item->children.size(), 1u);
        // Each sub item still points back to its moved parent.
        QCOMPARE(item->children.front()->parent, item.get());
        captions << item->caption;
    }
    QCOMPARE(captions, (QStringList{u"Een"_s, u"Twee"_s, u"Drie"_s}));
}

void TestCopyFromGuide::sourceThatDoesNotAllowOtherGuidesGivesNothing()
{
    auto target = defaultNewGuide();
    const GuideLook before = lookOf(*target);
    auto source = sourceGuide();
    // Switching off allowOtherGuides must block every part, including Items.
    source->rights[allowOtherGuides] = false;
    CopyChoices everything;
    everything.set(CopyPart::Items, true);
    // Nothing is returned, the target's look is unchanged and the source keeps its three items.
    QVERIFY(copyFromGuide(*target, *source, everything).empty());
    QVERIFY(lookOf(*target) == before);
    QCOMPARE(source->root->children.size(), 3u);
}

LESLOPER_TEST_MAIN(TestCopyFromGuide)
#include "tst_copyfromguide.moc"
