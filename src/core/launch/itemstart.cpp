/*
 * Starts an item by its kind. Program kinds go to the platform's startProgram with the command
 * line that makeCommandLine builds. File and media kinds go to the desktop's opener with just the
 * program part. Guide navigation kinds come back as outcomes without starting anything.
 */
#include "launch/itemstart.h"

#include "document/tstarter.h"
#include "launch/commandline.h"

#include <QFileInfo>

namespace Lesloper {

StartOutcome startItem(const tstarter &item, const InstallationSettings &settings, FirstLaunchFlags &flags,
                       const QString &guideFolder, Platform &platform, QString *failure, const LateFailure &lateFailure)
{
    // Checked before the kind, so a linked guide or the end item also gives FolderMissing when a
    // named folder is gone. An empty folder skips the check.
    if (!guideFolder.isEmpty() && !QFileInfo(guideFolder).isDir())
        return StartOutcome::FolderMissing;
    bool started = false;
    switch (item.kind) {
    case kindNone:
    case kindStatistics:
    case kindGraphing:
    case kindExtraProgram:
    case kindMindMap:
    case kindLessons:
    case kindMap:
        started = platform.startProgram(makeCommandLine(item, settings, flags, guideFolder), guideFolder, failure,
                                        lateFailure);
        break;
    case kindAssociation:
    case kindMedia:
        // The file by its name: the quotes of the command line are no part of it.
        started = platform.openWithDesktop(makeCommandLine(item, settings, flags, guideFolder).program, guideFolder,
                                           failure, lateFailure);
        break;
    case kindGuide:
        return StartOutcome::EnterLinkedGuide;
    case kindEnd:
        return StartOutcome::LeaveGuide;
    // An unknown kind starts nothing and leaves failure untouched, which ends as NotStarted.
    default:
        break;
    }
    return started ? StartOutcome::Started : StartOutcome::NotStarted;
}

} // namespace Lesloper
