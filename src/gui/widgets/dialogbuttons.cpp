/*
 * Builds the right-aligned button row for a dialog's foot and returns it unparented; the caller
 * adds it to its own layout, which then owns it.
 */
#include "widgets/dialogbuttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace Lesloper {

QHBoxLayout *cancelOkButtons(QDialog &dialog, QPushButton *ok, QPushButton *help)
{
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Annuleren"), &dialog);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (!ok) {
        ok = new QPushButton(QStringLiteral("OK"), &dialog);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    }
    // Only ok is made the default, so Enter presses it; help is kept from becoming the default
    // when it gets focus.
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(cancel);
    if (help) {
        help->setAutoDefault(false);
        buttons->addWidget(help);
    }
    buttons->addWidget(ok);
    return buttons;
}

} // namespace Lesloper
