/*
 * Implements the relative subcommand, which prints the result of makeRelative for BASE and TARGET
 * as one line on stdout.
 */
#include "toolcommand.h"

#include "document/relativepath.h"

namespace Lesloper {

namespace {

int relative(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usageError("relative");
    printOut(makeRelative(arguments.at(0), arguments.at(1)) + QLatin1Char('\n'));
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(relative, "relative", "BASE TARGET", Lesloper::relative);
