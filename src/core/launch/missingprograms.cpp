/*
 * Finds the statistics and graphing programs on disk when a newly opened guide needs them and the
 * settings point to no file. programNeeds walks the guide's item tree once. locateMissingPrograms
 * then asks a ProgramFinder, which diskProgramFinder builds over the fixed drives and
 * rememberingMisses can wrap. Each hit is stored and written out at once.
 */
#include "launch/missingprograms.h"

#include "document/settings.h"
#include "document/tstarter.h"
#include "document/tstartplanning.h"
#include "platform/drives.h"

#include <QFileInfo>
#include <QSet>

#include <memory>

#include <vector>

namespace Lesloper {

namespace {

struct ProgramNeeds
{
    bool statistics = false;
    bool graphing = false;
    bool graphSectionAbove2000 = false;
};

ProgramNeeds programNeeds(const tstartplanning &guide)
{
    ProgramNeeds needs;
    if (!guide.root)
        return needs;
    // Walks the tree depth-first with an explicit stack instead of recursion. The visiting order
    // does not matter because the flags are only ORed.
    std::vector<const tstarter *> pending{guide.root.get()};
    while (!pending.empty()) {
        const tstarter *item = pending.back();
        pending.pop_back();
        needs.statistics |= item->kind == kindStatistics;
        needs.graphing |= item->kind == kindGraphing;
        // Example: a graphing item with section 2500 sets both graphing and graphSectionAbove2000,
        // while a section of exactly 2000 sets only graphing.
        needs.graphSectionAbove2000 |= item->kind == kindGraphing && item->graphSection > 2000;
        for (const auto &child : item->children)
            pending.push_back(child.get());
    }
    return needs;
}

} // namespace

ProgramFinder diskProgramFinder(const SearchProgress &progress)
{
    // progress is captured by value, so the finder does not depend on the caller's argument after
    // it returns.
    return [progress](const QString &name) {
        return findProgramOnDisk(name, programSearchMinimum, fixedDrives(), progress);
    };
}

ProgramFinder rememberingMisses(ProgramFinder find)
{
    // A shared pointer lets every copy of the returned function share one set of misses. Hits are
    // not cached, so a found name is searched for again on each call.
    auto misses = std::make_shared<QSet<QString>>();
    return [find = std::move(find), misses](const QString &name) {
        if (misses->contains(name))
            return QString();
        QString hit = find(name);
        if (hit.isEmpty())
            misses->insert(name);
        return hit;
    };
}

void locateMissingPrograms(const tstartplanning &guide, InstallationSettings &settings, const QString &iniPath,
                           Notifier &notifier, const ProgramFinder &find)
{
    const ProgramNeeds needs = programNeeds(guide);
    // An empty hit changes nothing. A hit goes into the location member, not the path member
    // tested below, and writes the settings file right away, so two hits mean two writes.
    const auto adopt = [&](QString InstallationSettings::*location, const QString &hit) {
        if (hit.isEmpty())
            return;
        settings.*location = hit;
        writeSettingsAndUpdatePaths(settings, iniPath, notifier);
    };
    if (needs.statistics && !QFileInfo(settings.statProgramPath).isFile())
        adopt(&InstallationSettings::statProgram, find(QStringLiteral("TELLIX.EXE")));
    // Presence is judged by QFileInfo::isFile on the path member, so a folder or a missing file at
    // that path starts a search.
    if (needs.graphing && !QFileInfo(settings.graphProgramPath).isFile()) {
        QString hit = find(QStringLiteral("PLOTTA.EXE"));
        // Sections above 2000 exist only in the newer program, which the old name cannot be.
        if (hit.isEmpty() && !needs.graphSectionAbove2000)
            hit = find(QStringLiteral("PL"));
        adopt(&InstallationSettings::graphProgram, hit);
    }
}

} // namespace Lesloper
