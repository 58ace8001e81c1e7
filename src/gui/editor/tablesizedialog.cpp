/*
 * Asks for a table size with two spin boxes, columns 1 to 64 and rows 1 to 1000, both starting at
 * 2. OK and Annuleer are wired to accept and reject, and once the dialog ends the caller reads
 * columns() and rows(). The lower bound of 1 matches insertTable, which ignores sizes below one.
 */
#include "editor/tablesizedialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace Lesloper {

TableSizeDialog::TableSizeDialog(QWidget *parent)
    : QDialog(parent), m_columns(new QSpinBox(this)), m_rows(new QSpinBox(this))
{
    setWindowTitle(QStringLiteral("Invoegen tabel"));
    m_columns->setRange(1, 64);
    m_columns->setValue(2);
    m_rows->setRange(1, 1000);
    m_rows->setValue(2);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuleer"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *form = new QFormLayout(this);
    form->addRow(QStringLiteral("Kolommen"), m_columns);
    form->addRow(QStringLiteral("Rijen"), m_rows);
    form->addRow(buttons);
    // The window manager elides a title that is wider than the dialog with its icon and buttons.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 140);
}

int TableSizeDialog::columns() const
{
    return m_columns->value();
}

int TableSizeDialog::rows() const
{
    return m_rows->value();
}

} // namespace Lesloper
