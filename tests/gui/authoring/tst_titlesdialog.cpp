/*
 * Tests TForm2, built on a GuideChoosers, through load(look, rights) and look(): load fills the
 * controls from a GuideLook and enables them by a Rights array, and look() builds a GuideLook back
 * from the controls while keeping what no control shows. Controls are found by object name with
 * control(), then edited or clicked, and the returned look is compared. Picture slots are filled
 * from the callback set with setPictureSource, and colour choices are answered through
 * answerNextDialog.
 */
#include "authoring/titlesdialog.h"
#include "document/datetimevalue.h"
#include "util/nextdialog.h"
#include "util/testmain.h"
#include "widgets/analogclock.h"
#include "widgets/guidechoosers.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace Lesloper;
using namespace Qt::StringLiterals;

// "Titels en Vormgeving" on its own: the working copy, the restrictions and the picture slots.
class TestTitlesDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensOnItemsThenOnThePageShownLast();
    void lookTakesTheControlsAndKeepsTheRest();
    void restrictionsDisableTheirControls_data();
    void restrictionsDisableTheirControls();
    void removeButtonsShowFilledSlots();
    void listTitleColourLeavesTheClock();

private:
    // Parent of the choosers; declared first so it is built before m_choosers and destroyed after
    // it.
    QWidget m_owner;
    GuideChoosers m_choosers{&m_owner};
};

namespace {

// A look with a title line, two colours, an eight-byte left picture and a validUntil with many
// decimals, used as the loaded value in round trips.
GuideLook someLook()
{
    GuideLook look;
    look.line1Text = u"Lesloper"_s;
    look.headerColour = 0xFFFF00;
    look.titleBackColour = 0xDFFEFF;
    look.left.jpeg = QByteArray("\xFF\xD8\xFF\xE0jpeg", 8);
    look.validUntil = 45000.123456789;
    return look;
}

// Finds a child by type and object name; qFatal stops the whole run when it is absent, so a
// renamed control fails at once instead of as a null dereference.
template <typename Widget> Widget *control(const TForm2 &dialog, const char *name)
{
    auto *widget = dialog.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}

} // namespace

void TestTitlesDialog::opensOnItemsThenOnThePageShownLast()
{
    TForm2 dialog(m_choosers);
    auto *pages = control<QTabWidget>(dialog, "PageControl1");
    QCOMPARE(pages->tabText(pages->currentIndex()), u"ITEMS"_s);
    pages->setCurrentIndex(0);
    dialog.load(someLook(), allRightsGranted());
    // A new dialog opens on the ITEMS tab; once tab 0 has been shown, the next load keeps the KOP
    // tab instead of returning to ITEMS.
    QCOMPARE(pages->tabText(pages->currentIndex()), u"KOP"_s);
}

void TestTitlesDialog::lookTakesTheControlsAndKeepsTheRest()
{
    TForm2 dialog(m_choosers);
    const GuideLook given = someLook();
    dialog.load(given, allRightsGranted());
    // Unchanged controls give back exactly what was loaded, the date's fraction of a millisecond included.
    QCOMPARE(dialog.look(), given);

    control<QLineEdit>(dialog, "Edit2")->setText(QString());
    control<QLineEdit>(dialog, "Edit5")->setText(u" https://school.nl/ update /"_s);
    control<QCheckBox>(dialog, "CheckBox2")->setChecked(false);
    const QDateTime date(QDate(2030, 1, 31), QTime(0, 0));
    control<QDateTimeEdit>(dialog, "DateTimePicker1")->setDateTime(date);
    const GuideLook look = dialog.look();
    QCOMPARE(look.line1Text, u"Lesloper"_s);
    QCOMPARE(look.line2Text, QString());
    // Every space in the update address is dropped, inner ones included.
    QCOMPARE(look.updateAddress, u"https://school.nl/update/"_s);
    QVERIFY(!look.showClock);
    QCOMPARE(look.validUntil, toDateTimeValue(date));
    // No control holds the left picture, so look() carries it over from the loaded look.
    QCOMPARE(look.left, given.left);
}

void TestTitlesDialog::restrictionsDisableTheirControls_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QStringList>("controls");
    // Each row names one right and the controls it governs by object name; allowPanelPositions
    // governs none of this dialog's controls.
    QTest::newRow("header layout") << int(allowHeaderLayout)
                                   << QStringList{u"BitBtn2"_s, u"SpeedButton1"_s, u"SpeedButton2"_s, u"SpeedButton3"_s,
                                                  u"CheckBox1"_s};
    QTest::newRow("header pictures") << int(allowHeaderPictures)
                                     << QStringList{u"BitBtn1"_s,      u"Button1"_s, u"SpeedButton7"_s, u"Button2"_s,
                                                    u"SpeedButton8"_s, u"Button3"_s, u"CheckBox2"_s,    u"BitBtn6"_s,
                                                    u"BitBtn7"_s,      u"BitBtn8"_s};
    QTest::newRow("header texts") << int(allowHeaderTexts) << QStringList{u"Edit1"_s, u"Edit2"_s, u"Edit6"_s};
    QTest::newRow("update address") << int(allowUpdateAddress) << QStringList{u"Edit5"_s};
    QTest::newRow("list titles") << int(allowListTitles) << QStringList{u"Edit3"_s, u"Edit4"_s};
    QTest::newRow("list title layout") << int(allowListTitleLayout)
                                       << QStringList{u"SpeedButton5"_s, u"BitBtn4"_s, u"BitBtn3"_s, u"SpeedButton9"_s};
    QTest::newRow("background") << int(allowBackground) << QStringList{u"BitBtn5"_s, u"Button4"_s};
    QTest::newRow("list layout") << int(allowListLayout) << QStringList{u"SpeedButton6"_s};
    QTest::newRow("panel positions govern nothing here") << int(allowPanelPositions) << QStringList{};
}

void TestTitlesDialog::restrictionsDisableTheirControls()
{
    QFETCH(int, right);
    QFETCH(QStringList, controls);
    TForm2 dialog(m_choosers);
    // Every opening applies the flags afresh: a locked dialog opened again for an open guide is all enabled.
    Rights locked;
    locked.fill(false);
    dialog.load(someLook(), locked);
    Rights rights = allRightsGranted();
    // Only the row's right is withheld, so exactly the listed controls must be disabled and every
    // other matching control enabled.
    rights[right] = false;
    dialog.load(someLook(), rights);
    const QStringList governedByNone{u"SpeedButton4"_s, u"DateTimePicker1"_s};
    for (QWidget *widget : dialog.findChildren<QWidget *>()) {
        // Only names of the form prefix plus digit are checked, which skips labels, tabs and other
        // widgets.
        if (!widget->objectName().contains(QRegularExpression(u"^(Edit|BitBtn|SpeedButton|Button|CheckBox)\\d"_s)))
            continue;
        QVERIFY2(widget->isEnabled() != controls.contains(widget->objectName()), qPrintable(widget->objectName()));
    }
    // With every right withheld, SpeedButton4 and the date picker still stay enabled, since no
    // right governs them.
    dialog.load(someLook(), locked);
    for (const QString &name : governedByNone)
        QVERIFY2(dialog.findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
}

void TestTitlesDialog::removeButtonsShowFilledSlots()
{
    TForm2 dialog(m_choosers);
    // answer is what the picture callback returns, with nullopt acting as a cancelled or unusable
    // file; each place asked for is recorded.
    std::optional<PlacePicture> answer;
    QList<PicturePlace> asked;
    dialog.setPictureSource([&](PicturePlace place) {
        asked << place;
        return answer;
    });
    dialog.load(someLook(), allRightsGranted());
    dialog.show();
    auto *removeLeft = control<QPushButton>(dialog, "Button1");
    auto *removeMiddle = control<QPushButton>(dialog, "Button2");
    auto *removeBackground = control<QPushButton>(dialog, "Button4");
    // someLook fills only the left slot, so only its remove button is visible.
    QVERIFY(!removeLeft->isHidden());
    QVERIFY(removeMiddle->isHidden());
    QVERIFY(removeBackground->isHidden());

    // A cancelled or unusable file keeps the slot as it was.
    control<QPushButton>(dialog, "BitBtn1")->click();
    QCOMPARE(dialog.look().left, someLook().left);
    // From here on the callback returns a bitmap with no second part; BitBtn1 fills the left slot
    // and BitBtn5 the background.
    answer = PlacePicture{QByteArray("BMbitmap"), std::nullopt};
    control<QPushButton>(dialog, "BitBtn1")->click();
    control<QPushButton>(dialog, "BitBtn5")->click();
    QCOMPARE(asked, (QList<PicturePlace>{PicturePlace::Left, PicturePlace::Left, PicturePlace::Background}));
    QCOMPARE(dialog.look().left, *answer); // the bitmap replaced the JPEG picture
    QVERIFY(!removeBackground->isHidden());

    // Removing empties the slot and hides its own remove button again.
    removeLeft->click();
    QVERIFY(dialog.look().left.isEmpty());
    QVERIFY(removeLeft->isHidden());
    dialog.hide();
}

void TestTitlesDialog::listTitleColourLeavesTheClock()
{
    TForm2 dialog(m_choosers);
    dialog.load(someLook(), allRightsGranted());
    // The answered colour has bytes 0x12, 0x34, 0x56, and the stored value 0x563412 holds them in
    // reverse order.
    answerNextDialog<QColorDialog>([](QColorDialog &colours) {
        colours.setCurrentColor(QColor(0x12, 0x34, 0x56));
        colours.accept();
    });
    control<QPushButton>(dialog, "BitBtn4")->click();
    QCOMPARE(dialog.look().titleBackColour, 0x563412);
    QCOMPARE(dialog.look().headerColour, someLook().headerColour);
    // The clock keeps its cyan background and the header colour stays as loaded; only the Shape3
    // swatch takes the new colour.
    QCOMPARE(control<AnalogClock>(dialog, "LMDClock1")->background(), QColor(Qt::cyan));
    QCOMPARE(control<QWidget>(dialog, "Shape3")->palette().color(QPalette::Window), QColor(0x12, 0x34, 0x56));
}

LESLOPER_TEST_MAIN(TestTitlesDialog)
#include "tst_titlesdialog.moc"
