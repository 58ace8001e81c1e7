#pragma once

#include <QString>

namespace Lesloper {

// Every entry of the main window's menu bar, menus included, by the object name it carries. Commands that
// other parts of the program provide are found by these names, so a misspelt name fails to compile.
enum class MainAction {
    // "Bestand"
    Nieuw1,
    Open1,
    Bewaar1,
    Bewaarals1,
    Hoofdmenu1,
    // the author's "Opties" and its entries
    Plekprogrammas1,
    Zipbestandmaken1,
    Updates1,
    Snelkoppelingmaken1,
    Overzichtmaken,
    Exporterennaarweb1,
    Kopieer1,
    Aanpassenfont1,
    Readonly1,
    Readonly2,
    Einddatum1,
    Updateadres1,
    Menulesloper1,
    Tekstopdracht1,
    Logboek1,
    Printenlogboek1,
    // "Paden"
    Relatievepaden1,
    Bestandenverzamelen1,
    PlekBasissoftware1,
    // "Vormgeving"
    Plek1,
    Origineleposities1,
    // "Controle"
    Test1,
    // the student's "Opties" and its entries
    Opties1,
    Plekbasis1,
    Test2,
    Updates2,
    Snelkoppelingmaken2,
    Logboek2,
    // "Help"
    Help2,
    Info1,
    Computercontrole1,
    Count // not an entry: the number of entries
};

QString actionObjectName(MainAction action);

} // namespace Lesloper
