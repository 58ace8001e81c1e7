#include "tools/zipfiles.h"

#include "document/itemwalk.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "tools/guidefolder.h"
#include "tools/storedfile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace Lesloper {

namespace {

class ZipFileCollector
{
public:
    explicit ZipFileCollector(const tstartplanning &guide) : m_guide(guide), m_folder(guide.folder) {}

    bool collect(QString *error);
    std::vector<ZipFileEntry> take() { return std::move(m_entries); }

private:
    bool collectItem(const tstarter &item);
    void addExistingFile(const QString &stored);
    bool addDirect(const QString &stored);
    bool addUnlisted(const QString &stored);
    bool add(const QString &key, const QString &path);
    bool isListed(const QString &key) const;

    const tstartplanning &m_guide;
    GuideFolder m_folder;
    std::vector<ZipFileEntry> m_entries;
    QString m_error;
};

bool ZipFileCollector::collect(QString *error)
{
    bool ok = add(QFileInfo(m_guide.filePath).fileName(), m_guide.filePath);
    walkItems(*m_guide.root, [&](const tstarter &item) {
        ok = ok && collectItem(item);
        return ok;
    });
    if (!ok && error)
        *error = m_error;
    return ok;
}

bool ZipFileCollector::collectItem(const tstarter &item)
{
    const auto tested = [this](std::initializer_list<const QString *> fields) {
        for (const QString *field : fields)
            addExistingFile(*field);
    };
    bool ok = true;
    switch (item.kind) {
    case kindStatistics:
        tested({&item.statDataFile, &item.statOnTopFile, &item.statLessonFile, &item.statIniFile});
        break;
    case kindGraphing:
        tested({&item.graphDataFile, &item.graphOnTopFile, &item.graphLessonFile});
        ok = addDirect(item.graphIniFile);
        break;
    case kindAssociation:
        tested({&item.associationFile});
        break;
    case kindMedia:
        tested({&item.mediaFile});
        break;
    case kindExtraProgram:
        tested({&item.extraProgramFile, &item.extraProgram});
        break;
    case kindGuide:
        tested({&item.linkedGuide});
        break;
    case kindMindMap:
        tested({&item.mindMapFile, &item.mindMapOnTopFile});
        break;
    case kindLessons:
        tested({&item.lessonsFile, &item.lessonsOnTopFile});
        break;
    case kindMap:
        ok = addUnlisted(item.mapFile) && addUnlisted(item.mapOnTopFile);
        break;
    default:
        break;
    }
    return ok;
}

// A name starting with "." is relative to somewhere the author cannot see from the guide's folder ("..");
// such files were never offered.
void ZipFileCollector::addExistingFile(const QString &stored)
{
    const QString key = stored.trimmed();
    if (key.isEmpty() || key.startsWith(QLatin1Char('.')) || !storedFileExists(key, m_guide.folder))
        return;
    add(key, resolveStoredName(key, m_guide.folder));
}

bool ZipFileCollector::addDirect(const QString &stored)
{
    if (stored.isEmpty())
        return true;
    const QString path = resolveStoredName(stored, m_guide.folder);
    return add(stored, path.isEmpty() ? expandFileName(stored, m_guide.folder) : path);
}

bool ZipFileCollector::addUnlisted(const QString &stored)
{
    return isListed(stored) || addDirect(stored);
}

bool ZipFileCollector::isListed(const QString &key) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const ZipFileEntry &entry) { return entry.key.compare(key, Qt::CaseInsensitive) == 0; });
}

bool ZipFileCollector::add(const QString &key, const QString &path)
{
    std::optional<tbestand> reference = tbestand::fromFile(path, m_guide.filePath, &m_error);
    if (!reference)
        return false;
    const bool inside = m_folder.holds(GuideFolder::realPath(path));
    m_entries.push_back({key, QFileInfo(path).absoluteFilePath(), std::move(*reference), inside});
    return true;
}

} // namespace

ZipFilesResult collectZipFiles(const tstartplanning &guide)
{
    ZipFileCollector collector(guide);
    ZipFilesResult result;
    if (collector.collect(&result.error))
        result.files = collector.take();
    return result;
}

QString zipArchivePath(const QString &guideFilePath)
{
    const QFileInfo guide(guideFilePath);
    const QString name = guide.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString zipName = (dot < 0 ? name : name.left(dot)).toLower() + QStringLiteral(".zip");
    return guide.dir().filePath(zipName);
}

QString archiveEntryName(const QString &sourcePath, const QString &guideFolder)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(sourcePath));
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(guideFolder));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (path.startsWith(folder))
        return path.mid(folder.size());
    QString outside = path;
    while (outside.startsWith(QLatin1Char('/')))
        outside.remove(0, 1);
    return outside;
}

} // namespace Lesloper
