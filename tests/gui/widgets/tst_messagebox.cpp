/*
 * Tests messageBox and askText through answerNextDialog, whose callback inspects the next dialog
 * of the given type and clicks one of its buttons. The answer is registered before the call that
 * opens the dialog, and the button clicked there becomes the returned result. The checks cover
 * titles chosen by message type, Dutch texts on every standard button, askText's handling of its
 * in/out text, and the layout of AskTextDialog.
 */
#include "util/nextdialog.h"
#include "util/testmain.h"
#include "widgets/asktext.h"
#include "widgets/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace Lesloper;
using namespace Qt::StringLiterals;

class TestMessageBox : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void titles_data();
    void titles();
    void dutchButtons();
    void askTextKeepsTextOnCancel_data();
    void askTextKeepsTextOnCancel();
    void askTextFitsPromptAndTitle_data();
    void askTextFitsPromptAndTitle();
};

// An empty caption lets the message type pick the title. A non-empty caption replaces the title
// whatever the type.
void TestMessageBox::titles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("warning") << int(MessageType::Warning) << QString() << u"Waarschuwing"_s;
    QTest::newRow("error") << int(MessageType::Error) << QString() << u"Fout"_s;
    QTest::newRow("information") << int(MessageType::Information) << QString() << u"Informatie"_s;
    QTest::newRow("confirmation") << int(MessageType::Confirmation) << QString() << u"Bevestiging"_s;
    // Custom has no title of its own and falls back to the application name, which titles() sets
    // before the box opens.
    QTest::newRow("other type") << int(MessageType::Custom) << QString() << u"Lesloper"_s;
    QTest::newRow("own caption wins") << int(MessageType::Error) << u"Let op"_s << u"Let op"_s;
}

void TestMessageBox::titles()
{
    QFETCH(int, type);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QApplication::setApplicationName(u"Lesloper"_s);
    answerNextDialog<QMessageBox>([title](QMessageBox &box) {
        QCOMPARE(box.windowTitle(), title);
        box.button(QMessageBox::Ok)->click();
    });
    // The box must return the button the callback clicked.
    QCOMPARE(messageBox(u"tekst"_s, caption, MessageType(type), QMessageBox::Ok), QMessageBox::Ok);
}

void TestMessageBox::dutchButtons()
{
    // All seven buttons are requested at once so that every text can be checked in a single box.
    const QMessageBox::StandardButtons all = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel |
                                             QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore |
                                             QMessageBox::Ok;
    answerNextDialog<QMessageBox>([](QMessageBox &box) {
        QCOMPARE(box.button(QMessageBox::Yes)->text(), u"Ja"_s);
        QCOMPARE(box.button(QMessageBox::No)->text(), u"Nee"_s);
        // Cancel and Abort show the same Dutch text, so only their roles tell them apart.
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), u"Annuleer"_s);
        QCOMPARE(box.button(QMessageBox::Abort)->text(), u"Annuleer"_s);
        QCOMPARE(box.button(QMessageBox::Retry)->text(), u"Opnieuw"_s);
        QCOMPARE(box.button(QMessageBox::Ignore)->text(), u"Laat maar"_s);
        // Clicking Retry rather than the first button proves that the returned value maps back to
        // the right role.
        box.button(QMessageBox::Retry)->click();
    });
    QCOMPARE(messageBox(u"tekst"_s, QString(), MessageType::Confirmation, all), QMessageBox::Retry);
}

void TestMessageBox::askTextKeepsTextOnCancel_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("result");
    QTest::newRow("OK") << true << u"nieuw adres"_s;
    QTest::newRow("Annuleer") << false << u"oud adres"_s;
}

void TestMessageBox::askTextKeepsTextOnCancel()
{
    QFETCH(bool, accept);
    QFETCH(QString, result);
    // askText's dialog is a plain QDialog, so its line edit and buttons are found as children and
    // buttons are picked by their visible text.
    answerNextDialog<QDialog>([accept](QDialog &dialog) {
        auto *edit = dialog.findChild<QLineEdit *>();
        // The old text arrives fully selected, so typing replaces it, and input is capped at 255
        // characters.
        QCOMPARE(edit->selectedText(), u"oud adres"_s);
        QCOMPARE(edit->maxLength(), 255);
        edit->setText(u"nieuw adres"_s);
        for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
            if (button->text() == (accept ? u"OK"_s : u"Annuleer"_s))
                button->click();
        }
    });
    QString text = u"oud adres"_s;
    // askText returns true only on OK and only then writes the edited text back; on Annuleer, text
    // stays "oud adres" even though the edit was changed.
    QCOMPARE(askText(u"Update adres"_s, u"www adres"_s, text), accept);
    QCOMPARE(text, result);
}

void TestMessageBox::askTextFitsPromptAndTitle_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("long prompt") << u"Update adres"_s << u"www adres (Bijv: https://www.lesloper.nl/update/)"_s;
    QTest::newRow("long title") << u"Nieuw deel item Breuken en kommagetallen"_s << u"Naam"_s;
}

void TestMessageBox::askTextFitsPromptAndTitle()
{
    QFETCH(QString, caption);
    QFETCH(QString, prompt);
    // No event loop is needed because the layout is checked right after construction.
    AskTextDialog dialog(caption, prompt, QString());
    const auto *label = dialog.findChild<QLabel *>();
    // The label's right edge must stay inside the dialog by at least half of the label's left
    // margin, so a long prompt is not clipped.
    QVERIFY(label->geometry().right() < dialog.width() - label->x() / 2);
    // The dialog is wider than the caption by more than 100 pixels, so a long title fits.
    QVERIFY(dialog.width() > dialog.fontMetrics().horizontalAdvance(caption) + 100);
    const auto *edit = dialog.findChild<QLineEdit *>();
    // Left margin plus edit width plus an equal right margin must add up exactly to the dialog
    // width, which centres the line edit.
    QCOMPARE(edit->x() + edit->width() + edit->x(), dialog.width());
}

LESLOPER_TEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
