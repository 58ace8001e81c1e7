/*
 * Runs the adjust command. It takes the flags that choose which texts to change, plus the font and
 * the background colour, from the arguments, then loads the guide named by the one remaining
 * argument. It applies adjustGuideTexts and saves the guide even when the adjustment reports a
 * problem. It exits 0 only when the adjustment succeeded and no outside files were left, 2 on an
 * unknown colour, and 1 on a load failure, a save failure or any other problem.
 */
#include "document/tstartplanning.h"
#include "errorstreamnotifier.h"
#include "guideargument.h"
#include "outsidefiles.h"
#include "toolcommand.h"
#include "tools/textadjustment.h"

#include <QRegularExpression>

namespace Lesloper {

namespace {

// "#RRGGBB" as a stored colour (0x00BBGGRR).
std::optional<Colour> storedColour(const QString &text)
{
    // Anchored, with exactly six hex digits, so "#12345", "#1234567" or a colour without the '#'
    // gives nullopt.
    static const QRegularExpression form(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const uint rgb = text.mid(1).toUInt(nullptr, 16);
    // Swaps the red and blue bytes: "#FF8000" reads as 0xFF8000 and is stored as 0x0080FF.
    return Colour(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

int adjust(const QStringList &arguments)
{
    QStringList rest = arguments;
    AdjustSettings settings;
    // Comments and on-top files are adjusted unless turned off; linked guides are adjusted only
    // when asked for.
    settings.doComments = !takeFlag(rest, "--no-comments");
    settings.doOnTopFiles = !takeFlag(rest, "--no-ontop");
    settings.doLinkedGuides = takeFlag(rest, "--linked");
    const OutsideFiles outside = takeFlag(rest, "--outside") ? OutsideFiles::Change : OutsideFiles::Leave;
    bool missingValue = false;
    const std::optional<QString> font = takeOption(rest, "--font", &missingValue);
    const std::optional<QString> background = takeOption(rest, "--background", &missingValue);
    // Flags and options are taken out of rest first, so anything left beside the guide path, or an
    // option given without its value, is a usage error.
    if (rest.size() != 1 || missingValue)
        return usageError("adjust");
    // "None" keeps the font name that AdjustSettings starts with.
    if (font && *font != QLatin1String("None"))
        settings.fontName = *font;
    if (background) {
        const std::optional<Colour> colour = storedColour(*background);
        if (!colour) {
            printError(QStringLiteral("Onbekende kleur \"%1\": geef de kleur als #RRGGBB.\n").arg(*background));
            return 2;
        }
        settings.backColour = *colour;
    }
    ErrorStreamNotifier notifier;
    const auto guide = loadGuideArgument(rest[0], notifier);
    if (!guide)
        return 1;
    const AdjustResult result = adjustGuideTexts(*guide, settings, notifier, {}, outside);
    if (!result.ok())
        printError(result.message() + QLatin1Char('\n'));
    const bool leftOutside = reportFilesLeftOutside(result.leftOutside);
    QString error;
    // The guide is saved even when the adjustment was not ok, so whatever it changed is written.
    if (!saveGuide(*guide, notifier, &error)) {
        printError(error + QLatin1Char('\n'));
        return 1;
    }
    return result.ok() && !leftOutside ? 0 : 1;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(adjust, "adjust",
                      "GUIDE [--font NAME] [--background #RRGGBB] [--no-comments] [--no-ontop] [--linked] [--outside]",
                      Lesloper::adjust);
