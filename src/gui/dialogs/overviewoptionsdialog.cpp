/*
 * Asks which parts go into a guide's overview: a heading over four ticks, two on and two off at
 * the start, read back together by options.
 */
#include "dialogs/overviewoptionsdialog.h"

#include "dialogs/optionticks.h"
#include "widgets/dialogbuttons.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace Lesloper {

Toverzichtform::Toverzichtform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("overzichtform"));
    setWindowTitle(QStringLiteral("Overzicht maken"));
    // The layout is made first because addBoldHeading and addTick add to it.
    auto *layout = new QVBoxLayout(this);
    addBoldHeading(this, QStringLiteral("Opnemen in het overzicht"));
    m_comments = addTick(this, QStringLiteral("CheckBox1"), QStringLiteral("Tekstvenster"), true);
    m_kindLines = addTick(this, QStringLiteral("CheckBox2"), QStringLiteral("Gelinkte bestanden"), false);
    m_onTopTexts = addTick(this, QStringLiteral("CheckBox3"), QStringLiteral("On-top teksten"), true);
    m_linkedGuides = addTick(this, QStringLiteral("CheckBox4"), QStringLiteral("Gelinkte leslopers"), false);
    // "Help" does nothing here, as it never did; it is not a fault to mend.
    layout->addLayout(cancelOkButtons(*this, nullptr, new QPushButton(QStringLiteral("Help"), this)));
}

OverviewOptions Toverzichtform::options() const
{
    // The ticks fill OverviewOptions by brace initialisation, so their order here must match the
    // order of its members.
    return {m_comments->isChecked(), m_kindLines->isChecked(), m_onTopTexts->isChecked(), m_linkedGuides->isChecked()};
}

} // namespace Lesloper
