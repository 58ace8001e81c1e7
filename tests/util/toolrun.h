#pragma once

#include <QString>
#include <QStringList>

namespace Lesloper {

// What one run of the built lesloper-tool printed, read as UTF-8.
struct ToolRun
{
    int exitCode = -1; // also when the tool did not finish within a minute
    QString out;
    QString err;
};

// Runs lesloper-tool as scripts do, always without a runtime folder (as in containers and cron jobs):
// the tool makes its own, and a test that expects nothing on stderr also finds Qt's note about a missing
// one there.
ToolRun runTool(const QStringList &arguments);

} // namespace Lesloper
