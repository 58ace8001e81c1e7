#pragma once

#include "platform/programsearch.h"

#include <QString>

#include <functional>

namespace Lesloper {

class Notifier;
class tstartplanning;
struct InstallationSettings;

// Looks for a program by its file name; empty when not found.
using ProgramFinder = std::function<QString(const QString &name)>;

// The disk search over fixedDrives() with the usual minimum date.
ProgramFinder diskProgramFinder(const SearchProgress &progress = {});

// The same finder, except that a name it did not find once is not looked for again: a search walks every
// disk, and each later Open of a guide that needs the program would walk them again.
ProgramFinder rememberingMisses(ProgramFinder find);

// Right after a guide is opened: when the guide has statistics or graphing items and that program is not
// where the settings say, it is searched for; a hit becomes the stored location and is written to the
// settings file.
void locateMissingPrograms(const tstartplanning &guide, InstallationSettings &settings, const QString &iniPath,
                           Notifier &notifier, const ProgramFinder &find);

} // namespace Lesloper
