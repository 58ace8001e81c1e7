/*
 * Implements the export subcommand. It parses --format and --no-linked, loads the guide after
 * finishing any pending folder update, exports it to OUT, and reports on stderr each part that was
 * left out. The exit status is 0 for a complete export, 1 for an incomplete or failed one, 2 for
 * bad usage and 3 for an unreadable guide.
 */
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "export/webexport.h"
#include "guideargument.h"
#include "toolcommand.h"
#include "visiblecontrols.h"

namespace Lesloper {

namespace {

// 1: something is missing from the export (or nothing could be written); 3: the guide itself cannot be read.
constexpr int guideUnreadable = 3;

int exportCommand(const QStringList &arguments)
{
    QStringList rest = arguments;
    bool missingValue = false;
    const std::optional<QString> formatName = takeOption(rest, "--format", &missingValue);
    const bool withoutLinked = takeFlag(rest, "--no-linked");
    // Without --format the export is a site. An unknown format name gives an empty optional, which
    // leads to a usage error.
    const std::optional<ExportFormat> format =
        formatName ? exportFormatFromName(*formatName) : std::optional(ExportFormat::Site);
    if (missingValue || !format || rest.size() != 2)
        return usageError("export");
    ErrorStreamNotifier notifier;
    const GuideLoadResult loaded = loadGuideAfterPendingUpdate(rest[0], notifier);
    if (!loaded.ok()) {
        printError(loaded.error + QLatin1Char('\n'));
        return guideUnreadable;
    }
    const ExportResult result = exportGuide(*loaded.guide, rest[1], {*format, !withoutLinked, true}, notifier);
    for (const QString &line : result.leftOut)
        printError(withVisibleControls(line) + QLatin1Char('\n'));
    if (!result.ok())
        printError(result.error + QLatin1Char('\n'));
    // A result can be ok and still not complete; only a complete export exits 0.
    return result.complete() ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(exportCommand, "export", "GUIDE OUT [--format site|imscp|scorm12|scorm2004] [--no-linked]",
                      Lesloper::exportCommand);
