#include "mainwindow/guidepackagecommands.h"

#include "dialogs/maakzipform.h"
#include "document/tstartplanning.h"
#include "lifecycle/guidelifecycle.h"
#include "mainwindow/collectfilescommand.h"
#include "mainwindow/filecheckcommand.h"
#include "mainwindow/fileerror.h"
#include "mainwindow/guidecommands.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/tstarterform.h"
#include "tools/collectfiles.h"
#include "tools/webupdate.h"
#include "tools/zipfiles.h"
#include "widgets/messagebox.h"

#include <QProgressDialog>

namespace Lesloper {

GuidePackageCommands::GuidePackageCommands(TstarterForm &form, FileCheckCommand &fileCheck)
    : QObject(&form), m_form(form), m_fileCheck(fileCheck)
{
}

void GuidePackageCommands::Zipbestandmaken1Click()
{
    m_fileCheck.Test1Click(false, QStringLiteral("Het zipbestand is niet gemaakt: de controle vond wat hieronder "
                                                 "staat. Herstel dat en maak het zipbestand opnieuw."));
    if (m_fileCheck.errorsFound())
        return;
    const auto answer =
        messageBox(QStringLiteral("De paden van de bestanden worden relatief gemaakt\ren lesloper wordt op schijf "
                                  "bewaard. Doorgaan?"),
                   QString(), MessageType::Information, QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok)
        return;
    // After collecting, the guide is saved and listed again, so that the zip holds the copies.
    while (saveAndOfferZip())
        m_collect->Bestandenverzamelen1Click();
}

bool GuidePackageCommands::saveAndOfferZip()
{
    m_form.commands().Bewaar1Click();
    const tstartplanning &guide = m_form.currentGuide();
    // A save that was cancelled or failed would pack a guide file other than the one on screen.
    if (guide.filePath.isEmpty() || m_form.lifecycle().hasUnsavedChanges())
        return false;
    const GuideLoadOptions loadOptions{m_form.settings().defaultStoreRelative};
    ZipFilesResult collected = collectZipFiles(guide, loadOptions);
    if (!collected.ok()) {
        messageBox(collected.error, QString(), MessageType::Error, QMessageBox::Ok);
        return false;
    }
    CollectOptions everything;
    everything.linkedGuides = true;
    Tmaakzipform dialog(&m_form);
    dialog.prepare(std::move(collected.files), zipArchivePath(guide.filePath), guide.folder,
                   m_collect ? filesToCollect(guide, everything, loadOptions).size() : -1);
    return dialog.exec() == Tmaakzipform::CollectRequested && m_collect;
}

void GuidePackageCommands::Updates1Click()
{
    m_form.display().afsluitenstarter();
    // The downloaded guide takes the place of the one in view, so its unsaved changes are asked about first,
    // before anything is fetched.
    if (!m_form.commands().mayDiscardCurrent())
        return;
    QProgressDialog progress(QStringLiteral("De nieuwe lesloper wordt opgehaald..."), QStringLiteral("Annuleren"), 0, 0,
                             &m_form);
    progress.setObjectName(QStringLiteral("updateprogress"));
    progress.setWindowTitle(QStringLiteral("Update"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // In kibibytes, so that an archive of more than 2 GiB still fits the dialog's int.
    const auto report = [&progress](qint64 received, qint64 total) {
        progress.setMaximum(total > 0 ? int(total / 1024) : 0);
        progress.setValue(int(received / 1024));
        return !progress.wasCanceled();
    };
    const WebUpdateResult result = runWebUpdate(m_form.currentGuide(), {m_idleTimeout, report});
    progress.reset();
    if (!result.ok()) {
        messageBox(result.error, QString(), MessageType::Information, QMessageBox::Ok);
        return;
    }
    if (reportIfFailed(m_form.lifecycle().reload()))
        return;
    m_form.display().showCurrentGuide(GuideShown::Reloaded);
    messageBox(QStringLiteral("De nieuwe lesloper is geladen."), QString(), MessageType::Information, QMessageBox::Ok);
}

} // namespace Lesloper
