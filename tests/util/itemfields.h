/*
 * Lets tables of test cases set a string field of a tstarter by its name. A static map from field
 * name to member pointer is built once, and each call splits one "name=value" string and assigns
 * the value through the member pointer.
 */
#pragma once

#include "document/tstarter.h"

#include <QString>

#include <map>

namespace Lesloper {

// Sets a file field of an item from "name=value", the field named as in the item: "mediaFile=x.jpg".
// Tables of cases stay readable when each item is a list of such assignments.
inline void setItemField(tstarter &item, const QString &assignment)
{
    using Field = QString tstarter::*;
    // A function-local static, built on the first call and shared by later ones. It lists only
    // QString fields, so a new file field needs an entry here before tests can name it.
    static const std::map<QString, Field> fields{{QStringLiteral("statDataFile"), &tstarter::statDataFile},
                                                 {QStringLiteral("statIniFile"), &tstarter::statIniFile},
                                                 {QStringLiteral("statOnTopFile"), &tstarter::statOnTopFile},
                                                 {QStringLiteral("statLessonFile"), &tstarter::statLessonFile},
                                                 {QStringLiteral("graphDataFile"), &tstarter::graphDataFile},
                                                 {QStringLiteral("graphOnTopFile"), &tstarter::graphOnTopFile},
                                                 {QStringLiteral("graphIniFile"), &tstarter::graphIniFile},
                                                 {QStringLiteral("graphLessonFile"), &tstarter::graphLessonFile},
                                                 {QStringLiteral("associationFile"), &tstarter::associationFile},
                                                 {QStringLiteral("mediaFile"), &tstarter::mediaFile},
                                                 {QStringLiteral("extraProgram"), &tstarter::extraProgram},
                                                 {QStringLiteral("extraProgramFile"), &tstarter::extraProgramFile},
                                                 {QStringLiteral("mindMapFile"), &tstarter::mindMapFile},
                                                 {QStringLiteral("mindMapOnTopFile"), &tstarter::mindMapOnTopFile},
                                                 {QStringLiteral("lessonsFile"), &tstarter::lessonsFile},
                                                 {QStringLiteral("lessonsOnTopFile"), &tstarter::lessonsOnTopFile},
                                                 {QStringLiteral("mapFile"), &tstarter::mapFile},
                                                 {QStringLiteral("mapOnTopFile"), &tstarter::mapOnTopFile},
                                                 {QStringLiteral("linkedGuide"), &tstarter::linkedGuide}};
    // Splits at the first '=', so the value may contain more: "mediaFile=a=b.jpg" sets mediaFile
    // to "a=b.jpg". "mediaFile=" sets it empty.
    const qsizetype equals = assignment.indexOf(u'=');
    // at() throws std::out_of_range for a name missing from the map, so a misspelt field stops the
    // test instead of being ignored.
    item.*fields.at(assignment.left(equals)) = assignment.mid(equals + 1);
}

} // namespace Lesloper
