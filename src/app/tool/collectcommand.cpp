/*
 * Runs the collect command. It loads the guide, gathers its files into a collection folder beside
 * it (and those of linked guides with --linked), and prints the report lines to standard output
 * and the failures to standard error. It saves the guide only when collecting made changes. It
 * returns 2 when the folder is not a single name, and 1 on a load or save failure or when
 * collecting was not ok.
 */
#include "document/authorsave.h"
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "toolcommand.h"
#include "tools/collectfiles.h"
#include "tools/collectionfolder.h"
#include "visiblecontrols.h"

namespace Lesloper {

namespace {

int collect(const QStringList &arguments)
{
    QStringList rest = arguments;
    CollectOptions options;
    options.linkedGuides = takeFlag(rest, "--linked");
    bool missingValue = false;
    if (const auto folder = takeOption(rest, "--folder", &missingValue))
        options.folderName = *folder;
    if (missingValue || rest.size() != 1)
        return usageError("collect");
    if (!isCollectionFolderName(options.folderName)) {
        // Checked before the guide is loaded, so a bad name stops the command without touching any
        // file.
        printError(QStringLiteral("De map \"%1\" moet één naam zijn, naast de lesloper.\n").arg(options.folderName));
        return 2;
    }
    ErrorStreamNotifier notifier;
    const auto guide = loadGuideArgument(rest.first(), notifier);
    if (!guide)
        return 1;
    const CollectResult result = collectFiles(*guide, options, notifier);
    const QStringList report = result.report(guide->folder);
    // The last failures.size() lines of the report are left out here; the failures themselves go
    // to standard error just below.
    for (const QString &line : report.first(report.size() - result.failures.size()))
        printOut(withVisibleControls(line) + QLatin1Char('\n'));
    for (const QString &failure : result.failures)
        printError(failure + QLatin1Char('\n'));
    // An unchanged guide is neither prepared nor saved, so its file stays as it was.
    if (!result.changes.empty()) {
        prepareForAuthorSave(*guide);
        QString error;
        if (!saveGuide(*guide, notifier, &error)) {
            printError(error + QLatin1Char('\n'));
            return 1;
        }
    }
    // A successful save still gives 1 when some files could not be collected.
    return result.ok() ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(collect, "collect", "GUIDE [--folder NAME] [--linked]", Lesloper::collect);
