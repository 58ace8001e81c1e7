#pragma once

#include <QObject>

namespace Lesloper {

class Notifier;
class TForm5;
class TstarterForm;

// The file check of the current guide and the guides it links to, with its results window. The three check
// entries announce a clean result; the zip command runs it silently and reads errorsFound() afterwards.
class FileCheckCommand : public QObject
{
    Q_OBJECT

public:
    FileCheckCommand(TstarterForm &form, Notifier &notifier);

    // True when the last run showed its results window.
    bool errorsFound() const { return m_errorsFound; }
    TForm5 *resultsWindow();

    // heading: what the results window says above the lines (the zip command tells why it stopped).
    void Test1Click(bool announceCleanResult, const QString &heading = QString());

private:
    TstarterForm &m_form;
    Notifier &m_notifier;
    TForm5 *m_results = nullptr;
    bool m_errorsFound = false;
};

} // namespace Lesloper
