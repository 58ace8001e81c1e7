#pragma once

#include <QDialog>

class QDateTimeEdit;

namespace Lesloper {

class tstartplanning;

// "Einddatum": the moment until which the guide may be shown to students.
class EinddatumDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EinddatumDialog(QWidget *parent = nullptr);

    void load(const tstartplanning &guide);
    void store(tstartplanning &guide) const;
    QDateTimeEdit *picker() const { return m_picker; }

private:
    QDateTimeEdit *m_picker;
};

// The command: shows the dialog for the guide and writes the date on "OK".
void Einddatum1Click(tstartplanning &guide, QWidget *parent);

} // namespace Lesloper
