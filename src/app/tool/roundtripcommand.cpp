/*
 * Implements the roundtrip subcommand. It loads guide IN, printing its warnings on stderr, points
 * the guide at OUT and saves it there. It exits 1 when either the load or the save fails.
 */
#include "toolcommand.h"

#include "document/guidefile.h"
#include "document/notifier.h"

#include <QFileInfo>

namespace Lesloper {

namespace {

// Warnings go to stderr; the command still succeeds when a guide was delivered and written.
class PrintingNotifier final : public Notifier
{
public:
    void notify(Kind, const QString &text) override { printError(text + QLatin1Char('\n')); }
};

int roundtrip(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usageError("roundtrip");
    PrintingNotifier notifier;
    // Calls loadGuide rather than loadGuideAfterPendingUpdate.
    const GuideLoadResult result = loadGuide(arguments.at(0), notifier);
    if (!result.ok()) {
        printError(result.error + QLatin1Char('\n'));
        return 1;
    }
    // The name keeps the argument as given, while the path is made absolute against the current
    // directory.
    result.guide->fileName = arguments.at(1);
    result.guide->filePath = QFileInfo(arguments.at(1)).absoluteFilePath();
    QString error;
    if (!saveGuide(*result.guide, notifier, &error)) {
        printError(error + QLatin1Char('\n'));
        return 1;
    }
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(roundtrip, "roundtrip", "IN OUT", Lesloper::roundtrip);
