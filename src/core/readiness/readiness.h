#pragma once

#include "document/guidefile.h"
#include "document/settings.h"
#include "readiness/readinessreport.h"

#include <QList>
#include <QStringList>

namespace Lesloper {

class ComputerProbe;
class Notifier;
class tstartplanning;

// What the report is about: the guides (with the guides they link to), the installation settings with the
// file they come from, and the given guides that could not be read (their Dutch messages).
struct ReadinessInput
{
    QList<const tstartplanning *> guides;
    QStringList unreadableGuides;
    InstallationSettings settings;
    QString settingsFile;
    GuideLoadOptions loadOptions;
};

// Whether every item of the guides will start and look right on this computer. No companion program is
// started; only the tools that answer for the computer (wine --version, fc-match). Without guides the report asks
// after every companion program, the common document types and the common fonts. The loader's warnings
// about linked guides go to the notifier; a linked guide that cannot be read is a problem of the report.
ReadinessReport checkReadiness(const ReadinessInput &input, ComputerProbe &probe, Notifier &notifier);

} // namespace Lesloper
