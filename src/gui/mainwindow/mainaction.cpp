/*
 * Maps each MainAction enumerator to the object name its menu entry carries, through a table
 * indexed by the enumerator's value. A compile-time check stops the build whenever the table and
 * the enumeration fall out of step.
 */
#include "mainwindow/mainaction.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace Lesloper {

namespace {

// Rows follow the declaration order of MainAction, and each name spells its enumerator. An
// enumerator added without a row, or a row put in the wrong place, fails the static_assert below.
constexpr std::pair<MainAction, const char *> objectNames[] = {
    {MainAction::Nieuw1, "Nieuw1"},
    {MainAction::Open1, "Open1"},
    {MainAction::Bewaar1, "Bewaar1"},
    {MainAction::Bewaarals1, "Bewaarals1"},
    {MainAction::Hoofdmenu1, "Hoofdmenu1"},
    {MainAction::Plekprogrammas1, "Plekprogrammas1"},
    {MainAction::Zipbestandmaken1, "Zipbestandmaken1"},
    {MainAction::Updates1, "Updates1"},
    {MainAction::Snelkoppelingmaken1, "Snelkoppelingmaken1"},
    {MainAction::Overzichtmaken, "Overzichtmaken"},
    {MainAction::Exporterennaarweb1, "Exporterennaarweb1"},
    {MainAction::Kopieer1, "Kopieer1"},
    {MainAction::Aanpassenfont1, "Aanpassenfont1"},
    {MainAction::Readonly1, "Readonly1"},
    {MainAction::Readonly2, "Readonly2"},
    {MainAction::Einddatum1, "Einddatum1"},
    {MainAction::Updateadres1, "Updateadres1"},
    {MainAction::Menulesloper1, "Menulesloper1"},
    {MainAction::Tekstopdracht1, "Tekstopdracht1"},
    {MainAction::Logboek1, "Logboek1"},
    {MainAction::Printenlogboek1, "Printenlogboek1"},
    {MainAction::Relatievepaden1, "Relatievepaden1"},
    {MainAction::Bestandenverzamelen1, "Bestandenverzamelen1"},
    {MainAction::PlekBasissoftware1, "PlekBasissoftware1"},
    {MainAction::Plek1, "Plek1"},
    {MainAction::Origineleposities1, "Origineleposities1"},
    {MainAction::Test1, "Test1"},
    {MainAction::Opties1, "Opties1"},
    {MainAction::Plekbasis1, "Plekbasis1"},
    {MainAction::Test2, "Test2"},
    {MainAction::Updates2, "Updates2"},
    {MainAction::Snelkoppelingmaken2, "Snelkoppelingmaken2"},
    {MainAction::Logboek2, "Logboek2"},
    {MainAction::Help2, "Help2"},
    {MainAction::Info1, "Info1"},
    {MainAction::Computercontrole1, "Computercontrole1"},
};

// The table is looked up by position, so every entry must sit at its own enumerator's place.
constexpr bool everyEntryInItsPlace()
{
    // A missing or extra row fails here: for example, 35 rows for 36 entries returns false before
    // any position is looked at.
    if (std::size(objectNames) != std::size_t(MainAction::Count))
        return false;
    for (std::size_t place = 0; place < std::size(objectNames); ++place) {
        // Catches rows out of order: if the Nieuw1 and Open1 rows were swapped, place 0 would hold
        // Open1 with value 1, and the check would fail.
        if (std::size_t(objectNames[place].first) != place)
            return false;
    }
    return true;
}

static_assert(everyEntryInItsPlace(), "objectNames must list every MainAction once, in enumeration order");

} // namespace

QString actionObjectName(MainAction action)
{
    // The index is the enumerator's value, so action must be a real entry and never Count, which
    // has no row.
    return QLatin1String(objectNames[std::size_t(action)].second);
}

} // namespace Lesloper
