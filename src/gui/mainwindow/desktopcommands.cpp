/*
 * Turns the outcome of the desktop integration helpers into messages for the author. Both pass the
 * running program's own executable path, so the registrations point at this program.
 */
#include "mainwindow/desktopcommands.h"

#include "document/tstartplanning.h"
#include "tools/desktopintegration.h"
#include "widgets/messagebox.h"

#include <QCoreApplication>

namespace Lesloper {

void Snelkoppelingmaken1Click(const tstartplanning &guide, Platform &platform)
{
    const ShortcutResult result = makeGuideShortcut(guide.filePath, QCoreApplication::applicationFilePath(), platform);
    switch (result.outcome) {
    case ShortcutOutcome::Made:
        // A lone carriage return breaks no line in a Qt message.
        messageBox(QStringLiteral("De snelkoppeling is op het bureaublad geplaatst\n"
                                  "Het bestandstype LSR is geregistreerd op Uw PC"),
                   QString(), MessageType::Information, QMessageBox::Ok);
        break;
    case ShortcutOutcome::NeverSaved:
        messageBox(QStringLiteral("Bewaar het bestand eerst op schijf"), QString(), MessageType::Warning,
                   QMessageBox::Ok);
        break;
    case ShortcutOutcome::NotRegistered:
        // Registration failures carry their own message in result.files.failure, which is shown as
        // it is.
        messageBox(result.files.failure, QString(), MessageType::Error, QMessageBox::Ok);
        break;
    case ShortcutOutcome::NoShortcut:
        // Reached when the registration went through but the shortcut itself could not be saved.
        messageBox(QStringLiteral("could not save the shortcut"), QString(), MessageType::Custom, QMessageBox::Ok);
        break;
    }
}

void registerAssociations(const InstallationSettings &settings, Platform &platform)
{
    const DesktopFilesResult result = createassociaties(settings, QCoreApplication::applicationFilePath(), platform);
    // Success is silent; only a failure shows its message.
    if (!result.succeeded())
        messageBox(result.failure, QString(), MessageType::Error, QMessageBox::Ok);
}

} // namespace Lesloper
