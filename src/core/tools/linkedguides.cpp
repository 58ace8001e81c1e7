/*
 * Keeps the set of guide files entered during one command, keyed by their resolved path, and loads
 * linked guides through it. enterLinked resolves an item's stored name, records the file with
 * enter before loading it, and collects load failures instead of stopping the command.
 */
#include "tools/linkedguides.h"

#include "document/storedname.h"
#include "document/tstarter.h"

#include <QFileInfo>

namespace Lesloper {

namespace {

// The canonical path when the file exists, otherwise the absolute path, so a file that does not
// exist still gets a stable key.
QString identity(const QString &filePath)
{
    const QFileInfo info(filePath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace

LinkedGuides::LinkedGuides(Notifier &notifier, GuideLoadOptions options) : m_notifier(notifier), m_options(options) {}

bool LinkedGuides::enter(const QString &filePath)
{
    if (filePath.isEmpty())
        return true; // a guide never saved has no file another guide could link to
    const QString key = identity(filePath);
    if (m_entered.contains(key))
        return false;
    m_entered.insert(key);
    return true;
}

bool LinkedGuides::hasEntered(const QString &filePath) const
{
    return !filePath.isEmpty() && m_entered.contains(identity(filePath));
}

std::unique_ptr<tstartplanning> LinkedGuides::enterLinked(const tstarter &item, const tstartplanning &from)
{
    const QString path = resolveStoredName(item.linkedGuide, from.folder);
    // The file is recorded before loading, so a file that fails to load is not tried again in this
    // command.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !enter(path))
        return nullptr;
    GuideLoadResult loaded = loadGuide(path, m_notifier, m_options);
    if (!loaded.ok()) {
        m_loadErrors << loaded.error;
        return nullptr;
    }
    loaded.guide->fileName = item.linkedGuide;
    return std::move(loaded.guide);
}

} // namespace Lesloper
