#pragma once

#include "readiness/readinessreport.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTextBrowser;

namespace Lesloper {

// "Controle van deze computer": the readiness report, a section a topic with each line "OK" or a problem in
// red, which the coordinator can save (as text, or as JSON for collecting) and print. The report is made by
// the caller; the window only shows it.
class ComputerCheckDialog : public QDialog
{
    Q_OBJECT

public:
    // Asks where to save; an empty answer is a cancel. Tests answer without a file dialog.
    using SaveFileQuestion = std::function<QString(QWidget *parent)>;

    explicit ComputerCheckDialog(ReadinessReport report, QWidget *parent = nullptr);

    QTextBrowser *reportView() const { return m_view; }
    QPushButton *saveButton() const { return m_save; }
    QPushButton *printButton() const { return m_print; }
    void setSaveFileQuestion(SaveFileQuestion question) { m_askSaveFile = std::move(question); }

    // "Opslaan als...": a name ending in ".json" gets the JSON form, any other the text.
    void saveAs();
    void print();

private:
    ReadinessReport m_report;
    QTextBrowser *m_view;
    QPushButton *m_save;
    QPushButton *m_print;
    SaveFileQuestion m_askSaveFile;
};

} // namespace Lesloper
