#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

namespace Lesloper {

// The one-line question: a prompt, an edit box of at most 255 characters with the text preselected, and
// "OK" / "Annuleer". Sized in dialog units of its font, centred on the screen.
class AskTextDialog : public QDialog
{
    Q_OBJECT

public:
    AskTextDialog(const QString &caption, const QString &prompt, const QString &text, QWidget *parent = nullptr);

    QString text() const;
    QLineEdit *edit() const { return m_edit; }

private:
    QLineEdit *m_edit;
};

// True when "OK" was pressed; text then holds the answer, otherwise it is unchanged.
bool askText(const QString &caption, const QString &prompt, QString &text);

} // namespace Lesloper
