/*
 * Implements the readiness subcommand. It checks the installation settings and any number of
 * guides, including none, and prints the report on stdout as text or JSON. It exits 0 only when
 * the report is ready.
 */
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "platform/computerprobe.h"
#include "readiness/readiness.h"
#include "settingsoption.h"
#include "toolcommand.h"
#include "visiblecontrols.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Lesloper {

namespace {

int readiness(const QStringList &arguments)
{
    QStringList rest = arguments;
    const bool json = takeFlag(rest, "--json");
    ReadinessInput input;
    const std::optional<InstallationSettings> settings = settingsFromArguments(rest, &input.settingsFile);
    // The arguments that settingsFromArguments leaves are guide paths. Any leftover that starts
    // with '-' is an unknown option and a usage error, not a path.
    if (!settings || std::any_of(rest.cbegin(), rest.cend(), [](const QString &a) { return a.startsWith(u'-'); }))
        return usageError("readiness");
    input.settings = *settings;
    input.loadOptions = {settings->defaultStoreRelative};
    ErrorStreamNotifier notifier;
    std::vector<std::unique_ptr<tstartplanning>> guides;
    // An unreadable guide does not stop the check; its error goes into the report instead.
    for (const QString &path : rest) {
        GuideLoadResult loaded = loadGuideAfterPendingUpdate(path, notifier, input.loadOptions);
        if (!loaded.ok()) {
            input.unreadableGuides += loaded.error;
            continue;
        }
        input.guides += loaded.guide.get();
        // guides owns each loaded guide, so the raw pointers in input.guides stay valid through
        // checkReadiness.
        guides.push_back(std::move(loaded.guide));
    }
    LinuxComputerProbe probe;
    const ReadinessReport report = checkReadiness(input, probe, notifier);
    if (json) {
        printOut(QString::fromUtf8(readinessJson(report)));
    } else {
        QStringList lines = readinessText(report).split(u'\n');
        lines.removeLast(); // the text ends with a line break
        for (const QString &line : lines)
            printOut(withVisibleControls(line) + u'\n');
    }
    return report.isReady() ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(readiness, "readiness", "[GUIDE ...] [--ini FILE] [--json]", Lesloper::readiness);
