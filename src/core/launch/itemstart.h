#pragma once

#include "platform/platform.h"

#include <QString>

namespace Lesloper {

class FirstLaunchFlags;
class tstarter;
struct InstallationSettings;

enum class StartOutcome {
    Started,
    NotStarted,       // kind "Geen" or an unknown kind (no failure text), or the platform could not start it
    FolderMissing,    // the guide's folder does not exist: nothing was started
    EnterLinkedGuide, // kind 6: the caller enters expandFileName(item.linkedGuide, guideFolder)
    LeaveGuide,       // kind "Einde": the caller leaves the guide
};

// Starts an item the way a student's double-click does: a companion or extra program with its command
// line, a file or address with the desktop, in the guide's folder (empty: the current folder). Linked
// guides and "Einde" change the main window's state and are left to the caller. When the platform could
// not start or open it, *failure says why, naming the program or file, for the student to see; when it
// finds so only after the start, lateFailure hears it.
StartOutcome startItem(const tstarter &item, const InstallationSettings &settings, FirstLaunchFlags &flags,
                       const QString &guideFolder, Platform &platform, QString *failure = nullptr,
                       const LateFailure &lateFailure = {});

} // namespace Lesloper
