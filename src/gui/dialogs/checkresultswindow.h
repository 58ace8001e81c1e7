#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace Lesloper {

// "Resultaten controle": the lines of a file check, one a line, in a box the author can select and copy
// from, and "OK" to close. One window serves the whole run.
class TForm5 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1() const { return m_memo; }
    QPushButton *okButton() const { return m_ok; }

    // Replaces the lines and shows the window modally.
    void showReport(const QStringList &lines);

private:
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
};

} // namespace Lesloper
