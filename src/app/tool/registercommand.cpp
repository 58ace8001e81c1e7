/*
 * Implements the register subcommand. It registers the file associations for the program installed
 * beside the tool and, with --shortcut, also makes a shortcut to one guide. The paths of written
 * files go to stdout and a failure goes to stderr.
 */
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "platform/linuxplatform.h"
#include "settingsoption.h"
#include "toolcommand.h"
#include "tools/desktopintegration.h"
#include "visiblecontrols.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Lesloper {

namespace {

// The tool has no window to beep at.
class ToolPlatform final : public LinuxPlatform
{
public:
    // Does nothing, so any beep the platform code asks for is silent here.
    void beep() override {}
};

void printWritten(const DesktopFilesResult &result)
{
    // Every file written is listed, even when a later step failed.
    for (const QString &path : result.writtenFiles)
        printOut(withVisibleControls(path) + QLatin1Char('\n'));
    if (!result.succeeded())
        printError(withVisibleControls(result.failure) + QLatin1Char('\n'));
}

int registerFileTypes(const QStringList &arguments)
{
    QStringList rest = arguments;
    bool missingGuide = false;
    const std::optional<QString> shortcutGuide = takeOption(rest, "--shortcut", &missingGuide);
    const std::optional<InstallationSettings> settings = settingsFromArguments(rest);
    // Any argument left after --shortcut and the settings options is a usage error.
    if (!rest.isEmpty() || missingGuide || !settings)
        return usageError("register");
    // Guides open with the program, which is installed beside the tool.
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/lesloper");
    if (!QFileInfo(program).isFile()) {
        printError(QStringLiteral("Het programma %1 is niet gevonden.\n").arg(withVisibleControls(program)));
        return 1;
    }
    // The guide is loaded only to check that it can be read, before any file is written. A failed
    // load prints its message and exits 1.
    if (shortcutGuide) {
        ErrorStreamNotifier notifier;
        if (!loadGuideArgument(*shortcutGuide, notifier))
            return 1;
    }
    ToolPlatform platform;
    const DesktopFilesResult registration = createassociaties(*settings, program, platform);
    printWritten(registration);
    // The shortcut is made only after the associations succeed.
    if (!registration.succeeded())
        return 1;
    if (!shortcutGuide)
        return 0;
    // The shortcut gets the guide's absolute path, so a relative argument is resolved against the
    // current directory now.
    const DesktopFilesResult shortcut = platform.createShortcut(QFileInfo(*shortcutGuide).absoluteFilePath(), program);
    printWritten(shortcut);
    return shortcut.succeeded() ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(register, "register", "[--shortcut GUIDE] [--ini FILE]", Lesloper::registerFileTypes);
