/*
 * Reports, for each companion program and each extra program a guide names, what its configured
 * file is and whether it can start, and ends with a line about Wine. programLines decides whether
 * each program is needed, and programLine inspects the resolved file and asks startVerdict.
 * startVerdict chooses by format: windowsVerdict weighs the parts of Wine that were found, and
 * linuxVerdict weighs the name and the execute bit. A problem or a missing file makes a line fail
 * only when the program is needed.
 */
#include "document/settings.h"
#include "launch/companionprograms.h"
#include "platform/computerprobe.h"
#include "platform/executablefile.h"
#include "readiness/guideinventory.h"
#include "readiness/readinesschecks.h"

namespace Lesloper {

namespace {

const QString installWine = QStringLiteral("Installeer Wine: sudo apt install wine.");
const QString installWine32 =
    QStringLiteral("Installeer het 32-bits deel van Wine (wine64 alleen start geen 32-bits programma's): sudo dpkg "
                   "--add-architecture i386 && sudo apt update && sudo apt install wine32:i386.");
const QString installWine64 = QStringLiteral("Installeer het 64-bits deel van Wine: sudo apt install wine64.");

// An empty problem decides canStart and, for a needed program, whether the line passes.
struct Verdict
{
    QString description; // what the file is
    QString problem;     // why it cannot start and what to do; empty when it can
};

// Stable keys for the "type" fact; the final return is reached only for a value outside the
// enumeration.
QString formatKey(ExecutableFormat format)
{
    switch (format) {
    case ExecutableFormat::Missing:
        return QStringLiteral("missing");
    case ExecutableFormat::Folder:
        return QStringLiteral("folder");
    case ExecutableFormat::WindowsPe:
        return QStringLiteral("windows");
    case ExecutableFormat::Dos:
        return QStringLiteral("dos");
    case ExecutableFormat::Elf:
        return QStringLiteral("linux");
    case ExecutableFormat::Script:
        return QStringLiteral("script");
    case ExecutableFormat::NotAProgram:
        return QStringLiteral("none");
    }
    return {};
}

Verdict windowsVerdict(const ExecutableInfo &program, const WineInstallation &wine)
{
    // bits 0, when the count is not known, leaves it out of the description and skips both bit
    // checks below.
    Verdict verdict{program.bits ? QStringLiteral("Windows-programma, %1-bits").arg(program.bits)
                                 : QStringLiteral("Windows-programma"),
                    {}};
    // When neither loader was found where distributions put them, Wine is laid out in a way this check does
    // not know; it may well start the program.
    const bool loadersKnown = wine.has32Bit || wine.has64Bit;
    // Worked case: a 32-bits program, with Wine installed and only its 64-bit loader found, fails
    // with the wine32 advice. With neither loader found, loadersKnown is false and the same
    // program is taken to start.
    if (!wine.installed())
        verdict.problem = QStringLiteral("Wine is niet geïnstalleerd. ") + installWine;
    else if (program.bits == 32 && loadersKnown && !wine.has32Bit)
        verdict.problem = QStringLiteral("Wine mist zijn 32-bits deel. ") + installWine32;
    else if (program.bits == 64 && loadersKnown && !wine.has64Bit)
        verdict.problem = QStringLiteral("Wine mist zijn 64-bits deel. ") + installWine64;
    else
        verdict.description += QStringLiteral("; start met Wine");
    return verdict;
}

// The ".exe" check comes before the execute bit, so an executable Linux file named "x.exe" still
// fails.
Verdict linuxVerdict(const ExecutableInfo &program, const QString &path)
{
    Verdict verdict{program.format == ExecutableFormat::Script ? QStringLiteral("script")
                    : program.bits ? QStringLiteral("Linux-programma, %1-bits").arg(program.bits)
                                   : QStringLiteral("Linux-programma"),
                    {}};
    // Lesloper hands every name ending in ".exe" to Wine, which cannot start a Linux program.
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        verdict.problem = QStringLiteral("Lesloper start een naam op \".exe\" met Wine, en dit is een Linux-programma. "
                                         "Geef het een naam zonder \".exe\".");
    else if (!program.executable)
        verdict.problem =
            QStringLiteral("Het mag niet worden uitgevoerd. Maak het uitvoerbaar: chmod +x \"%1\".").arg(path);
    return verdict;
}

// Missing gets no problem here: programLine treats a missing file on its own, with advice that
// depends on whether it is needed.
Verdict startVerdict(const ExecutableInfo &program, const QString &path, const WineInstallation &wine)
{
    switch (program.format) {
    case ExecutableFormat::WindowsPe:
        return windowsVerdict(program, wine);
    case ExecutableFormat::Elf:
    case ExecutableFormat::Script:
        return linuxVerdict(program, path);
    case ExecutableFormat::Dos:
        return {QStringLiteral("DOS-programma"),
                QStringLiteral("Wine start geen DOS-programma's. Gebruik een Windows-versie van het programma.")};
    case ExecutableFormat::Folder:
        return {QStringLiteral("map"), QStringLiteral("Dit is een map, geen programma. Geef het programma zelf aan.")};
    case ExecutableFormat::NotAProgram:
        return {QStringLiteral("geen programma"),
                QStringLiteral("Dit bestand is geen programma. Geef het programma zelf aan.")};
    case ExecutableFormat::Missing:
        break;
    }
    return {QStringLiteral("niet gevonden"), {}};
}

// One program: where it is configured, where that resolves, what it is and whether it can start. A program
// that no item needs may be missing without being a problem.
ReadinessLine programLine(const QString &label, const QString &stored, const QString &resolved, bool needed,
                          const QString &whenMissing, const WineInstallation &wine)
{
    const ExecutableInfo info = inspectExecutable(resolved);
    const Verdict verdict = startVerdict(info, resolved, wine);
    const bool missing = info.format == ExecutableFormat::Missing;
    ReadinessLine line;
    line.facts = {{QStringLiteral("program"), label},
                  {QStringLiteral("configured"), stored},
                  {QStringLiteral("resolved"), resolved},
                  {QStringLiteral("exists"), !missing},
                  {QStringLiteral("type"), formatKey(info.format)},
                  {QStringLiteral("bits"), info.bits},
                  {QStringLiteral("needed"), needed},
                  {QStringLiteral("canStart"), !missing && verdict.problem.isEmpty()}};
    // Shows the configured name alone when it resolves to itself or to nothing, else both, e.g.
    // "Rekenen → /opt/r/rekenen.exe".
    const QString where = resolved.isEmpty() || resolved == stored ? stored : stored + QStringLiteral(" → ") + resolved;
    if (missing) {
        // A missing program passes when no item needs it, with a note that none starts it; an
        // empty configuration shows as "(leeg)".
        line.ok = !needed;
        line.text = QStringLiteral("%1: %2 is niet gevonden. ")
                        .arg(label, stored.isEmpty() ? QStringLiteral("(leeg)") : where) +
                    (needed ? whenMissing : QStringLiteral("Geen item van de leslopers start het."));
        return line;
    }
    // A program that cannot start still passes when it is not needed; the problem is shown in the
    // text either way.
    line.ok = verdict.problem.isEmpty() || !needed;
    line.text = QStringLiteral("%1: %2 (%3)").arg(label, where, verdict.description);
    if (!verdict.problem.isEmpty())
        line.text += QStringLiteral(". ") + verdict.problem;
    return line;
}

ReadinessLine wineLine(const WineInstallation &wine)
{
    ReadinessLine line;
    line.facts = {{QStringLiteral("program"), QStringLiteral("Wine")},
                  {QStringLiteral("installed"), wine.installed()},
                  {QStringLiteral("path"), wine.program},
                  {QStringLiteral("version"), wine.version},
                  {QStringLiteral("has32Bit"), wine.has32Bit},
                  {QStringLiteral("has64Bit"), wine.has64Bit},
                  {QStringLiteral("prefix"), wine.prefix},
                  {QStringLiteral("prefixExists"), wine.prefixExists}};
    // The prefix sentence ends both texts, whether or not Wine is installed.
    const QString prefix =
        wine.prefixExists
            ? QStringLiteral("Wine-map %1").arg(wine.prefix)
            : QStringLiteral("Wine-map %1 is er nog niet (Wine maakt hem bij de eerste start)").arg(wine.prefix);
    if (!wine.installed()) {
        line.text = QStringLiteral("Wine is niet geïnstalleerd; alleen nodig voor Windows-programma's. ") + prefix +
                    QLatin1Char('.');
        return line;
    }
    QStringList parts;
    // With neither part found, the text says so rather than listing nothing.
    if (wine.has32Bit)
        parts << QStringLiteral("32-bits");
    if (wine.has64Bit)
        parts << QStringLiteral("64-bits");
    line.text =
        QStringLiteral("Wine: %1, %2 (%3). %4.")
            .arg(wine.program, wine.version.isEmpty() ? QStringLiteral("versie onbekend") : wine.version,
                 parts.isEmpty() ? QStringLiteral("delen niet gevonden") : parts.join(QStringLiteral(" en ")), prefix);
    return line;
}

} // namespace

QList<ReadinessLine> programLines(const InstallationSettings &settings, const GuideInventory &inventory, bool anyGuide,
                                  const WineInstallation &wine)
{
    QList<ReadinessLine> lines;
    for (const CompanionProgram &companion : companionPrograms()) {
        // An index into the inventory's parallel kind and place lists; -1 when no item starts this
        // kind.
        const qsizetype use = inventory.companionKinds.indexOf(companion.kind);
        // With no guide every companion counts as needed, so a missing one fails; with guides,
        // only the kinds that some item starts are needed.
        const bool needed = !anyGuide || use >= 0;
        ReadinessLine line =
            programLine(companion.name, settings.*companion.location, settings.*companion.path, needed,
                        QStringLiteral("Geef in \"Plek Basissoftware\" aan waar %1 staat.").arg(companion.name), wine);
        if (use >= 0)
            addUsedBy(line.facts, inventory.companionPlaces[use]);
        lines += line;
    }
    for (const UsedProgram &program : inventory.extraPrograms) {
        // Each extra program is needed, since an item names it; its label names the place, e.g.
        // "Extra programma van gids.lsr, item "Rekenen"".
        const QString label = QStringLiteral("Extra programma van %1").arg(placeText(program.firstPlace));
        ReadinessLine line =
            programLine(label, program.stored, program.resolved, true,
                        QStringLiteral("Installeer het, of geef in het item aan waar het staat."), wine);
        addUsedBy(line.facts, program.firstPlace);
        lines += line;
    }
    // The Wine line comes last and is added whether or not any Windows program is listed.
    lines += wineLine(wine);
    return lines;
}

} // namespace Lesloper
