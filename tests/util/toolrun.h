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

// Runs lesloper-tool as authors and scripts do. It gets a runtime folder of its own, so that Qt's note
// about a missing one (usual in containers) never mixes with the tool's own messages.
ToolRun runTool(const QStringList &arguments);

} // namespace Lesloper
