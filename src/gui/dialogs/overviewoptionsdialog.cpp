#include "dialogs/overviewoptionsdialog.h"

#include "dialogs/optionticks.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

Toverzichtform::Toverzichtform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("overzichtform"));
    setWindowTitle(QStringLiteral("Overzicht maken"));
    auto *layout = new QVBoxLayout(this);
    addBoldHeading(this, QStringLiteral("Opnemen in het overzicht"));
    m_comments = addTick(this, QStringLiteral("CheckBox1"), QStringLiteral("Tekstvenster"), true);
    m_kindLines = addTick(this, QStringLiteral("CheckBox2"), QStringLiteral("Gelinkte bestanden"), false);
    m_onTopTexts = addTick(this, QStringLiteral("CheckBox3"), QStringLiteral("On-top teksten"), true);
    m_linkedGuides = addTick(this, QStringLiteral("CheckBox4"), QStringLiteral("Gelinkte leslopers"), false);
    auto *buttons = new QHBoxLayout;
    auto *cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    auto *help = new QPushButton(QStringLiteral("Help"), this);
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    buttons->addStretch();
    for (QPushButton *button : {cancel, help, ok})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

OverviewOptions Toverzichtform::options() const
{
    return {m_comments->isChecked(), m_kindLines->isChecked(), m_onTopTexts->isChecked(), m_linkedGuides->isChecked()};
}

} // namespace Lesloper
