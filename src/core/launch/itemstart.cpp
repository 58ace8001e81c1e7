#include "launch/itemstart.h"

#include "document/tstarter.h"
#include "launch/commandline.h"
#include "platform/platform.h"

#include <QFileInfo>

namespace Lesloper {

StartOutcome startItem(const tstarter &item, const InstallationSettings &settings, FirstLaunchFlags &flags,
                       const QString &guideFolder, Platform &platform, QString *failure)
{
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
        started = platform.startProgram(makeCommandLine(item, settings, flags, guideFolder), guideFolder, failure);
        break;
    case kindAssociation:
    case kindMedia:
        started = platform.openWithDesktop(makeCommandLine(item, settings, flags, guideFolder).commandLine, guideFolder,
                                           failure);
        break;
    case kindGuide:
        return StartOutcome::EnterLinkedGuide;
    case kindEnd:
        return StartOutcome::LeaveGuide;
    default:
        break;
    }
    return started ? StartOutcome::Started : StartOutcome::NotStarted;
}

} // namespace Lesloper
