/*
 * Implements the readonly subcommand. It sets or clears the read-only state of the files a guide
 * refers to, and touches files outside the guide's folder only with --outside.
 */
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "outsidefiles.h"
#include "toolcommand.h"
#include "tools/readonlyfiles.h"
#include "visiblecontrols.h"

namespace Lesloper {

namespace {

int readOnly(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool set = takeFlag(rest, "--set");
    const bool clear = takeFlag(rest, "--clear");
    const bool outside = takeFlag(rest, "--outside");
    // Exactly one of --set and --clear must be given; both or neither is a usage error.
    if (rest.size() != 1 || set == clear)
        return usageError("readonly");
    ErrorStreamNotifier notifier;
    const auto guide = loadGuideArgument(rest[0], notifier);
    if (!guide)
        return 1;
    const ReadOnlyTargets targets = readOnlyTargets(*guide);
    // The returned list holds the paths whose permissions could not be changed.
    const QStringList unchanged = setFilesReadOnly(targets.inside + (outside ? targets.outside : QStringList()), set);
    for (const QString &path : unchanged)
        printError(QStringLiteral("De rechten van %1 konden niet worden veranderd.\n").arg(withVisibleControls(path)));
    // With --outside nothing is reported here. Without it, any outside file makes the exit status
    // 1 even when every inside file changed.
    const bool leftOutside = !outside && reportFilesLeftOutside(targets.outside);
    return unchanged.isEmpty() && !leftOutside ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(readonly, "readonly", "GUIDE --set|--clear [--outside]", Lesloper::readOnly);
