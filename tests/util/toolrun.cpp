/*
 * Runs the tool as a child process with XDG_RUNTIME_DIR removed, waits up to a minute and collects
 * what it printed.
 */
#include "util/toolrun.h"

#include <QProcess>

namespace Lesloper {

ToolRun runTool(const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral(LESLOPER_TOOL), arguments);
    ToolRun run;
    // After a timeout or crash, exitCode stays -1, and the process is killed and reaped so its
    // output can still be read.
    if (tool.waitForFinished(60000) && tool.exitStatus() == QProcess::NormalExit) {
        run.exitCode = tool.exitCode();
    } else {
        tool.kill();
        tool.waitForFinished();
    }
    run.out = QString::fromUtf8(tool.readAllStandardOutput());
    run.err = QString::fromUtf8(tool.readAllStandardError());
    return run;
}

} // namespace Lesloper
