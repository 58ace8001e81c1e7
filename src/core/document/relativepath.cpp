/*
 * Turns absolute file names into names relative to a guide's file. makeRelative removes the drive
 * part from both names and splits their folders into segments. It counts the leading segments they
 * share under the base's case rule, climbs out of the rest of the base folder with "..", and
 * descends into the rest of the target folder. makeRelativeToGuide applies this only to names with
 * a colon or a leading slash. convertGuide walks the item tree and converts a fixed table of
 * member fields in every item except the root.
 */
#include "document/relativepath.h"

#include "document/itemwalk.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace Lesloper {

namespace {

// Windows names keep Windows rules wherever the program runs; POSIX names follow the host, whose file
// systems tell "Data" from "data".
struct PathStyle
{
    QChar separator;
    Qt::CaseSensitivity caseSensitivity;
};

// The style comes from the base alone: a base starting with "/" makes both names follow POSIX
// rules, and any other base makes both follow Windows rules.
PathStyle styleOf(const QString &base)
{
    if (base.startsWith(QLatin1Char('/')))
        return {QLatin1Char('/'), Qt::CaseSensitive};
    return {QLatin1Char('\\'), Qt::CaseInsensitive};
}

// "C:", "\\server\share", or empty for a name without either.
QString drivePart(const QString &path)
{
    if (path.size() >= 2 && path[1] == QLatin1Char(':'))
        return path.left(2);
    if (!path.startsWith(QLatin1String("\\\\")))
        return {};
    const qsizetype serverEnd = path.indexOf(QLatin1Char('\\'), 2);
    // "\\server" with no share after it counts whole as its drive part, and "\\srv\share\a.txt"
    // gives "\\srv\share".
    if (serverEnd < 0)
        return path;
    const qsizetype shareEnd = path.indexOf(QLatin1Char('\\'), serverEnd + 1);
    return shareEnd < 0 ? path : path.left(shareEnd);
}

// Position just after the last separator (or the drive's colon): the folder part ends there.
qsizetype nameStart(const QString &path, QChar separator)
{
    const qsizetype lastSeparator = path.lastIndexOf(separator);
    // For "C:a.txt", which has no backslash, the name starts after the colon, at position 2.
    const qsizetype colon = separator == QLatin1Char('\\') ? path.lastIndexOf(QLatin1Char(':')) : -1;
    return std::max(lastSeparator, colon) + 1;
}

bool sameRoot(const QString &base, const QString &target, PathStyle style)
{
    if (style.separator == QLatin1Char('/'))
        return target.startsWith(QLatin1Char('/'));
    // Two names without a drive part both give an empty string, so they count as sharing a root.
    return drivePart(base).compare(drivePart(target), Qt::CaseInsensitive) == 0;
}

} // namespace

QString makeRelative(const QString &base, const QString &target)
{
    const PathStyle style = styleOf(base);
    if (!sameRoot(base, target, style))
        return target;
    const qsizetype baseDrive = drivePart(base).size();
    const qsizetype targetDrive = drivePart(target).size();
    const qsizetype targetNameStart = nameStart(target, style.separator);
    // Base "C:\a\b\g.gid" gives the folder "\a\b\", which splits into "", "a", "b" and a final
    // empty segment.
    const QString baseFolder = base.left(nameStart(base, style.separator)).mid(baseDrive);
    const QString targetFolder = target.left(targetNameStart).mid(targetDrive);
    const QStringList baseSegments = baseFolder.split(style.separator);
    const QStringList targetSegments = targetFolder.split(style.separator);

    qsizetype common = 0;
    qsizetype commonLength = 0; // characters of the target folder the common segments take
    while (common < baseSegments.size() && common < targetSegments.size() &&
           baseSegments[common].compare(targetSegments[common], style.caseSensitivity) == 0) {
        // The + 1 counts the separator after each segment. For target "C:\a\c\f.txt" against the
        // base above, the segments "" and "a" match, so commonLength becomes 3.
        commonLength += targetSegments[common].size() + 1;
        ++common;
    }
    QString result;
    const QString up = QLatin1String("..") + style.separator;
    // The count starts at common + 1 because the last base segment follows the trailing separator
    // and names no folder. In the example one "..\" is added, and the result is "..\c\f.txt".
    for (qsizetype i = common + 1; i < baseSegments.size(); ++i)
        result += up;
    // The whole rest of the target's folder, so that a doubled separator cannot drop the folders after it.
    if (common < targetSegments.size())
        result += targetFolder.mid(commonLength);
    return result + target.mid(targetNameStart);
}

QString makeRelativeToGuide(const tstartplanning &guide, const QString &name)
{
    // A guide that has no file yet has nothing to be relative to.
    if (guide.filePath.isEmpty())
        return name;
    // A network name such as "\\srv\x" has no colon and no leading slash, so it stays unchanged.
    if (name.contains(QLatin1Char(':')) || name.startsWith(QLatin1Char('/')))
        return makeRelative(guide.filePath, name);
    return name;
}

namespace {

using NameField = QString tstarter::*;

// The fields converted when NameGroups::files is set; settingsFileFields belongs to settingsFiles.
constexpr std::array fileFields{
    &tstarter::statDataFile,   &tstarter::graphDataFile,    &tstarter::graphOnTopFile,   &tstarter::graphLessonFile,
    &tstarter::statLessonFile, &tstarter::statOnTopFile,    &tstarter::extraProgramFile, &tstarter::associationFile,
    &tstarter::mediaFile,      &tstarter::linkedGuide,      &tstarter::mindMapFile,      &tstarter::mindMapOnTopFile,
    &tstarter::lessonsFile,    &tstarter::lessonsOnTopFile, &tstarter::mapFile,          &tstarter::mapOnTopFile,
};
constexpr std::array settingsFileFields{&tstarter::statIniFile, &tstarter::graphIniFile};

template <std::size_t N>
void convertFields(tstarter &item, const tstartplanning &guide, const std::array<NameField, N> &fields)
{
    for (NameField field : fields)
        item.*field = makeRelativeToGuide(guide, item.*field);
}

} // namespace

void convertItemNames(tstarter &item, const tstartplanning &guide, NameGroups groups)
{
    if (groups.files)
        convertFields(item, guide, fileFields);
    if (groups.settingsFiles)
        convertFields(item, guide, settingsFileFields);
    if (groups.program)
        item.extraProgram = makeRelativeToGuide(guide, item.extraProgram);
}

void convertGuide(tstartplanning &guide, NameGroups groups)
{
    if (!guide.root)
        return;
    walkItems(*guide.root, [&](tstarter &item) {
        // The root item's names are never converted; its children are still visited.
        if (&item != guide.root.get())
            convertItemNames(item, guide, groups);
        return true;
    });
}

} // namespace Lesloper
