#include "toolcommand.h"

#include "document/guidefile.h"
#include "document/notifier.h"
#include "document/tstartplanning.h"
#include "launch/commandline.h"
#include "settingsoption.h"

namespace Lesloper {

namespace {

class ErrorStreamNotifier final : public Notifier
{
public:
    void notify(Kind, const QString &text) override { printError(text + QLatin1Char('\n')); }
};

// Captions and file names come from the guide: a newline, tab or terminal escape in one must not print a
// line for an item that does not exist, or reach the terminal as a command.
QString withVisibleControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            out += QLatin1String("\\n");
        else if (code == u'\t')
            out += QLatin1String("\\t");
        else if (code == u'\r')
            out += QLatin1String("\\r");
        else if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            out += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// Each item before its children, as one run of the program would start them one after the other.
void printCommandLines(const tstarter &parent, const InstallationSettings &settings, FirstLaunchFlags &flags,
                       const QString &folder)
{
    for (const auto &item : parent.children) {
        printOut(withVisibleControls(item->caption) + QLatin1Char('\t') + QString::number(item->kind) +
                 QLatin1Char('\t') + withVisibleControls(makeCommandLine(*item, settings, flags, folder).commandLine) +
                 QLatin1Char('\n'));
        printCommandLines(*item, settings, flags, folder);
    }
}

int commandLines(const QStringList &arguments)
{
    QStringList rest = arguments;
    const std::optional<InstallationSettings> settings = settingsFromArguments(rest);
    if (!settings || rest.size() != 1)
        return usageError("commandlines");
    ErrorStreamNotifier notifier;
    const GuideLoadResult result = loadGuide(rest.first(), notifier, {settings->defaultStoreRelative});
    if (!result.ok()) {
        printError(result.error + QLatin1Char('\n'));
        return 1;
    }
    FirstLaunchFlags flags;
    printCommandLines(*result.guide->root, *settings, flags, result.guide->folder);
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(commandlines, "commandlines", "GUIDE [--ini FILE]", Lesloper::commandLines);
