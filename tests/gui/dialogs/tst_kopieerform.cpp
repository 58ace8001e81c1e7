/*
 * Tests the copy-from-another-guide dialog. prepareform takes a Rights set and enables or disables
 * the nine tick boxes from it. choices() reports which CopyPart values are ticked. The OK button
 * is enabled only while the file-name edit holds text.
 */
#include "dialogs/tkopieerform.h"
#include "widgets/filenameedit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "util/testmain.h"

using namespace Lesloper;
using namespace Qt::StringLiterals;

// The copy dialog: its tick boxes follow the current guide's restrictions, and "OK" needs a file name.
class TestKopieerform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsWithEverythingButItemsTicked();
    void eachRestrictionDisablesAndClearsItsBox_data();
    void eachRestrictionDisablesAndClearsItsBox();
    void okNeedsAFileName();
};

void TestKopieerform::startsWithEverythingButItemsTicked()
{
    TKopieerform dialog;
    // With every right granted, no box is locked.
    dialog.prepareform(allRightsGranted());
    QCOMPARE(dialog.windowTitle(), u"Kopieer vanuit andere lesloper"_s);
    const CopyChoices choices = dialog.choices();
    // Walks every CopyPart from 0 up to Count: each box is enabled, and each is ticked except
    // Items.
    for (int part = 0; part < int(CopyPart::Count); ++part) {
        QVERIFY(dialog.checkBox(CopyPart(part))->isEnabled());
        QCOMPARE(choices.has(CopyPart(part)), CopyPart(part) != CopyPart::Items);
    }
    // The filter uses the "description|pattern" form the file-name edit takes.
    QCOMPARE(dialog.bestandlesloper()->filter(), u"Lesloper(*.lsr)|*.lsr"_s);
    QCOMPARE(dialog.bestandlesloper()->defaultExtension(), u"LSR"_s);
}

void TestKopieerform::eachRestrictionDisablesAndClearsItsBox_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    // Each row pairs one right with the object name and caption of the box it locks; the names
    // keep their differing case as the dialog defines them.
    QTest::newRow("header pictures") << int(allowHeaderPictures) << u"checkbox1"_s << u"Plaatjes kop en klok"_s;
    QTest::newRow("header layout") << int(allowHeaderLayout) << u"checkbox2"_s << u"Layout titels kop"_s;
    QTest::newRow("header texts") << int(allowHeaderTexts) << u"checkbox3"_s << u"Titels"_s;
    QTest::newRow("update address") << int(allowUpdateAddress) << u"checkbox4"_s << u"www adres"_s;
    QTest::newRow("list title layout") << int(allowListTitleLayout) << u"CheckBox5"_s << u"Lay-out titels"_s;
    QTest::newRow("list titles") << int(allowListTitles) << u"CheckBox6"_s << u"Titels items"_s;
    QTest::newRow("background") << int(allowBackground) << u"CheckBox7"_s << u"Achtergrond"_s;
    QTest::newRow("list layout") << int(allowListLayout) << u"CheckBox8"_s << u"Layout items"_s;
    QTest::newRow("items") << int(allowItemEditing) << u"CheckBox9"_s << u"Items"_s;
}

void TestKopieerform::eachRestrictionDisablesAndClearsItsBox()
{
    QFETCH(int, right);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    TKopieerform dialog;
    // Ticking every box first shows that prepareform itself clears a locked box, rather than the
    // box having started unticked.
    for (QCheckBox *each : dialog.findChildren<QCheckBox *>())
        each->setChecked(true);
    Rights rights = allRightsGranted();
    // Only this one right is withdrawn, so exactly one box should end disabled and unticked.
    rights[right] = false;
    dialog.prepareform(rights);
    const auto boxes = dialog.findChildren<QCheckBox *>();
    for (const QCheckBox *each : boxes) {
        const bool locked = each->objectName() == box;
        if (locked)
            QCOMPARE(each->text(), caption);
        QCOMPARE(each->isEnabled(), !locked);
        QCOMPARE(each->isChecked(), !locked);
    }
    // Nine boxes in all, so the loop above covered every box.
    QCOMPARE(boxes.size(), 9);
}

void TestKopieerform::okNeedsAFileName()
{
    TKopieerform dialog;
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.bestandlesloper()->setText(u"/lessen/andere.lsr"_s);
    // Any non-empty text enables OK, and clearing it disables OK again.
    QVERIFY(dialog.okButton()->isEnabled());
    QCOMPARE(dialog.fileName(), u"/lessen/andere.lsr"_s);
    dialog.bestandlesloper()->setText(QString());
    QVERIFY(!dialog.okButton()->isEnabled());
}

LESLOPER_TEST_MAIN(TestKopieerform)
#include "tst_kopieerform.moc"
