#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace Lesloper {

// "Resultaten controle": the lines of a file check, one a line, in a box the author can select and copy
// from (scrolled sideways for long paths), and "OK" to close. A command that the check stopped says so in a
// heading above the lines. One window serves the whole run.
class TForm5 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1() const { return m_memo; }
    QPushButton *okButton() const { return m_ok; }

    QLabel *heading() const { return m_heading; }

    // Replaces the lines and the heading (none when empty) and shows the window modally.
    void showReport(const QStringList &lines, const QString &heading = QString());

private:
    QLabel *m_heading;
    QPlainTextEdit *m_memo;
    QPushButton *m_ok;
};

} // namespace Lesloper
