#include "widgets/dialogbuttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace Lesloper {

QHBoxLayout *cancelOkButtons(QDialog &dialog)
{
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Annuleren"), &dialog);
    auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return buttons;
}

} // namespace Lesloper
