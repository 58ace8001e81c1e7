/*
 * Helpers shared by the subcommands, for taking options out of their argument lists and for
 * loading the guide they work on.
 */
#include "guideargument.h"

#include "platform/foldertransaction.h"
#include "toolcommand.h"

namespace Lesloper {

bool takeFlag(QStringList &arguments, const char *name)
{
    // Removes every copy of the flag: "--x a --x" gives true and leaves just "a".
    return arguments.removeAll(QLatin1String(name)) > 0;
}

std::optional<QString> takeOption(QStringList &arguments, const char *name, bool *missingValue)
{
    const qsizetype at = arguments.indexOf(QLatin1String(name));
    if (at < 0)
        return std::nullopt;
    // Only the first occurrence is taken. An option at the end of the list sets *missingValue and
    // is removed; the flag is never cleared here, so the caller must start it at false. The next
    // argument is taken as the value even when it starts with "-".
    if (at + 1 >= arguments.size()) {
        *missingValue = true;
        arguments.removeAt(at);
        return std::nullopt;
    }
    const QString value = arguments.at(at + 1);
    arguments.remove(at, 2);
    return value;
}

GuideLoadResult loadGuideAfterPendingUpdate(const QString &path, Notifier &notifier, const GuideLoadOptions &options)
{
    // A pending update that cannot be finished stops the load: the result has no guide and carries
    // the folder's error.
    if (const PendingFolderResult pending = finishPendingFolderTransaction(guideFolder(path)); !pending.ok())
        return {nullptr, pending.error};
    return loadGuide(path, notifier, options);
}

std::unique_ptr<tstartplanning> loadGuideArgument(const QString &path, Notifier &notifier,
                                                  const GuideLoadOptions &options)
{
    GuideLoadResult loaded = loadGuideAfterPendingUpdate(path, notifier, options);
    if (!loaded.ok())
        printError(loaded.error + QLatin1Char('\n'));
    return std::move(loaded.guide);
}

} // namespace Lesloper
