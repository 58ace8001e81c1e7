#pragma once

#include "document/settings.h"
#include "document/storedname.h" // expandFileName: file names of a command line are full paths
#include "platform/platform.h"

#include <QString>

namespace Lesloper {

class tstarter;

// Whether the statistics, graphing, mind-map and map programs have been started in this run. From the
// second start on their command lines carry " TIJDSCONTROLE". One object lives as long as the program:
// opening, entering or leaving a guide does not reset it.
class FirstLaunchFlags
{
public:
    FirstLaunchFlags() = default;
    FirstLaunchFlags(const FirstLaunchFlags &) = delete;
    FirstLaunchFlags &operator=(const FirstLaunchFlags &) = delete;

    // Notes a start of the program of this kind; true when it had been started before. Kinds without a
    // flag always give false.
    bool recordLaunch(qint32 kind);

    bool statLaunched = false;
    bool graphLaunched = false;
    bool mindMapLaunched = false;
    bool mapLaunched = false;
};

// Blanks and control characters trimmed from both ends; double quotes around a text that holds a space. A
// text holding a double quote is quoted the way Windows programs read their command line (the quote
// escaped with a backslash), so it stays one argument.
QString quoteArg(const QString &text);

// The start of an item (kinds 1, 2, 5, 7, 8, 9: the program, its arguments and the command line; kinds 3, 4:
// the file or address to open as program and command line), with its files expanded against
// currentFolder; empty for every other kind. Empty pieces keep their place in the command line as two
// spaces in a row but are no argument, as for a Windows program reading that line. It records the start of
// the item's program in flags, so it is called once per start.
ProgramStart makeCommandLine(const tstarter &item, const InstallationSettings &settings, FirstLaunchFlags &flags,
                             const QString &currentFolder);

} // namespace Lesloper
