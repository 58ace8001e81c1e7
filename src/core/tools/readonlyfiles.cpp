#include "tools/readonlyfiles.h"

#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "platform/writepermission.h"

#include <QFileInfo>

namespace Lesloper {

namespace {

// In the order authors have always seen the files change.
constexpr QString tstarter::*markedFields[] = {
    &tstarter::statDataFile,  &tstarter::graphDataFile,    &tstarter::extraProgramFile, &tstarter::associationFile,
    &tstarter::statIniFile,   &tstarter::graphIniFile,     &tstarter::mediaFile,        &tstarter::linkedGuide,
    &tstarter::statOnTopFile, &tstarter::mindMapOnTopFile, &tstarter::mapOnTopFile,     &tstarter::lessonsOnTopFile,
    &tstarter::mapFile,       &tstarter::lessonsFile,      &tstarter::graphOnTopFile,   &tstarter::graphLessonFile,
    &tstarter::statLessonFile};

bool namesNoLocalFile(const QString &stored)
{
    return stored.isEmpty() || stored.toUpper().startsWith(QLatin1String("WWW.")) ||
           stored.contains(QLatin1String("//")) || stored.contains(QLatin1String("\\\\"));
}

void markItem(const tstarter &item, const QString &folder, bool readOnly, QStringList &failed)
{
    for (const auto field : markedFields) {
        const QString &stored = item.*field;
        if (namesNoLocalFile(stored))
            continue;
        const QString path = resolveStoredName(stored, folder);
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        if (!setWritePermission(path, !readOnly))
            failed << path;
    }
    for (const auto &child : item.children)
        markItem(*child, folder, readOnly, failed);
}

} // namespace

QStringList setFilesReadOnly(const tstartplanning &guide, bool readOnly)
{
    QStringList failed;
    markItem(*guide.root, guide.folder, readOnly, failed);
    return failed;
}

} // namespace Lesloper
