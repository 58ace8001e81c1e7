/*
 * Collects the files a guide names into one folder beside it, or with Mode::List only lists them.
 * A Collector walks the guide, and its linked guides when asked, through GuideWalk. visit() checks
 * each item's file fields, copies outside files through CollectionFolder and records planned
 * relative names in m_plans. leave() applies the plans to a linked guide and saves it, and only
 * then plans the linking item to name its new place. finish() writes the plans for the top guide,
 * returning each change as a NameChange that swapNames can reverse. Guides are keyed by address,
 * so each is removed from those maps when it is left.
 */
#include "tools/collectfiles.h"

#include "document/itemwalk.h"
#include "document/notifier.h"
#include "document/relativepath.h"
#include "document/storedname.h"
#include "document/tstartplanning.h"
#include "tools/collectionfolder.h"
#include "tools/guidefolder.h"
#include "tools/guidewalk.h"
#include "tools/linkedguides.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <unordered_map>

namespace Lesloper {

namespace {

using Field = QString tstarter::*;

// The fields an item of each kind starts or shows something with, as the file check looks at them.
std::vector<Field> fileFields(const tstarter &item)
{
    switch (item.kind) {
    case kindStatistics:
        return {&tstarter::statDataFile, &tstarter::statIniFile, &tstarter::statOnTopFile, &tstarter::mindMapOnTopFile,
                &tstarter::statLessonFile};
    case kindGraphing:
        return {&tstarter::graphDataFile, &tstarter::graphOnTopFile, &tstarter::graphIniFile,
                &tstarter::graphLessonFile};
    case kindAssociation:
        return {&tstarter::associationFile};
    case kindMedia:
        return {&tstarter::mediaFile};
    case kindExtraProgram:
        return {&tstarter::extraProgram, &tstarter::extraProgramFile};
    case kindMindMap:
        return {&tstarter::mindMapFile, &tstarter::mindMapOnTopFile};
    case kindLessons:
        return {&tstarter::lessonsFile, &tstarter::lessonsOnTopFile};
    case kindMap:
        return {&tstarter::mapFile, &tstarter::mapOnTopFile};
    // Kinds without a file field contribute nothing here; a kindGuide item's linked guide is
    // handled apart in enterLinkedGuide.
    default:
        return {};
    }
}

// Names that lead somewhere only on this computer, or that the zip never offers ("..\x"), are rewritten
// even when the file already lies in the guide's folder.
bool needsNewName(const QString &stored)
{
    // A leading "/" or any ":" marks an absolute or drive name, a leading "." a name that starts
    // with "./" or "../"; e.g. "C:\les\a.pdf" and "..\a.pdf" are rewritten, "media/a.pdf" is kept.
    return stored.startsWith(QLatin1Char('/')) || stored.contains(QLatin1Char(':')) ||
           stored.startsWith(QLatin1Char('.'));
}

QString realOrAbsolute(const QString &path)
{
    const QString real = GuideFolder::realPath(path);
    // When GuideFolder::realPath gives nothing back, the absolute path still yields a location for
    // comparisons and relative names.
    return real.isEmpty() ? QFileInfo(path).absoluteFilePath() : real;
}

// List only records outside files; Collect also copies them, plans new names and saves guides.
enum class Mode { List, Collect };

// One walk over the guide and, when asked, its linked guides. Names are planned per item while the walk
// visits it and written into a guide when the walk leaves that guide, after everything it names is in
// place; every path is a real path, so the relative names hold wherever the folder goes.
class Collector
{
public:
    // m_package gets guide.folder as given, while the collection folder is placed under its real
    // path.
    Collector(const tstartplanning &guide, const CollectOptions &options, Notifier &notifier,
              const GuideLoadOptions &loadOptions, Mode mode)
        : m_options(options), m_notifier(notifier), m_mode(mode), m_packageFolder(realOrAbsolute(guide.folder)),
          m_package(guide.folder), m_folder(m_packageFolder, options.folderName), m_linked(notifier, loadOptions)
    {
    }

    void run(const tstartplanning &guide);
    // Writes the planned names into the guide itself; the names it changed go into the result.
    CollectResult finish(tstartplanning &guide);
    const QStringList &listed() const { return m_listed; }

private:
    WalkStep visit(const tstarter &item, const tstartplanning &guide);
    void collectField(const tstarter &item, Field field, const tstartplanning &guide);
    WalkStep enterLinkedGuide(const tstarter &item, const tstartplanning &guide);
    void leave(tstartplanning &linked);
    void plan(const tstarter &item, Field field, const tstartplanning &guide, const QString &target);
    std::vector<NameChange> applyPlans(tstartplanning &guide);
    QString placeFile(const QString &source);
    bool ensureFolder();
    void list(const QString &source);

    struct PendingLink
    {
        const tstarter *item = nullptr; // none: the guide stays where it is
        const tstartplanning *guide = nullptr;
    };

    const CollectOptions &m_options;
    Notifier &m_notifier;
    Mode m_mode;
    QString m_packageFolder;
    GuideFolder m_package;
    CollectionFolder m_folder;
    enum class FolderState { Untried, Ready, Failed } m_folderState = FolderState::Untried;
    LinkedGuides m_linked;
    QHash<const tstartplanning *, QString> m_locations; // where each guide of the walk will be
    QHash<const tstartplanning *, QString> m_originals; // where a linked guide was read from
    // Guides that will be written somewhere other than where they were read, so every name they
    // hold must be recomputed.
    QSet<const tstartplanning *> m_moved;
    QHash<QString, QString> m_guideLocations; // a guide's real path -> where it will be
    // The item naming a moved linked guide, planned only once that guide is saved in leave().
    QHash<const tstartplanning *, PendingLink> m_pendingLinks;
    // Planned (field, relative name) pairs per item, applied and erased when the item's guide is
    // left or finished.
    std::unordered_map<const tstarter *, std::vector<std::pair<Field, QString>>> m_plans;
    QStringList m_listed;
    // Sources already entered in the result, so a file that many items name is reported once.
    QSet<QString> m_reported;
    CollectResult m_result;
};

void Collector::run(const tstartplanning &guide)
{
    const QString location = realOrAbsolute(guide.filePath);
    // The top guide maps to its own real path, so a linked item naming it finds that location
    // instead of loading it again.
    m_locations.insert(&guide, location);
    m_guideLocations.insert(location, location);
    m_linked.enter(guide.filePath);
    // visit runs for each item with the guide that holds it, leave when the walk is done with a
    // linked guide.
    GuideWalk(
        Roots::Skipped, [this](const tstarter &item, const tstartplanning &owner) { return visit(item, owner); },
        [this](tstartplanning &linked) { leave(linked); })
        .run(guide);
    // Load errors of linked guides count among the failures too.
    m_result.failures += m_linked.loadErrors();
}

CollectResult Collector::finish(tstartplanning &guide)
{
    // Applies what was planned for the top guide's items; its file is not saved here.
    m_result.changes = applyPlans(guide);
    return std::move(m_result);
}

WalkStep Collector::visit(const tstarter &item, const tstartplanning &guide)
{
    for (const Field field : fileFields(item))
        collectField(item, field, guide);
    if (item.kind == kindGuide && m_options.linkedGuides)
        return enterLinkedGuide(item, guide);
    return {};
}

void Collector::collectField(const tstarter &item, Field field, const tstartplanning &guide)
{
    // Resolved against the folder of the guide holding the item, so a linked guide's relative
    // names resolve from where it was read.
    const QString stored = (item.*field).trimmed();
    const QString path = stored.isEmpty() ? QString() : resolveStoredName(stored, guide.folder);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return; // missing files are the file check's to report
    const QString real = GuideFolder::realPath(path);
    // A file inside the folder is not copied; it is renamed only when its guide moves, or when its
    // stored name is absolute or climbs, e.g. "C:\les\a.pdf" for a file already inside.
    if (m_package.holds(real)) {
        if (m_moved.contains(&guide) || needsNewName(stored))
            plan(item, field, guide, real);
        return;
    }
    // Listed before the mode check, so filesToCollect and collectFiles meet the same files in the
    // same order.
    list(real);
    if (m_mode == Mode::List)
        return;
    // An empty copy means copying failed; the item then keeps its old name, which still leads to
    // the existing file.
    if (const QString copy = placeFile(real); !copy.isEmpty())
        plan(item, field, guide, copy);
}

// A linked guide in the folder stays where it is; one outside is written into the collection folder as a
// copy whose names lead to its collected files.
WalkStep Collector::enterLinkedGuide(const tstarter &item, const tstartplanning &guide)
{
    const QString stored = item.linkedGuide.trimmed();
    const QString path = stored.isEmpty() ? QString() : resolveStoredName(stored, guide.folder);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    const QString real = GuideFolder::realPath(path);
    const bool rename = m_moved.contains(&guide) || needsNewName(stored);
    // A guide already entered, by a cycle or a second link, is not loaded again; the item is
    // pointed at where that guide will be only if that differs or its name needs rewriting.
    if (m_linked.hasEntered(real)) {
        const QString location = m_guideLocations.value(real);
        // An empty location, left by a failed save in leave(), keeps the item's name.
        if (!location.isEmpty() && (location != real || rename))
            plan(item, &tstarter::linkedGuide, guide, location);
        return {};
    }
    const bool inside = m_package.holds(real);
    if (!inside) {
        list(real);
        // A guide outside the folder is never written where it is.
        if (m_mode == Mode::Collect && !ensureFolder())
            return {};
    }
    std::unique_ptr<tstartplanning> linked = m_linked.enterLinked(item, guide);
    if (!linked)
        return {};
    // Inside the folder, or when only listing, the guide stays at its real path.
    QString location = real;
    if (!inside && m_mode == Mode::Collect) {
        // The copy claims a free numbered name in the collection folder; the item is planned only
        // after the save succeeds, through m_pendingLinks.
        location = m_folder.reserve(QFileInfo(real).fileName());
        m_moved.insert(linked.get());
        m_pendingLinks.insert(linked.get(), {&item, &guide});
    } else if (rename) {
        plan(item, &tstarter::linkedGuide, guide, real);
    }
    m_locations.insert(linked.get(), location);
    m_originals.insert(linked.get(), real);
    m_guideLocations.insert(real, location);
    // Ownership of the loaded guide passes to the walk with the step.
    return {true, std::move(linked)};
}

void Collector::leave(tstartplanning &linked)
{
    // Plans are applied first, so changed tells whether any name in this guide now differs.
    const bool changed = !applyPlans(linked).empty();
    const bool moved = m_moved.contains(&linked);
    const QString location = m_locations.take(&linked);
    const QString original = m_originals.take(&linked);
    const PendingLink link = m_pendingLinks.take(&linked);
    // The guide is freed after this; another guide may later get its address.
    m_moved.remove(&linked);
    // A guide neither changed nor moved is not rewritten, and in List mode none is saved.
    if (m_mode == Mode::List || (!changed && !moved))
        return;
    // A guide left in place is saved at its own real path, a moved one at its reserved name.
    linked.filePath = location;
    QString error;
    if (!saveGuide(linked, m_notifier, &error)) {
        m_result.failures << error;
        // Removing its location makes later links to this guide keep their names, since its copy
        // was never written.
        m_guideLocations.remove(original);
        return;
    }
    m_result.savedGuides << location;
    // link.item is null for a guide that stays in place; a moved guide's item is planned only now
    // that the file exists.
    if (link.item)
        plan(*link.item, &tstarter::linkedGuide, *link.guide, location);
}

void Collector::plan(const tstarter &item, Field field, const tstartplanning &guide, const QString &target)
{
    if (m_mode == Mode::List)
        return;
    // Relative to where the holding guide will be, not where it was read, so names in a copied
    // linked guide lead from the collection folder.
    m_plans[&item].emplace_back(field, makeRelative(m_locations.value(&guide), target));
}

// Writes each planned name that differs and records the old value; equal names make no change.
// Plans are erased once applied, so a second call for the same items changes nothing.
std::vector<NameChange> Collector::applyPlans(tstartplanning &guide)
{
    std::vector<NameChange> changes;
    walkItems(*guide.root, [&](tstarter &item) {
        const auto planned = m_plans.find(&item);
        if (planned == m_plans.end())
            return true;
        for (const auto &[field, name] : planned->second) {
            if (item.*field == name)
                continue;
            changes.push_back({&item, field, item.*field});
            item.*field = name;
        }
        m_plans.erase(planned);
        return true;
    });
    return changes;
}

bool Collector::ensureFolder()
{
    // The folder is prepared at most once; a failure is reported once, and every later call
    // returns false at once.
    if (m_folderState == FolderState::Untried) {
        QString error;
        m_folderState = m_folder.prepare(&error) ? FolderState::Ready : FolderState::Failed;
        if (m_folderState == FolderState::Failed)
            m_result.failures << error;
    }
    return m_folderState == FolderState::Ready;
}

QString Collector::placeFile(const QString &source)
{
    if (!ensureFolder()) {
        // Each source is reported once even when many items name it and the folder is missing.
        if (!m_reported.contains(source))
            m_result.failures << QStringLiteral("Niet gekopieerd: %1").arg(source);
        m_reported.insert(source);
        return {};
    }
    bool copied = false;
    QString error;
    const QString copy = m_folder.place(source, &copied, &error);
    // A source placed again gets its earlier copy back, but only its first placing adds a line to
    // files or failures.
    if (!m_reported.contains(source)) {
        if (copy.isEmpty())
            m_result.failures << QStringLiteral("Niet gekopieerd: %1\n%2").arg(source, error);
        else
            m_result.files.push_back({source, copy, copied});
    }
    m_reported.insert(source);
    return copy;
}

void Collector::list(const QString &source)
{
    if (!m_listed.contains(source))
        m_listed << source;
}

} // namespace

// Each change is swapped on its own, so the items it points to must still exist.
void swapNames(std::vector<NameChange> &changes)
{
    for (NameChange &change : changes)
        std::swap(change.item->*change.field, change.other);
}

QStringList CollectResult::report(const QString &guideFolder) const
{
    // Copies and saved guides are shown relative to the guide's real folder, e.g.
    // "materiaal/a.pdf".
    const QDir folder(realOrAbsolute(guideFolder));
    QStringList lines;
    for (const CollectedFile &file : files) {
        lines << (file.copied ? QStringLiteral("Gekopieerd: %1 naar %2") : QStringLiteral("Al aanwezig: %1 in %2"))
                     .arg(file.source, folder.relativeFilePath(file.copy));
    }
    for (const QString &guide : savedGuides)
        lines << QStringLiteral("Opgeslagen met de nieuwe namen: %1").arg(folder.relativeFilePath(guide));
    // One reassuring line when nothing was copied, saved or failed.
    if (lines.isEmpty() && failures.isEmpty())
        lines << QStringLiteral("Er was niets te verzamelen: alle bestanden staan al in de map van de lesloper.");
    // Failures always come after all other lines.
    return lines + failures;
}

CollectResult collectFiles(tstartplanning &guide, const CollectOptions &options, Notifier &notifier,
                           const GuideLoadOptions &loadOptions)
{
    // Collect mode copies files and saves linked guides; the top guide is left for the caller to
    // save.
    Collector collector(guide, options, notifier, loadOptions, Mode::Collect);
    collector.run(guide);
    return collector.finish(guide);
}

QStringList filesToCollect(const tstartplanning &guide, const CollectOptions &options,
                           const GuideLoadOptions &loadOptions)
{
    // List mode with a silent notifier, so loading linked guides for a listing shows no messages.
    SilentNotifier silent;
    Collector collector(guide, options, silent, loadOptions, Mode::List);
    collector.run(guide);
    return collector.listed();
}

} // namespace Lesloper
