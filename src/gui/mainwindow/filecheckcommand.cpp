/*
 * Runs the file check on the current guide and shows any errors in a results window that is made
 * at first need and parented to the form. errorsFound is cleared before each run, so it describes
 * only the last run.
 */
#include "mainwindow/filecheckcommand.h"

#include "dialogs/checkresultswindow.h"
#include "document/tstartplanning.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/tstarterform.h"
#include "tools/filecheck.h"
#include "widgets/messagebox.h"

namespace Lesloper {

FileCheckCommand::FileCheckCommand(TstarterForm &form, Notifier &notifier)
    : QObject(&form), m_form(form), m_notifier(notifier)
{
}

TForm5 *FileCheckCommand::resultsWindow()
{
    if (!m_results)
        m_results = new TForm5(&m_form);
    return m_results;
}

void FileCheckCommand::Test1Click(bool announceCleanResult, const QString &heading)
{
    m_form.display().afsluitenstarter();
    m_errorsFound = false;
    const FileCheckResult result =
        checkFiles(m_form.currentGuide(), m_form.settings(), m_notifier, {m_form.settings().defaultStoreRelative});
    if (result.errorsFound()) {
        resultsWindow()->showReport(result.lines, heading);
        m_errorsFound = true;
    } else if (announceCleanResult) {
        messageBox(QStringLiteral("Geen fouten gevonden"), QString(), MessageType::Information, QMessageBox::Ok);
    }
}

} // namespace Lesloper
