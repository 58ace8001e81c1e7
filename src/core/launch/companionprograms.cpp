/*
 * Holds the fixed table of companion programs, each tying an item kind to the two settings members
 * for its location and path, the file extensions registered to it and their registry class.
 * companionForKind searches that table by kind and returns a pointer into it.
 */
#include "launch/companionprograms.h"

#include "document/tstarter.h"

#include <algorithm>

namespace Lesloper {

const QList<CompanionProgram> &companionPrograms()
{
    using S = InstallationSettings;
    // Built on the first call only and returned by reference, so pointers from companionForKind
    // stay valid for the rest of the run. The two kindNone entries are reached only by walking the
    // list, and the lessons entry registers no file types and has an empty class.
    static const QList<CompanionProgram> programs{
        {QStringLiteral("Tellix"),
         kindStatistics,
         &S::statProgram,
         &S::statProgramPath,
         {QStringLiteral(".txs"), QStringLiteral(".tre"), QStringLiteral(".txf"), QStringLiteral(".dst"),
          QStringLiteral(".sim"), QStringLiteral(".tree"), QStringLiteral(".mrk")},
         QStringLiteral("TELLIX")},
        {QStringLiteral("Plotta"),
         kindGraphing,
         &S::graphProgram,
         &S::graphProgramPath,
         {QStringLiteral(".grf"), QStringLiteral(".dvg"), QStringLiteral(".src"), QStringLiteral(".sde"),
          QStringLiteral(".2de"), QStringLiteral(".lp"), QStringLiteral(".xy"), QStringLiteral(".cmp"),
          QStringLiteral(".disc")},
         QStringLiteral("PLOTTA.EXE")},
        {QStringLiteral("Ideon"),
         kindMindMap,
         &S::mindMapProgram,
         &S::mindMapProgramPath,
         {QStringLiteral(".brm")},
         QStringLiteral("Ideon")},
        {QStringLiteral("Atlona"),
         kindMap,
         &S::mapProgram,
         &S::mapProgramPath,
         {QStringLiteral(".map")},
         QStringLiteral("ATLONA")},
        {QStringLiteral("Quizzo"), kindLessons, &S::lessonsProgram, &S::lessonsProgramPath, {}, {}},
        {QStringLiteral("Quizbouw"),
         kindNone,
         &S::lessonMakerProgram,
         &S::lessonMakerProgramPath,
         {QStringLiteral(".les")},
         QStringLiteral("Quizbouw")},
        {QStringLiteral("Tekstpen"),
         kindNone,
         &S::textEditorProgram,
         &S::textEditorProgramPath,
         {QStringLiteral(".rvf")},
         QStringLiteral("tekstpen.exe")},
    };
    return programs;
}

const CompanionProgram *companionForKind(qint32 kind)
{
    // kindNone is refused before the search because two entries carry it, and find_if would return
    // the first of them for an item that starts nothing.
    if (kind == kindNone)
        return nullptr;
    const auto &programs = companionPrograms();
    // Takes the first match in table order. Each kind other than kindNone appears once, so the
    // order decides nothing here.
    const auto it = std::find_if(programs.begin(), programs.end(),
                                 [kind](const CompanionProgram &program) { return program.kind == kind; });
    return it == programs.end() ? nullptr : &*it;
}

} // namespace Lesloper
