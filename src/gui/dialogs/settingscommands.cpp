/*
 * Two menu commands that change a setting after asking the author: one edits the guide's update
 * address, the other sets whether the main menu shows.
 */
#include "dialogs/settingscommands.h"

#include "document/settings.h"
#include "document/tstartplanning.h"
#include "widgets/asktext.h"
#include "widgets/messagebox.h"

namespace Lesloper {

void Updateadres1Click(tstartplanning &guide)
{
    // The edit works on a copy, so a cancelled prompt leaves the guide's address as it was.
    QString address = guide.updateAddress;
    const QString prompt = QStringLiteral("www adres (Bijv: %1)").arg(defaultUpdateAddress);
    if (askText(QStringLiteral("Update adres"), prompt, address))
        guide.updateAddress = address;
}

void Menulesloper1Click(InstallationSettings &settings, const QString &iniPath, Notifier &notifier)
{
    const auto answer = messageBox(QStringLiteral("Menu lesloper tonen"), QString(), MessageType::Information,
                                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // Cancel, or closing the box, changes nothing and writes nothing.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    settings.showMainMenu = answer == QMessageBox::Yes;
    writeSettingsAndUpdatePaths(settings, iniPath, notifier);
}

} // namespace Lesloper
