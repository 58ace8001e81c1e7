/*
 * Tests the author's command that copies from another guide. start writes a source guide,
 * bron.lsr, and a target guide, gids.lsr, then opens the target in a FormFixture with an
 * AuthoringSetup. copy answers the TKopieerform dialog and triggers the menu action. The results
 * are read from the tree's top-level captions, the guide's look, the tree editor's undo stack, the
 * window-modified flag and the fixture's messages.
 */
#include "authoring/itemtreeeditor.h"
#include "dialogs/tkopieerform.h"
#include "document/guidelook.h"
#include "mainwindow/authoringsetup.h"
#include "util/formfixture.h"
#include "util/nextdialog.h"
#include "util/testmain.h"
#include "widgets/filenameedit.h"

#include <QBuffer>
#include <QCheckBox>
#include <QLabel>
#include <QUndoStack>

using namespace Lesloper;
using namespace Qt::StringLiterals;

namespace {

// A small cyan BMP made in memory, with the same bytes on every call, so the target's own
// background can be compared after the copy.
QByteArray ownBackground()
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::cyan);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bmp;
}

} // namespace

// "Kopieer vanaf andere lesloper" from the author's menu: restrictions on both sides, the items appended,
// and all of it one step of the history.
class TestCopyFromGuideCommand : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesTheTickedPartsAndAppendsItems();
    void sourceThatDoesNotAllowOtherGuidesChangesNothing();
    void unreadableSourceIsNamed();

private:
    AuthoringSetup *start(FormFixture &fixture, bool sourceAllowsOtherGuides);
    void copy(FormFixture &fixture, const QString &source, bool withItems);
    QStringList topLevelCaptions(const FormFixture &fixture) const;
    // The history checked is the undo stack of the setup's tree editor.
    QUndoStack *history() const { return m_setup->treeEditor()->undoStack(); }

    AuthoringSetup *m_setup = nullptr;
};

// The current guide does not allow its background to change; the source guide has three items, each with a
// sub-item, and a title, a background and a list colour of its own.
AuthoringSetup *TestCopyFromGuideCommand::start(FormFixture &fixture, bool sourceAllowsOtherGuides)
{
    fixture.writeGuide(u"bron.lsr"_s, [&](tstartplanning &guide) {
        // Each top-level item gets one sub-item, so its caption reads as, for example, "Een/1" in
        // topLevelCaptions.
        for (const QString &caption : {u"Een"_s, u"Twee"_s, u"Drie"_s})
            guide.root->addChild(newItem(guide, caption))->addChild(newItem(guide, caption + u" onder"_s));
        guide.line1Text = u"Rekenen"_s;
        guide.listColour = 0x00FF00;
        guide.backgroundJpeg = QByteArray("jpeg van de bron");
        guide.rights[allowOtherGuides] = sourceAllowsOtherGuides;
    });
    const QString path = fixture.writeGuide(u"gids.lsr"_s, [](tstartplanning &guide) {
        guide.root->addChild(newItem(guide, u"Eerste"_s));
        guide.backgroundBmp = ownBackground();
        // The target forbids changing its background, so the dialog's background box must be
        // disabled.
        guide.rights[allowBackground] = false;
    });
    fixture.start({u"ZANDOR"_s, path});
    // Built on the started form; it is what connects the author's commands, the history included,
    // to that form.
    m_setup = new AuthoringSetup(*fixture.form, fixture.platform, fixture.notifier);
    return m_setup;
}

void TestCopyFromGuideCommand::copy(FormFixture &fixture, const QString &source, bool withItems)
{
    bool backgroundEnabled = true;
    // Answers the dialog that opens while the action is triggered below, recording whether the
    // background box was enabled.
    answerNextDialog<TKopieerform>([&](TKopieerform &dialog) {
        backgroundEnabled = dialog.checkBox(CopyPart::Background)->isEnabled();
        dialog.bestandlesloper()->setText(source);
        // Only the items box is set; the other boxes keep the state the dialog gives them.
        dialog.checkBox(CopyPart::Items)->setChecked(withItems);
        dialog.accept();
    });
    QVERIFY(!fixture.form->currentGuide().allows(allowBackground));
    fixture.form->action(MainAction::Kopieer1)->trigger();
    QVERIFY(!backgroundEnabled);
}

QStringList TestCopyFromGuideCommand::topLevelCaptions(const FormFixture &fixture) const
{
    QStringList captions;
    // Each top-level item as its caption and its number of children, for example "Eerste/0".
    for (const auto &item : fixture.form->currentGuide().root->children)
        captions << item->caption + u'/' + QString::number(item->children.size());
    return captions;
}

void TestCopyFromGuideCommand::copiesTheTickedPartsAndAppendsItems()
{
    FormFixture fixture;
    start(fixture, true);
    tstartplanning &guide = fixture.form->currentGuide();
    const GuideLook before = lookOf(guide);
    copy(fixture, fixture.path(u"bron.lsr"_s), true);

    // The source's items are appended after the target's own item, each with its sub-item.
    QCOMPARE(topLevelCaptions(fixture), (QStringList{u"Eerste/0"_s, u"Een/1"_s, u"Twee/1"_s, u"Drie/1"_s}));
    QCOMPARE(fixture.model()->rowCount(), 4);
    QCOMPARE(fixture.form->pages().shownPage(), FormPages::Page::Build);
    QCOMPARE(guide.line1Text, u"Rekenen"_s);
    QCOMPARE(fixture.form->findChild<QLabel *>(u"Label18"_s)->text(), u"Rekenen"_s);
    // The background stays the target's own because the target does not allow it to change.
    QCOMPARE(guide.backgroundBmp, ownBackground());
    // The list colour stays as before, although the source has its own.
    QCOMPARE(guide.listColour, before.listColour);
    // Items, title and everything else copied form a single undo step.
    QCOMPARE(history()->count(), 1);
    // QTRY because the modified flag may only follow once events are processed.
    QTRY_VERIFY(fixture.form->isWindowModified());

    // One undo restores the items, the look and the title label, and clears the modified flag.
    history()->undo();
    QCOMPARE(topLevelCaptions(fixture), QStringList{u"Eerste/0"_s});
    QVERIFY(lookOf(guide) == before);
    QCOMPARE(fixture.form->findChild<QLabel *>(u"Label18"_s)->text(), before.line1Text);
    QTRY_VERIFY(!fixture.form->isWindowModified());
    history()->redo();
    QCOMPARE(topLevelCaptions(fixture), (QStringList{u"Eerste/0"_s, u"Een/1"_s, u"Twee/1"_s, u"Drie/1"_s}));
    QCOMPARE(guide.line1Text, u"Rekenen"_s);
}

void TestCopyFromGuideCommand::sourceThatDoesNotAllowOtherGuidesChangesNothing()
{
    FormFixture fixture;
    start(fixture, false);
    const GuideLook before = lookOf(fixture.form->currentGuide());
    copy(fixture, fixture.path(u"bron.lsr"_s), true);
    // A source that does not allow other guides leaves the target as it was, with no undo step and
    // no message.
    QCOMPARE(topLevelCaptions(fixture), QStringList{u"Eerste/0"_s});
    QVERIFY(lookOf(fixture.form->currentGuide()) == before);
    QCOMPARE(history()->count(), 0);
    QVERIFY(fixture.messages.isEmpty());
}

void TestCopyFromGuideCommand::unreadableSourceIsNamed()
{
    FormFixture fixture;
    start(fixture, true);
    const GuideLook before = lookOf(fixture.form->currentGuide());
    // No items are asked for, and the missing file yields exactly one message, which names it.
    copy(fixture, fixture.path(u"weg.lsr"_s), false);
    QCOMPARE(fixture.messages.size(), 1);
    QVERIFY2(fixture.messages.first().text.contains(u"weg.lsr"_s), qPrintable(fixture.messages.first().text));
    QVERIFY(lookOf(fixture.form->currentGuide()) == before);
    QCOMPARE(history()->count(), 0);
}

LESLOPER_TEST_MAIN(TestCopyFromGuideCommand)
#include "tst_copyfromguidecommand.moc"
