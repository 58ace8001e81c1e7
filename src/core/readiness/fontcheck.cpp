/*
 * Checks whether each font the guides name, or three common Windows fonts when no guide is given,
 * is on this computer or is replaced by one drawn to the same widths. fontLine reads the probe's
 * match list for a family: its first entry is the substitute, and the family counts as installed
 * when it appears anywhere in the list. It counts as compatible when it is installed or when the
 * substitute shares its metric group, whose package is then the install advice.
 */
#include "platform/computerprobe.h"
#include "readiness/guideinventory.h"
#include "readiness/readinesschecks.h"

namespace Lesloper {

namespace {

// Families drawn to the same widths, so that text set in one wraps exactly as in the others, and the Debian
// package that brings a free one of them.
struct MetricGroup
{
    QStringList families;
    QString package;
};

// Built once on the first call and kept, so groupOf can hand out pointers into it that stay valid.
const QList<MetricGroup> &metricGroups()
{
    static const QList<MetricGroup> groups{
        {{QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("Liberation Sans"),
          QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L")},
         QStringLiteral("fonts-liberation")},
        {{QStringLiteral("Times New Roman"), QStringLiteral("Times"), QStringLiteral("Liberation Serif"),
          QStringLiteral("Tinos"), QStringLiteral("Nimbus Roman"), QStringLiteral("Nimbus Roman No9 L")},
         QStringLiteral("fonts-liberation")},
        {{QStringLiteral("Courier New"), QStringLiteral("Courier"), QStringLiteral("Liberation Mono"),
          QStringLiteral("Cousine"), QStringLiteral("Nimbus Mono PS"), QStringLiteral("Nimbus Mono L")},
         QStringLiteral("fonts-liberation")},
        {{QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow"),
          QStringLiteral("Nimbus Sans Narrow")},
         QStringLiteral("fonts-liberation")},
        {{QStringLiteral("Calibri"), QStringLiteral("Carlito")}, QStringLiteral("fonts-crosextra-carlito")},
        {{QStringLiteral("Cambria"), QStringLiteral("Caladea")}, QStringLiteral("fonts-crosextra-caladea")},
    };
    return groups;
}

// Case-insensitive, so "arial" finds the first group; a family in no group, such as "Comic Sans
// MS", gives nullptr.
const MetricGroup *groupOf(const QString &family)
{
    for (const MetricGroup &group : metricGroups()) {
        if (group.families.contains(family, Qt::CaseInsensitive))
            return &group;
    }
    return nullptr;
}

// Fonts guides made on Windows use most, asked after when no guide is given.
const QStringList commonFonts{QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                              QStringLiteral("Courier New")};

// Worked case: "Calibri" with match ["Carlito", "DejaVu Sans"] is not installed, but the
// substitute Carlito is in Calibri's group, so the line passes with "met dezelfde maten". Had
// "DejaVu Sans" come first, it fails and advises fonts-crosextra-carlito.
ReadinessLine fontLine(const NamedFont &font, const QStringList &match)
{
    // An empty match list gives an empty substitute, which no group contains, so the font is then
    // neither installed nor compatible.
    const QString substitute = match.value(0);
    const bool installed = match.contains(font.family, Qt::CaseInsensitive);
    const MetricGroup *group = groupOf(font.family);
    const bool compatible = installed || (group && group->families.contains(substitute, Qt::CaseInsensitive));
    ReadinessLine line{compatible,
                       {},
                       {{QStringLiteral("font"), font.family},
                        {QStringLiteral("installed"), installed},
                        {QStringLiteral("substitute"), installed ? QString() : substitute},
                        {QStringLiteral("metricCompatible"), compatible}}};
    addUsedBy(line.facts, font.firstPlace);
    if (installed) {
        line.text = QStringLiteral("%1: geïnstalleerd").arg(font.family);
        return line;
    }
    if (compatible) {
        line.text =
            QStringLiteral("%1 ontbreekt; in de plaats komt %2, met dezelfde maten").arg(font.family, substitute);
        return line;
    }
    line.text =
        substitute.isEmpty()
            ? QStringLiteral("%1 ontbreekt en er is geen enkel lettertype om het te vervangen. ").arg(font.family)
            : QStringLiteral("%1 ontbreekt; in de plaats komt %2, met andere maten: tekst loopt anders af. ")
                  .arg(font.family, substitute);
    // Only a family in a metric group has a package to advise; any other is to be installed by its
    // own name.
    if (group)
        line.text +=
            QStringLiteral("Installeer een lettertype met dezelfde maten: sudo apt install %1.").arg(group->package);
    else
        line.text += QStringLiteral("Installeer het lettertype %1 op deze computer.").arg(font.family);
    if (group)
        line.facts.insert(QStringLiteral("package"), group->package);
    return line;
}

} // namespace

QList<ReadinessLine> fontLines(const GuideInventory &inventory, bool anyGuide, ComputerProbe &probe)
{
    QList<NamedFont> fonts = inventory.fonts;
    if (!anyGuide) {
        for (const QString &family : commonFonts)
            fonts += NamedFont{family, {}};
    }
    QList<ReadinessLine> lines;
    for (const NamedFont &font : fonts) {
        // Without a match list the probe cannot answer for any font, so the whole section becomes
        // that one line and the lines already built are dropped.
        const std::optional<QStringList> match = probe.fontMatch(font.family);
        if (!match) {
            return {{false,
                     QStringLiteral("fc-match ontbreekt, dus niemand kan zeggen welke lettertypen er zijn. Installeer "
                                    "het: sudo apt install fontconfig."),
                     {{QStringLiteral("tool"), QStringLiteral("fc-match")}, {QStringLiteral("installed"), false}}}};
        }
        lines += fontLine(font, *match);
    }
    return lines;
}

} // namespace Lesloper
