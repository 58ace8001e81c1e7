/*
 * Implements the settings subcommand. It reads the installation settings, from the --ini file when
 * one is given, and prints each setting as a name=value line on stdout.
 */
#include "toolcommand.h"

#include "settingsoption.h"

namespace Lesloper {

namespace {

int settings(const QStringList &arguments)
{
    QStringList rest = arguments;
    const std::optional<InstallationSettings> settings = settingsFromArguments(rest);
    // Any argument beyond what settingsFromArguments takes is a usage error.
    if (!settings || !rest.isEmpty())
        return usageError("settings");
    // Booleans print as the words true or false.
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    // The list fixes the output order: seven program names, then the two flags, then seven program
    // paths. For example, one line reads showMainMenu=true or showMainMenu=false.
    const QList<std::pair<const char *, QString>> lines{
        {"statProgram", settings->statProgram},
        {"graphProgram", settings->graphProgram},
        {"textEditorProgram", settings->textEditorProgram},
        {"lessonMakerProgram", settings->lessonMakerProgram},
        {"mindMapProgram", settings->mindMapProgram},
        {"mapProgram", settings->mapProgram},
        {"lessonsProgram", settings->lessonsProgram},
        {"showMainMenu", flag(settings->showMainMenu)},
        {"defaultStoreRelative", flag(settings->defaultStoreRelative)},
        {"statProgramPath", settings->statProgramPath},
        {"graphProgramPath", settings->graphProgramPath},
        {"textEditorProgramPath", settings->textEditorProgramPath},
        {"lessonMakerProgramPath", settings->lessonMakerProgramPath},
        {"mindMapProgramPath", settings->mindMapProgramPath},
        {"mapProgramPath", settings->mapProgramPath},
        {"lessonsProgramPath", settings->lessonsProgramPath},
    };
    for (const auto &[name, value] : lines)
        printOut(QLatin1String(name) + QLatin1Char('=') + value + QLatin1Char('\n'));
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(settings, "settings", "[--ini FILE]", Lesloper::settings);
