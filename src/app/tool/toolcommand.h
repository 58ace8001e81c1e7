#pragma once

#include <QStringList>

#include <vector>

namespace Lesloper {

// A subcommand of lesloper-tool. Each lives in its own file and registers itself with
// LESLOPER_TOOL_COMMAND; run() gets the arguments after the subcommand's name and returns the exit status.
struct ToolCommand
{
    const char *name;
    const char *usage;
    int (*run)(const QStringList &arguments);
};

std::vector<ToolCommand> &toolCommands();

struct ToolCommandRegistration
{
    explicit ToolCommandRegistration(const ToolCommand &command) { toolCommands().push_back(command); }
};

// Writes text as UTF-8 to stdout or stderr.
void printOut(const QString &text);
void printError(const QString &text);
// Prints the usage line of the command and returns the exit status for a usage error.
int usageError(const char *commandName);

} // namespace Lesloper

#define LESLOPER_TOOL_COMMAND(id, name, usage, function)                                                               \
    static const Lesloper::ToolCommandRegistration registration_##id(Lesloper::ToolCommand{name, usage, function})
