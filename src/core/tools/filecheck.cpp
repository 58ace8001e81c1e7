/*
 * Builds a Dutch report of missing files for each guide. FileCheck walks every item of a guide,
 * following linked guides through LinkedGuides, adds a line for each stored file that does not
 * exist and notes which companion programs the item kinds need. checkPrograms then adds lines for
 * those programs and clears the notes, and takeLines hands the guide's lines over and empties the
 * list. A guide already checked in the same run gives no result. Load errors gathered during the
 * whole run go to the notifier once at the end.
 */
#include "tools/filecheck.h"

#include "document/notifier.h"
#include "document/settings.h"
#include "document/tstartplanning.h"
#include "tools/guidewalk.h"
#include "tools/linkedguides.h"
#include "tools/storedfile.h"
#include "tools/webaddress.h"

#include <array>
#include <utility>

namespace Lesloper {

namespace {

// Indexes into m_used; usedProgramCount is its size, not a program.
enum UsedProgram { usedStatistics, usedGraphing, usedMindMap, usedMap, usedProgramCount };

class FileCheck
{
public:
    FileCheck(const InstallationSettings &settings, Notifier &notifier, const GuideLoadOptions &options)
        : m_settings(settings), m_linked(notifier, options)
    {
    }

    // False when the guide was checked before in this run.
    bool checkGuide(const tstartplanning &guide);
    // The lines of the programs used since the last call.
    void checkPrograms();
    QStringList takeLines() { return std::exchange(m_lines, {}); }
    const QStringList &loadErrors() const { return m_linked.loadErrors(); }

private:
    WalkStep checkItem(const tstarter &item, const tstartplanning &guide);
    void checkOwnFiles(const tstarter &item, const tstartplanning &guide);
    // The blanks between caption and path tell the report's readers which kind of field is missing.
    void reportIfMissing(const QString &path, int blanks, const tstarter &item, const tstartplanning &guide);
    void report(const QString &path, int blanks, const tstarter &item, const tstartplanning &guide);
    void checkProgram(const QString &stored, const QString &expanded, const QString &emptyLine);

    const InstallationSettings &m_settings;
    LinkedGuides m_linked;
    std::array<bool, usedProgramCount> m_used{};
    QStringList m_lines;
};

bool FileCheck::checkGuide(const tstartplanning &guide)
{
    // enter works on the file path, so a guide checked before in this run is walked no second
    // time.
    if (!m_linked.enter(guide.filePath))
        return false;
    GuideWalk(Roots::Visited, [this](const tstarter &item, const tstartplanning &owner) {
        return checkItem(item, owner);
    }).run(guide);
    return true;
}

// A linked guide's lines follow the item's own, before its children's.
WalkStep FileCheck::checkItem(const tstarter &item, const tstartplanning &guide)
{
    // Other items have their files checked and let the walk go on with the default step.
    if (item.kind != kindGuide) {
        checkOwnFiles(item, guide);
        return {};
    }
    // A guide item without a link yields {false, nullptr}, without any line.
    if (item.linkedGuide.isEmpty())
        return {false, nullptr};
    if (!storedFileExists(item.linkedGuide, guide.folder)) {
        report(item.linkedGuide, 5, item, guide);
        return {};
    }
    // The walk goes on into the guide that m_linked.enterLinked gives for this item.
    return {true, m_linked.enterLinked(item, guide)};
}

void FileCheck::checkOwnFiles(const tstarter &item, const tstartplanning &guide)
{
    // Fields checked through this lambda are skipped when empty; the direct report calls below
    // also report an empty path.
    const auto missing = [&](const QString &path, int blanks) { reportIfMissing(path, blanks, item, guide); };
    switch (item.kind) {
    case kindStatistics:
        m_used[usedStatistics] = true;
        for (const QString *path :
             {&item.statDataFile, &item.statIniFile, &item.statOnTopFile, &item.mindMapOnTopFile, &item.statLessonFile})
            missing(*path, 6);
        break;
    case kindGraphing:
        m_used[usedGraphing] = true;
        for (const QString *path :
             {&item.graphDataFile, &item.graphOnTopFile, &item.graphIniFile, &item.graphLessonFile})
            missing(*path, 6);
        break;
    case kindAssociation:
        // A web address counts as present: compared ignoring case here, but as written for media.
        if (!namesWebAddressIgnoringCase(item.associationFile) && !storedFileExists(item.associationFile, guide.folder))
            report(item.associationFile, 6, item, guide);
        break;
    case kindMedia:
        // An empty media field gives a line with the caption only, without the guide's file name.
        if (item.mediaFile.isEmpty())
            m_lines << item.caption + QStringLiteral(" Ontbrekende bestanden");
        else if (!namesWebAddressAsWritten(item.mediaFile) && !storedFileExists(item.mediaFile, guide.folder))
            report(item.mediaFile, 5, item, guide);
        break;
    case kindExtraProgram:
        // An empty program gives a line, and the program's file is still checked after it.
        if (item.extraProgram.isEmpty())
            m_lines << guide.fileName + QStringLiteral("  ") + item.caption + QStringLiteral(" Ontbrekende bestanden");
        else
            missing(item.extraProgram, 4);
        missing(item.extraProgramFile, 5);
        break;
    case kindMindMap:
        m_used[usedMindMap] = true;
        missing(item.mindMapFile, 5);
        missing(item.mindMapOnTopFile, 6);
        break;
    case kindLessons:
        missing(item.lessonsFile, 5);
        missing(item.lessonsOnTopFile, 6);
        break;
    case kindMap:
        m_used[usedMap] = true;
        missing(item.mapFile, 5);
        missing(item.mapOnTopFile, 6);
        break;
    default:
        break;
    }
}

void FileCheck::reportIfMissing(const QString &path, int blanks, const tstarter &item, const tstartplanning &guide)
{
    if (!path.isEmpty() && !storedFileExists(path, guide.folder))
        report(path, blanks, item, guide);
}

void FileCheck::report(const QString &path, int blanks, const tstarter &item, const tstartplanning &guide)
{
    // Guide "a.LSR", caption "Foto", 5 blanks and path "x.jpg" give "a.LSR  Foto     x.jpg".
    m_lines << guide.fileName + QStringLiteral("  ") + item.caption + QString(blanks, QLatin1Char(' ')) + path;
}

// Items of linked guides set the same flags during the walk, so their programs are checked
// together with the guide that led to them.
void FileCheck::checkPrograms()
{
    const InstallationSettings &s = m_settings;
    if (m_used[usedStatistics])
        checkProgram(s.statProgram, s.statProgramPath, QStringLiteral("Pad  naar tellix is onbekend"));
    if (m_used[usedGraphing])
        checkProgram(s.graphProgram, s.graphProgramPath, QStringLiteral("Pad naar Plotta ontbreekt"));
    if (m_used[usedMindMap])
        checkProgram(s.mindMapProgram, s.mindMapProgramPath, QStringLiteral("Pad naar Mindmap ontbreekt"));
    if (m_used[usedMap])
        checkProgram(s.mapProgram, s.mapProgramPath, QStringLiteral("Pad naar atlona ontbreekt"));
    // Cleared so that the next guide reports only the programs it needs itself.
    m_used = {};
}

void FileCheck::checkProgram(const QString &stored, const QString &expanded, const QString &emptyLine)
{
    // An empty expanded path gives the fixed line; otherwise the file is looked for from
    // programFolder and reported in its stored form.
    if (expanded.isEmpty())
        m_lines << emptyLine;
    else if (!storedFileExists(expanded, m_settings.programFolder))
        m_lines << QStringLiteral("Programma %1 onbekend").arg(stored);
}

} // namespace

FileCheckResult checkFiles(const tstartplanning &guide, const InstallationSettings &settings, Notifier &notifier,
                           const GuideLoadOptions &options)
{
    // One guide alone is always checked.
    return *checkFiles({&guide}, settings, notifier, options).constFirst();
}

QList<std::optional<FileCheckResult>> checkFiles(const QList<const tstartplanning *> &guides,
                                                 const InstallationSettings &settings, Notifier &notifier,
                                                 const GuideLoadOptions &options)
{
    // One FileCheck for the whole list, so a guide listed twice gets std::nullopt the second time.
    FileCheck check(settings, notifier, options);
    QList<std::optional<FileCheckResult>> results;
    for (const tstartplanning *guide : guides) {
        if (!check.checkGuide(*guide)) {
            results += std::nullopt;
            continue;
        }
        // Program lines follow the guide's own lines, in the result of the guide that needed them.
        check.checkPrograms();
        results += FileCheckResult{check.takeLines()};
    }
    // Load errors from all guides are reported once, after every result is made.
    for (const QString &error : check.loadErrors())
        notifier.notify(Notifier::Kind::Error, error);
    return results;
}

} // namespace Lesloper
