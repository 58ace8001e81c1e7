#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "toolcommand.h"
#include "tools/readonlyfiles.h"

namespace Lesloper {

namespace {

int readOnly(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool set = takeFlag(rest, "--set");
    const bool clear = takeFlag(rest, "--clear");
    if (rest.size() != 1 || set == clear)
        return usageError("readonly");
    ErrorStreamNotifier notifier;
    const auto guide = loadGuideArgument(rest[0], notifier);
    if (!guide)
        return 1;
    const QStringList unchanged = setFilesReadOnly(*guide, set);
    for (const QString &path : unchanged)
        printError(QStringLiteral("De rechten van %1 konden niet worden veranderd.\n").arg(path));
    return unchanged.isEmpty() ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(readonly, "readonly", "GUIDE --set|--clear", Lesloper::readOnly);
