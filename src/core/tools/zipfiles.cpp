/*
 * Lists the files a guide's zip package needs. ZipFileCollector walks the guide's items depth
 * first with GuideWalk, entering each linked guide through LinkedGuides so its items follow its
 * row. Each file name an item stores becomes a ZipFileEntry with a tbestand reference. The first
 * add that fails stops the walk, and the error is returned with no files. The file also gives the
 * archive's path beside the guide and the name each file is stored under.
 */
#include "tools/zipfiles.h"

#include "document/notifier.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "tools/guidefolder.h"
#include "tools/guidewalk.h"
#include "tools/linkedguides.h"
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
    // m_linked is built with m_silent, which is declared before it and so is already constructed;
    // swapping the two fields would hand over an unconstructed notifier.
    ZipFileCollector(const tstartplanning &guide, const GuideLoadOptions &loadOptions)
        : m_guide(guide), m_folder(guide.folder), m_linked(m_silent, loadOptions)
    {
    }

    bool collect(QString *error);
    // Moves the list out; call it once, after collect succeeded.
    std::vector<ZipFileEntry> take() { return std::move(m_entries); }

private:
    bool collectItem(const tstarter &item);
    void addExistingFile(const QString &stored);
    bool addDirect(const QString &stored);
    bool addUnlisted(const QString &stored);
    bool add(const QString &key, const QString &path);
    bool isListed(const QString &key) const;

    const tstartplanning &m_guide;
    // The guide whose item is being collected: the zipped one, or a guide it links to.
    const tstartplanning *m_current = nullptr;
    GuideFolder m_folder;
    // The file check that runs first has told the linked guides' warnings.
    SilentNotifier m_silent;
    LinkedGuides m_linked;
    std::vector<ZipFileEntry> m_entries;
    QString m_error;
};

// A linked guide's files follow its own row, so the package holds what the guide needs on another computer.
bool ZipFileCollector::collect(QString *error)
{
    // The guide file comes first, keyed by its bare file name.
    bool ok = add(QFileInfo(m_guide.filePath).fileName(), m_guide.filePath);
    m_linked.enter(m_guide.filePath);
    GuideWalk(Roots::Skipped, [&](const tstarter &item, const tstartplanning &owner) -> WalkStep {
        m_current = &owner;
        // Once ok is false no more items are collected, and the step returns false with no guide
        // to enter.
        ok = ok && collectItem(item);
        if (!ok)
            return {false, nullptr};
        // Only a guide item can give a guide for the walk to descend into; every other kind gives
        // nullptr.
        return {true, item.kind == kindGuide ? m_linked.enterLinked(item, owner) : nullptr};
    }).run(m_guide);
    // The error is written only on failure and only when a target was given.
    if (!ok && error)
        *error = m_error;
    return ok;
}

bool ZipFileCollector::collectItem(const tstarter &item)
{
    // Checked fields never fail the item: a missing or skipped file is simply not listed.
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
        // The graph's ini file is taken as it is, so its absence fails the item.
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
        // && leaves mapOnTopFile out when mapFile already failed.
        ok = addUnlisted(item.mapFile) && addUnlisted(item.mapOnTopFile);
        break;
    default:
        break;
    }
    return ok;
}

// A name starting with "." is relative to somewhere the author cannot see from the guide's folder ("..");
// such files were never offered. A linked guide's names belong to its own folder: its files are listed by
// their full paths when they exist, and one that is missing is the file check's to report.
void ZipFileCollector::addExistingFile(const QString &stored)
{
    // For the zipped guide "..\data.txt" is skipped; a linked guide's name starting with "." is
    // still looked up in that guide's folder.
    const QString key = stored.trimmed();
    const bool own = m_current == &m_guide;
    if (key.isEmpty() || (own && key.startsWith(QLatin1Char('.'))) || !storedFileExists(key, m_current->folder))
        return;
    const QString path = resolveStoredName(key, m_current->folder);
    // A linked guide's files are keyed by resolved path, matching the keys addUnlisted looks for.
    add(own ? key : path, path);
}

bool ZipFileCollector::addDirect(const QString &stored)
{
    // For a linked guide the field is only checked, so it can never fail the collection.
    if (m_current != &m_guide) {
        addExistingFile(stored);
        return true;
    }
    if (stored.isEmpty())
        return true;
    const QString path = resolveStoredName(stored, m_guide.folder);
    // When resolveStoredName finds nothing, expandFileName gives the path; a file that still
    // cannot be read fails in add with m_error set.
    return add(stored, path.isEmpty() ? expandFileName(stored, m_guide.folder) : path);
}

bool ZipFileCollector::addUnlisted(const QString &stored)
{
    // The zipped guide compares stored names as written; a linked guide compares resolved paths,
    // as addExistingFile keyed them.
    const QString key = m_current == &m_guide ? stored : resolveStoredName(stored.trimmed(), m_current->folder);
    // An already listed map file counts as added and is not listed again.
    return (!key.isEmpty() && isListed(key)) || addDirect(stored);
}

bool ZipFileCollector::isListed(const QString &key) const
{
    // Case is ignored, so "Map.png" and "MAP.PNG" count as the same entry.
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [&](const ZipFileEntry &entry) { return entry.key.compare(key, Qt::CaseInsensitive) == 0; });
}

bool ZipFileCollector::add(const QString &key, const QString &path)
{
    // When fromFile fails it fills m_error and nothing is added.
    std::optional<tbestand> reference = tbestand::fromFile(path, m_guide.filePath, &m_error);
    if (!reference)
        return false;
    // realPath resolves links before the folder test, so a link in the folder to a file outside is
    // not inside.
    const bool inside = m_folder.holds(GuideFolder::realPath(path));
    m_entries.push_back({key, QFileInfo(path).absoluteFilePath(), std::move(*reference), inside});
    return true;
}

} // namespace

ZipFilesResult collectZipFiles(const tstartplanning &guide, const GuideLoadOptions &loadOptions)
{
    ZipFileCollector collector(guide, loadOptions);
    ZipFilesResult result;
    // On failure files stays empty and only error is set.
    if (collector.collect(&result.error))
        result.files = collector.take();
    return result;
}

QString zipArchivePath(const QString &guideFilePath)
{
    const QFileInfo guide(guideFilePath);
    const QString name = guide.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the file name is lowered: "Les/Guide.LSP" gives "Les/guide.zip".
    const QString zipName = (dot < 0 ? name : name.left(dot)).toLower() + QStringLiteral(".zip");
    return guide.dir().filePath(zipName);
}

QString archiveEntryName(const QString &sourcePath, const QString &guideFolder)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(sourcePath));
    QString folder = QDir::cleanPath(QDir::fromNativeSeparators(guideFolder));
    // The trailing "/" keeps "/home/a/lessen/x" from matching the folder "/home/a/les".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    if (path.startsWith(folder))
        return path.mid(folder.size());
    QString outside = path;
    // "/data/y.png" outside the folder gives "data/y.png"; a drive path such as "C:/x/y.png" has
    // no leading "/" and stays as it is.
    while (outside.startsWith(QLatin1Char('/')))
        outside.remove(0, 1);
    return outside;
}

} // namespace Lesloper
