/*
 * Gathers the files a guide's items name and changes their write permission. TargetCollector walks
 * every item from the root and resolves each field listed in markedFields against the guide's
 * folder. It keeps existing files by real path, each once, and sorts them into inside and outside
 * the folder. setFilesReadOnly then applies the change to a list of such paths.
 */
#include "tools/readonlyfiles.h"

#include "document/itemwalk.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "platform/writepermission.h"
#include "tools/guidefolder.h"

#include <QFileInfo>
#include <QSet>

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

class TargetCollector
{
public:
    explicit TargetCollector(const tstartplanning &guide) : m_folder(guide.folder), m_guideFolder(guide.folder) {}

    void collect(const tstarter &root)
    {
        walkItems(root, [this](const tstarter &item) {
            addItem(item);
            return true;
        });
    }

    // Moves the lists out, so the collector is spent afterwards.
    ReadOnlyTargets take() { return std::move(m_targets); }

private:
    void addItem(const tstarter &item)
    {
        for (const auto field : markedFields) {
            const QString &stored = item.*field;
            if (namesNoLocalFile(stored))
                continue;
            const QString path = resolveStoredName(stored, m_folder);
            if (path.isEmpty() || !QFileInfo(path).isFile())
                continue;
            const QString real = GuideFolder::realPath(path);
            // m_seen is keyed by real path, so two stored names for one file, in one item or in
            // many, give one entry, placed where it is first met.
            if (real.isEmpty() || m_seen.contains(real))
                continue;
            m_seen.insert(real);
            (m_guideFolder.holds(real) ? m_targets.inside : m_targets.outside) << real;
        }
    }

    QString m_folder;
    GuideFolder m_guideFolder;
    QSet<QString> m_seen;
    ReadOnlyTargets m_targets;
};

} // namespace

ReadOnlyTargets readOnlyTargets(const tstartplanning &guide)
{
    TargetCollector collector(guide);
    collector.collect(*guide.root);
    return collector.take();
}

QStringList setFilesReadOnly(const QStringList &realPaths, bool readOnly)
{
    QStringList failed;
    for (const QString &path : realPaths) {
        // The write permission is the inverse of readOnly. A failure does not stop the rest, and
        // the failures keep the input order.
        if (!setWritePermission(path, !readOnly))
            failed << path;
    }
    return failed;
}

} // namespace Lesloper
