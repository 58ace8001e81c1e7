#include "document/guidefile.h"
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "settingsoption.h"
#include "toolcommand.h"
#include "tools/filecheck.h"
#include "visiblecontrols.h"

namespace Lesloper {

namespace {

// Exit status 1 tells a script that something is missing; 3 keeps a guide that cannot be read apart from
// that and from a usage error (2).
constexpr int guideUnreadable = 3;

int check(const QStringList &arguments)
{
    QStringList rest = arguments;
    const std::optional<InstallationSettings> settings = settingsFromArguments(rest);
    if (!settings || rest.size() != 1)
        return usageError("check");
    ErrorStreamNotifier notifier;
    const GuideLoadOptions options{settings->defaultStoreRelative};
    const GuideLoadResult loaded = loadGuideAfterPendingUpdate(rest.first(), notifier, options);
    if (!loaded.ok()) {
        printError(loaded.error + QLatin1Char('\n'));
        return guideUnreadable;
    }
    const FileCheckResult result = checkFiles(*loaded.guide, *settings, notifier, options);
    for (const QString &line : result.lines)
        printOut(withVisibleControls(line) + QLatin1Char('\n'));
    return result.errorsFound() ? 1 : 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(check, "check", "GUIDE [--ini FILE]", Lesloper::check);
