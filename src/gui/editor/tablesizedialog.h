#pragma once

#include <QDialog>

class QSpinBox;

namespace Lesloper {

// Asks how many columns and rows a new table gets.
class TableSizeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TableSizeDialog(QWidget *parent = nullptr);

    int columns() const;
    int rows() const;

private:
    QSpinBox *m_columns;
    QSpinBox *m_rows;
};

} // namespace Lesloper
