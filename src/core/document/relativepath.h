#pragma once

#include <QString>

namespace Lesloper {

class tstarter;
class tstartplanning;

// target expressed relative to the folder of the file base. Windows names (drive letters, network names,
// backslashes) give the same result on every host; a name that starts with "/" uses "/" as separator and
// compares case-sensitively, as the host's file systems do. A target on another drive comes back unchanged.
QString makeRelative(const QString &base, const QString &target);

// name relative to the guide's file when it is absolute (a drive name or a POSIX name); anything else, a
// network name included, stays as it is.
QString makeRelativeToGuide(const tstartplanning &guide, const QString &name);

// Which groups of an item's file names a conversion touches.
struct NameGroups
{
    bool files = false;         // the item's data, on-top, lesson, association, media and linked files
    bool settingsFiles = false; // statIniFile, graphIniFile
    bool program = false;       // extraProgram

    static NameGroups all() { return {true, true, true}; }
};

void convertItemNames(tstarter &item, const tstartplanning &guide, NameGroups groups);
// The item and all its descendants, depth first.
void convertTree(tstarter &item, const tstartplanning &guide, NameGroups groups);
// Every item of the guide; saving does this with all groups when the guide stores names relative.
void convertGuide(tstartplanning &guide, NameGroups groups);

} // namespace Lesloper
