#pragma once

#include "readiness/readinessreport.h"

#include <QList>

namespace Lesloper {

class ComputerProbe;
struct GuideInventory;
struct InstallationSettings;
struct WineInstallation;

// The sections of the report, one a file. `anyGuide` false: no guide was given, so every program, the common
// document types and fonts count.
QList<ReadinessLine> programLines(const InstallationSettings &settings, const GuideInventory &inventory, bool anyGuide,
                                  const WineInstallation &wine);
QList<ReadinessLine> documentLines(const GuideInventory &inventory, bool anyGuide, ComputerProbe &probe);
QList<ReadinessLine> ownSetupLines(const InstallationSettings &settings, const QString &settingsFile,
                                   ComputerProbe &probe);
QList<ReadinessLine> fontLines(const GuideInventory &inventory, bool anyGuide, ComputerProbe &probe);

} // namespace Lesloper
