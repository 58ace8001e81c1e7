/*
 * Holds the two lists of start sections an item can choose, one for the graphing and one for the
 * statistics companion program. Each entry pairs its display text with a stored code, and
 * firstEntryWithCode finds the entry that shows a stored code. Each list is built on the first
 * call only, and the returned reference stays valid for the rest of the run. The list order is the
 * order of the combo boxes built from it; the codes do not follow that order.
 */
#include "authoring/sectionlists.h"

namespace Lesloper {

namespace {

SectionEntry entry(const char16_t *text, int code)
{
    return {QString::fromUtf16(text), code};
}

} // namespace

const QList<SectionEntry> &graphingSections()
{
    // Codes are not in list order: Web-grafieken (2007) comes before Taylor polynomen (2004).
    // Neither a code nor an index can be derived from the other.
    static const QList<SectionEntry> entries{
        entry(u"Hoofdmenu", 1000),
        entry(u"Analyse", 2000),
        entry(u"Extra opties", 3000),
        entry(u"Grafieken tekenen", 1001),
        entry(u"Lijn", 1002),
        entry(u"Groeigrafiek", 1003),
        entry(u"Toenamendiagram", 1004),
        entry(u"Formules zoeken", 1005),
        entry(u"Parabool", 1006),
        entry(u"Goniografiek", 1007),
        entry(u"Hellingen", 2001),
        entry(u"Oppervlakten", 2002),
        entry(u"Web-grafieken", 2007),
        entry(u"Taylor polynomen", 2004),
        entry(u"Functies van twee variabelen", 2003),
        entry(u"Rijen", 2014),
        entry(u"Lineair Programmeren", 2005),
        entry(u"Differentiaalvergelijkingen", 2006),
        entry(u"Stelsel differentiaalvergelijkingen", 2015),
        entry(u"Tweede orde differentiaalvergelijking", 2010),
        entry(u"Financi\u00eble rekenkunde", 2008),
        entry(u"Complexe functies", 2009),
    };
    return entries;
}

const QList<SectionEntry> &statisticsSections()
{
    // The duplicate codes (5010 twice, 9005 twice) are what the statistics program expects; the later
    // entries therefore show as the earlier ones when an item is shown again.
    static const QList<SectionEntry> entries{
        entry(u"Hoofdmenu", 0),
        entry(u"Statistiek", 1000),
        entry(u"Dataplot", 7000),
        entry(u"Kansverdelingen", 2000),
        entry(u"Binomiale verdeling", 2001),
        entry(u"Normale verdeling", 2002),
        entry(u"Diverse verdelingen", 2003),
        entry(u"Hypergeometrische verdeling", 2005),
        entry(u"Poissonverdeling", 2006),
        entry(u"Centrale Limietstelling", 2007),
        entry(u"Hypothese toetsen", 3000),
        entry(u"Test met twee alternatieven", 3008),
        entry(u"Binomiale toets", 3001),
        entry(u"z-toets", 3002),
        entry(u"Betrouwbaarheidsintervallen", 3003),
        entry(u"t-toets", 3005),
        entry(u"Poisson toets", 3006),
        entry(u"Onderscheidend vermogen", 3007),
        entry(u"Kansrekenen", 6000),
        entry(u"Regelmatig Boomdiagram", 6001),
        entry(u"Vrij Boomdiagram", 6005),
        entry(u"Bord van Galton", 6002),
        entry(u"Roosterdiagram", 6003),
        entry(u"Call and put option", 6008),
        entry(u"Markov en Leslie matrices", 6004),
        entry(u"Slim tellen(Getallen)", 6010),
        entry(u"Slim tellen(letters)", 6011),
        entry(u"Vaasmodel", 6006),
        entry(u"Frequentie-raster", 6007),
        entry(u"Tabel en boom", 6009),
        entry(u"Simulaties", 5000),
        entry(u"Toegepaste simulaties", 4000),
        entry(u"Munten", 5001),
        entry(u"Dobbelstenen", 5002),
        entry(u"Roken", 5003),
        entry(u"Reserveringen", 5004),
        entry(u"Reactiesnelheid", 5005),
        entry(u"Snackbar", 5006),
        entry(u"Metronoom", 5020),
        entry(u"Roulette", 5008),
        entry(u"Fruit-automaat", 5009),
        entry(u"Regressielijnen", 5010),
        entry(u"De computer voorspelt", 5011),
        entry(u"Banken", 5013),
        entry(u"Randomized response", 5014),
        entry(u"Random generator", 5015),
        entry(u"Steekproeven", 5016),
        entry(u"Toevalsregen", 5017),
        entry(u"Simuleren toetsen", 9000),
        entry(u"toets voor proportie(Alleen simulatie)", 9001),
        entry(u"toets voor proportie", 9011),
        entry(u"z-toets voor een steekproef(Alleen simulatie)", 9002),
        entry(u"z-toets voor een steekproef", 9012),
        entry(u"t-toets voor een steekproef(Alleen simulatie)", 9003),
        entry(u"t-toets voor een steekproef", 9013),
        entry(u"Twee onafhanklijke steekproeven(Alleen simulatie)", 9005),
        entry(u"Twee onafhanklijke steekproeven", 9015),
        entry(u"Paired sample", 9004),
        entry(u"Regressielijnen", 5010),
        entry(u"Chi-kwadraat test", 9005),
    };
    return entries;
}

// A linear scan that returns the first match, so a duplicate code always resolves to the earlier
// entry. Example: Chi-kwadraat test, at position 59, stores 9005, and when shown again that code
// finds position 55. A code in neither list, such as 1234, gives -1. The code -1 itself gives -1
// without a scan.
int firstEntryWithCode(const QList<SectionEntry> &entries, int code)
{
    if (code == -1)
        return -1;
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].code == code)
            return i;
    }
    return -1;
}

} // namespace Lesloper
