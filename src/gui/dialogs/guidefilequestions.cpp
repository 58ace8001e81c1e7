/*
 * Asks the two questions about an abandoned or held guide in a message box with its own buttons,
 * and turns the pressed button's position into the answer enum. The cast in each question needs
 * its captions in the same order as the enum's values.
 */
#include "dialogs/guidefilequestions.h"

#include "recovery/guidelock.h"

#include <QMessageBox>
#include <QPushButton>

namespace Lesloper {

namespace {

// The index of the button pressed; the last button also answers closing the question.
int askWithButtons(const QString &text, const QStringList &buttons, QWidget *parent)
{
    // NoButton leaves only the captions added below.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lesloper"), text, QMessageBox::NoButton, parent);
    QList<QAbstractButton *> added;
    for (const QString &caption : buttons)
        added << box.addButton(caption, QMessageBox::AcceptRole);
    // The first button is the default, so Enter gives the first answer.
    box.setDefaultButton(qobject_cast<QPushButton *>(added.first()));
    box.setEscapeButton(added.last());
    box.exec();
    // An index of -1, when no added button was clicked, is taken as the last button.
    const qsizetype pressed = added.indexOf(box.clickedButton());
    return static_cast<int>(pressed < 0 ? added.size() - 1 : pressed);
}

} // namespace

QString dutchDateTime(const QDateTime &moment)
{
    // The moment is shown in local time, whatever zone it carries.
    return moment.toLocalTime().toString(QStringLiteral("dd-MM-yyyy HH:mm"));
}

RecoveryAnswer askAboutRecoveryCopy(const QString &guideName, const QDateTime &taken, QWidget *parent)
{
    // A guide that was never saved has no name, so a generic phrase takes its place.
    const QString name = guideName.isEmpty() ? QStringLiteral("een nieuwe lesloper") : guideName;
    const QString text =
        QStringLiteral("Er is een niet bewaarde versie van %1 gevonden, van %2. Wilt u die terugzetten?")
            .arg(name, dutchDateTime(taken));
    const QStringList buttons{QStringLiteral("Terugzetten"), QStringLiteral("Weggooien"), QStringLiteral("Later")};
    // Buttons 0, 1 and 2 become Restore, Discard and Later.
    return static_cast<RecoveryAnswer>(askWithButtons(text, buttons, parent));
}

LockAnswer askAboutLockedGuide(const QString &guideName, const LockNote &holder, QWidget *parent)
{
    const QString text = QStringLiteral("%1 is geopend door %2 op %3, sinds %4.\n\nU kunt de lesloper alleen lezen "
                                        "(zoals een leerling hem ziet) of toch openen om hem te bewerken; bewaart u "
                                        "allebei, dan gaan de wijzigingen van één van u verloren.")
                             .arg(guideName, holder.user, holder.host, dutchDateTime(holder.since));
    const QStringList buttons{QStringLiteral("Alleen lezen"), QStringLiteral("Toch openen"),
                              QStringLiteral("Annuleer")};
    // Buttons 0, 1 and 2 become ReadOnly, OpenAnyway and Cancel, so closing the box gives Cancel.
    return static_cast<LockAnswer>(askWithButtons(text, buttons, parent));
}

} // namespace Lesloper
