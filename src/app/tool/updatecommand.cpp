/*
 * Runs the "update" subcommand. It loads the guide named by its single argument, runs that guide's
 * web update, and then loads the unpacked guide file again.
 */
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "platform/testpause.h"
#include "toolcommand.h"
#include "tools/webupdate.h"

namespace Lesloper {

namespace {

int update(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usageError("update");
    ErrorStreamNotifier notifier;
    const auto guide = loadGuideArgument(arguments.first(), notifier);
    if (!guide)
        return 1;
    const WebUpdateResult result = runWebUpdate(*guide, {}, pauseAtMomentNamedByEnvironment());
    if (!result.ok()) {
        printError(result.error + QLatin1Char('\n'));
        return 1;
    }
    // As the window does: the guide is read again from what was unpacked.
    if (!loadGuideArgument(guide->filePath, notifier))
        return 1;
    printOut(QStringLiteral("De nieuwe lesloper is geladen.\n"));
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(update, "update", "GUIDE", Lesloper::update);
