/*
 * Runs the commandlines command. It loads the guide with the store-relative default from the
 * settings, then prints one tab-separated line for each item: its caption, its kind as a number,
 * and the command line that would start it. Captions and command lines show their control
 * characters visibly. One set of first-launch flags is shared by all the items.
 */
#include "toolcommand.h"

#include "document/guidefile.h"
#include "document/itemwalk.h"
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "launch/commandline.h"
#include "settingsoption.h"
#include "visiblecontrols.h"

namespace Lesloper {

namespace {

// Each item before its children, as one run of the program would start them one after the other.
void printCommandLines(const tstarter &root, const InstallationSettings &settings, FirstLaunchFlags &flags,
                       const QString &folder)
{
    walkItems(root, [&](const tstarter &item) {
        // walkItems visits the root as well, and the root has no line of its own.
        if (&item != &root)
            printOut(
                withVisibleControls(item.caption) + QLatin1Char('\t') + QString::number(item.kind) + QLatin1Char('\t') +
                withVisibleControls(makeCommandLine(item, settings, flags, folder).commandLine) + QLatin1Char('\n'));
        return true;
    });
}

int commandLines(const QStringList &arguments)
{
    QStringList rest = arguments;
    const std::optional<InstallationSettings> settings = settingsFromArguments(rest);
    if (!settings || rest.size() != 1)
        return usageError("commandlines");
    ErrorStreamNotifier notifier;
    const GuideLoadResult result = loadGuide(rest.first(), notifier, {settings->defaultStoreRelative});
    if (!result.ok()) {
        printError(result.error + QLatin1Char('\n'));
        return 1;
    }
    // The same flags go to each makeCommandLine call, so a first-launch state set by one item is
    // seen by the items after it.
    FirstLaunchFlags flags;
    printCommandLines(*result.guide->root, *settings, flags, result.guide->folder);
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(commandlines, "commandlines", "GUIDE [--ini FILE]", Lesloper::commandLines);
