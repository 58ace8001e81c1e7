/*
 * Edits a guide's validity moment with a date-time picker: load copies the guide's value into the
 * picker, store copies it back, and Einddatum1Click runs load, the dialog and store in that order.
 */
#include "dialogs/einddatumdialog.h"

#include "document/datetimevalue.h"
#include "document/tstartplanning.h"
#include "widgets/dialogbuttons.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace Lesloper {

EinddatumDialog::EinddatumDialog(QWidget *parent) : QDialog(parent), m_picker(new QDateTimeEdit(this))
{
    setWindowTitle(QStringLiteral("Einddatum"));
    // The picker keeps its object name so tests can find it by that name.
    m_picker->setObjectName(QStringLiteral("DateTimePicker1"));
    m_picker->setCalendarPopup(true);
    m_picker->setDisplayFormat(QStringLiteral("dd-MM-yyyy HH:mm"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Lesloper geldig tot"), this));
    layout->addWidget(m_picker);
    layout->addLayout(cancelOkButtons(*this));
}

void EinddatumDialog::load(const tstartplanning &guide)
{
    // The guide's stored value is converted to a QDateTime for the picker, and store converts it
    // back the same way.
    m_picker->setDateTime(fromDateTimeValue(guide.validUntil));
}

void EinddatumDialog::store(tstartplanning &guide) const
{
    guide.validUntil = toDateTimeValue(m_picker->dateTime());
}

void Einddatum1Click(tstartplanning &guide, QWidget *parent)
{
    EinddatumDialog dialog(parent);
    dialog.load(guide);
    // Only on OK is the guide changed; a cancel leaves validUntil as it was.
    if (dialog.exec() == QDialog::Accepted)
        dialog.store(guide);
}

} // namespace Lesloper
