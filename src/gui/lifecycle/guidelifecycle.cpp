/*
 * Holds the stack of open guides and, once tracking is on, one unsaved-changes baseline per level.
 * The baselines grow, shrink and reset alongside the stack. Every stack change runs in the same
 * order: aboutToChange, then the stack change, then the baselines, then the entered, left or
 * replaced signal. Each read goes through load, which first settles an interrupted folder
 * transaction. The optional m_openCheck can refuse a file by its absolute path; a refusal comes
 * back as an empty error with the third result field set.
 */
#include "lifecycle/guidelifecycle.h"

#include "document/authorsave.h"
#include "document/guidefile.h"
#include "document/settings.h"
#include "platform/foldertransaction.h"

#include <QFileInfo>

namespace Lesloper {

GuideLifecycle::GuideLifecycle(Notifier &notifier, const InstallationSettings &settings, QObject *parent)
    : QObject(parent), m_notifier(notifier), m_settings(settings)
{
}

GuideLifecycle::~GuideLifecycle() = default;

void GuideLifecycle::startNew(int commentColumnWidth, int gapColumnWidth)
{
    // The new guide takes the installation's default for relative storage.
    replaceAll(newGuide(commentColumnWidth, gapColumnWidth, m_settings.defaultStoreRelative));
}

// The open check runs before anything is read. A read error or a newer file version leaves the
// open guides as they were.
GuideFileResult GuideLifecycle::open(const QString &fileName)
{
    if (!mayOpen(fileName))
        return {QString(), false, true};
    GuideLoadResult loaded = load(fileName);
    if (!loaded.ok() || loaded.newerVersion)
        return {loaded.error, loaded.newerVersion};
    replaceAll(std::move(loaded.guide));
    return {};
}

// Without an original path there is nothing to check, so the copy is read straight away.
GuideFileResult GuideLifecycle::openRecovered(const QString &copyPath, const QString &originalPath)
{
    if (!originalPath.isEmpty() && !mayOpen(originalPath))
        return {QString(), false, true};
    GuideLoadResult loaded = loadRecovered(copyPath, originalPath);
    if (!loaded.ok() || loaded.newerVersion)
        return {loaded.error, loaded.newerVersion};
    // false: the new baseline takes no snapshot of the recovered content.
    replaceAll(std::move(loaded.guide), false);
    return {};
}

GuideFileResult GuideLifecycle::restoreCurrent(const QString &copyPath)
{
    GuideLoadResult loaded = loadRecovered(copyPath, current().filePath);
    if (!loaded.ok() || loaded.newerVersion)
        return {loaded.error, loaded.newerVersion};
    // Replaces only the current level. The guide keeps the current file path.
    replaceCurrent(std::move(loaded.guide), false);
    return {};
}

// The copy is read, then renamed to the original. An empty original leaves the name, path and
// folder empty.
GuideLoadResult GuideLifecycle::loadRecovered(const QString &copyPath, const QString &originalPath) const
{
    GuideLoadResult loaded = load(copyPath);
    if (!loaded.ok() || loaded.newerVersion)
        return loaded;
    tstartplanning &guide = *loaded.guide;
    guide.fileName = originalPath;
    guide.filePath = originalPath.isEmpty() ? QString() : QFileInfo(originalPath).absoluteFilePath();
    guide.folder = originalPath.isEmpty() ? QString() : guideFolder(guide.filePath);
    return loaded;
}

GuideFileResult GuideLifecycle::save()
{
    return save(currentLevel());
}

// On failure the function returns with the error, the baseline is unchanged and saved is not
// emitted. On success the level's baseline takes the saved state.
GuideFileResult GuideLifecycle::save(std::size_t level)
{
    tstartplanning &guide = m_guides.at(level);
    prepareForAuthorSave(guide);
    // The window shows only the current guide, so only that one takes its layout from the screen.
    if (m_captureLayout && level == currentLevel())
        m_captureLayout(guide);
    GuideFileResult result;
    if (!saveGuide(guide, m_notifier, &result.error))
        return result;
    if (m_tracking)
        m_baselines[level].remember(guide);
    Q_EMIT saved();
    return result;
}

GuideFileResult GuideLifecycle::saveAs(const QString &fileName)
{
    return saveAs(currentLevel(), fileName);
}

// The new name and path are kept even when the save fails.
GuideFileResult GuideLifecycle::saveAs(std::size_t level, const QString &fileName)
{
    tstartplanning &guide = m_guides.at(level);
    guide.fileName = fileName;
    guide.filePath = QFileInfo(fileName).absoluteFilePath();
    return save(level);
}

GuideFileResult GuideLifecycle::enter(const QString &fileName)
{
    if (!mayOpen(fileName))
        return {QString(), false, true};
    GuideLoadResult loaded = load(fileName);
    if (!loaded.ok() || loaded.newerVersion)
        return {loaded.error, loaded.newerVersion};
    Q_EMIT aboutToChange();
    m_guides.enter(std::move(loaded.guide));
    if (m_tracking) {
        // The new level's baseline is added before the guide is remembered into it.
        m_baselines.emplace_back();
        rememberCurrent();
    }
    Q_EMIT entered();
    return {};
}

GuideFileResult GuideLifecycle::reload()
{
    GuideLoadResult loaded = load(current().filePath);
    if (!loaded.ok() || loaded.newerVersion)
        return {loaded.error, loaded.newerVersion};
    // true: the freshly read file becomes the new baseline.
    replaceCurrent(std::move(loaded.guide), true);
    return {};
}

void GuideLifecycle::leave()
{
    // At the top-level guide there is nothing to leave, so no signal is emitted.
    if (!m_guides.isLinked())
        return;
    Q_EMIT aboutToChange();
    m_guides.leave();
    // The guide below keeps what it was compared with before it was left, so its changes still count.
    if (m_tracking)
        m_baselines.pop_back();
    Q_EMIT left();
}

// A second call does nothing. Every level is snapshotted as it stands now, so changes made before
// the call do not count.
void GuideLifecycle::trackUnsavedChanges()
{
    if (m_tracking)
        return;
    m_tracking = true;
    m_baselines.resize(m_guides.depth());
    for (std::size_t level = 0; level < m_guides.depth(); ++level)
        m_baselines[level].remember(m_guides.at(level));
}

bool GuideLifecycle::hasUnsavedChanges() const
{
    return hasUnsavedChanges(currentLevel());
}

// False at every level until tracking starts. The level must be below the stack depth.
bool GuideLifecycle::hasUnsavedChanges(std::size_t level) const
{
    Q_ASSERT(level < m_guides.depth());
    return m_tracking && m_baselines[level].hasUnsavedChanges(m_guides.at(level));
}

// Opening, entering and reloading all read a guide's folder first; an update killed while it moved files
// leaves it half done, so that is finished or undone before the guide is read.
GuideLoadResult GuideLifecycle::load(const QString &fileName) const
{
    if (const PendingFolderResult pending = finishPendingFolderTransaction(guideFolder(fileName)); !pending.ok())
        return {nullptr, pending.error};
    GuideLoadOptions options;
    options.defaultStoreRelative = m_settings.defaultStoreRelative;
    return loadGuide(fileName, m_notifier, options);
}

bool GuideLifecycle::mayOpen(const QString &fileName) const
{
    // Without a check, every file may be opened.
    return !m_openCheck || m_openCheck(QFileInfo(fileName).absoluteFilePath());
}

void GuideLifecycle::replaceAll(std::unique_ptr<tstartplanning> guide, bool remember)
{
    Q_EMIT aboutToChange();
    m_guides.replaceAll(std::move(guide));
    if (m_tracking) {
        // The stack now holds only one guide, so one baseline remains.
        m_baselines.assign(1, UnsavedChanges());
        if (remember)
            rememberCurrent();
    }
    Q_EMIT replaced();
}

void GuideLifecycle::replaceCurrent(std::unique_ptr<tstartplanning> guide, bool remember)
{
    Q_EMIT aboutToChange();
    m_guides.replaceCurrent(std::move(guide));
    if (m_tracking) {
        // Only the top baseline is reset; the levels below keep theirs.
        m_baselines.back() = UnsavedChanges();
        if (remember)
            rememberCurrent();
    }
    Q_EMIT replaced();
}

void GuideLifecycle::rememberCurrent()
{
    m_baselines.back().remember(current());
}

} // namespace Lesloper
