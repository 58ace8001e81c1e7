/*
 * Implements the overview subcommand, which writes a guide's overview to OUT in the format that
 * OUT's extension names.
 */
#include "document/tstartplanning.h"
#include "documentoutput.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "toolcommand.h"
#include "tools/overview.h"

#include <QTextDocument>

namespace Lesloper {

namespace {

int overview(const QStringList &arguments)
{
    QStringList rest = arguments;
    OverviewOptions options;
    // Comments and on-top texts are included unless they are switched off; kind lines and linked
    // guides are included only when asked for.
    options.comments = !takeFlag(rest, "--no-comments");
    options.kindLines = takeFlag(rest, "--kind-lines");
    options.onTopTexts = !takeFlag(rest, "--no-ontop");
    options.linkedGuides = takeFlag(rest, "--linked");
    if (rest.size() != 2)
        return usageError("overview");
    const QString &output = rest[1];
    // The extension is tested on an empty document before the guide is loaded, so an unknown
    // format exits 2 without reading the guide.
    if (!documentInFormatOf(QTextDocument(), output)) {
        printError(unknownOutputFormatMessage(output));
        return 2;
    }
    ErrorStreamNotifier notifier;
    const auto guide = loadGuideArgument(rest[0], notifier);
    if (!guide)
        return 1;
    QTextDocument document;
    if (!writeOverview(*guide, options, document, notifier))
        return 1;
    // The optional holds a value here because the same extension was accepted above.
    return writeOutput(output, *documentInFormatOf(document, output)) ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(overview, "overview", "GUIDE OUT [--no-comments] [--kind-lines] [--no-ontop] [--linked]",
                      Lesloper::overview);
