#pragma once

#include "document/guidefile.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace Lesloper {

class Notifier;
struct InstallationSettings;

// What one file check found: a report line for each missing file of the guide and the guides it links to,
// depth first, then one for each companion program the guides use that is not where the settings say.
struct FileCheckResult
{
    QStringList lines;
    // The zip command goes on only when nothing was found.
    bool errorsFound() const { return !lines.isEmpty(); }
};

// Checks the guide and every guide it links to, each once. A linked guide that cannot be read is told
// through the notifier and the check goes on. Linked guides load with the given options.
FileCheckResult checkFiles(const tstartplanning &guide, const InstallationSettings &settings, Notifier &notifier,
                           const GuideLoadOptions &options = {});

// The file check of several guides in one run: every guide, given or linked, is checked once, under the first
// given guide that reaches it. A result per given guide, in order; nothing for a guide already checked.
QList<std::optional<FileCheckResult>> checkFiles(const QList<const tstartplanning *> &guides,
                                                 const InstallationSettings &settings, Notifier &notifier,
                                                 const GuideLoadOptions &options = {});

} // namespace Lesloper
