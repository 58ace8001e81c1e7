#pragma once

#include <QString>

namespace Lesloper {

class Notifier;
class tstartplanning;
struct InstallationSettings;

// "Update adres": asks for the address the web update downloads from.
void Updateadres1Click(tstartplanning &guide);

// "Menu lesloper tonen": asks whether the main window shows its menu bar from the next start on, and
// writes the answer to the settings file.
void Menulesloper1Click(InstallationSettings &settings, const QString &iniPath, Notifier &notifier);

} // namespace Lesloper
