/*
 * Entry point of the command-line tool. It looks up the subcommand named by the first argument in
 * the command table and runs it with the remaining arguments. It also holds the output and usage
 * helpers that the subcommands share.
 */
#include "toolcommand.h"

#include "platform/runtimefolder.h"

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Lesloper {

std::vector<ToolCommand> &toolCommands()
{
    // A function-local static is created on its first call, so the table exists whenever it is
    // first used.
    static std::vector<ToolCommand> commands;
    return commands;
}

void printOut(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    // Text goes out as UTF-8 through stdio, the same stream that JsonStream writes to.
    std::fwrite(bytes.constData(), 1, bytes.size(), stdout);
}

void printError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, bytes.size(), stderr);
}

int usageError(const char *commandName)
{
    // Prints the usage of the command with that name and returns 2 either way; a name that is not
    // in the table prints nothing.
    for (const ToolCommand &command : toolCommands()) {
        if (std::strcmp(command.name, commandName) == 0)
            std::fprintf(stderr, "usage: lesloper-tool %s %s\n", command.name, command.usage);
    }
    return 2;
}

} // namespace Lesloper

namespace {

int printUsage()
{
    // Sorts a copy, so the table's own order stays as it is.
    auto commands = Lesloper::toolCommands();
    std::sort(commands.begin(), commands.end(),
              [](const auto &a, const auto &b) { return std::strcmp(a.name, b.name) < 0; });
    std::fprintf(stderr, "usage: lesloper-tool COMMAND [ARGUMENTS]\n\ncommands:\n");
    for (const auto &command : commands)
        std::fprintf(stderr, "  %s %s\n", command.name, command.usage);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // Pictures are painted and decoded without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Lesloper::ensureRuntimeFolder();
    QGuiApplication app(argc, argv);
    // Drops the program name.
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty())
        return printUsage();
    const QString name = arguments.takeFirst();
    // Names match case-sensitively and the first match runs. An unknown name prints the full usage
    // and exits 2.
    for (const auto &command : Lesloper::toolCommands()) {
        if (name == QLatin1String(command.name))
            return command.run(arguments);
    }
    return printUsage();
}
