// The readiness report of the file check's benchmark guide (20,000 items, 40,000 files, five linked guides)
// beside the file check of the same guide, which the report runs too. The report also walks the guides for
// their programs, documents and fonts and asks the computer after them (the desktop's MIME defaults,
// fontconfig, Wine, the program's own registrations). Prints the median of five runs of each and their ratio
// (goal: at most 1.5).

#include "benchsupport.h"
#include "checkedguide.h"
#include "platform/computerprobe.h"
#include "readiness/readiness.h"
#include "tools/filecheck.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

using namespace Lesloper;
using namespace Lesloper::CheckedGuide;

namespace {

constexpr int runs = 5;

template <typename Work> double medianMilliseconds(Work work)
{
    return Bench::timeRuns(
               runs, [](int) {}, [&work](int) { work(); })
        .median;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QTemporaryDir root;
    Fixture fixture;
    if (!makeFixtureOrSay(root, fixture))
        return 1;
    SilentNotifier notifier;
    checkFiles(*fixture.guide, fixture.settings, notifier); // a warm cache for both
    const double check = medianMilliseconds([&] { checkFiles(*fixture.guide, fixture.settings, notifier); });
    qsizetype lines = 0;
    const double report = medianMilliseconds([&] {
        LinuxComputerProbe probe;
        const ReadinessInput input{
            {fixture.guide.get()}, {}, fixture.settings, root.filePath(QStringLiteral("guide.INI")), {}};
        const ReadinessReport result = checkReadiness(input, probe, notifier);
        lines = 0;
        for (const ReadinessSection &section : result.sections)
            lines += section.lines.size();
    });
    std::printf("file check: %d items, %zu files, %d linked guides: %.1f ms (median of %d)\n", itemCount,
                fixture.statedPaths.size(), linkedGuideCount, check, runs);
    std::printf("readiness report of the same guide: %.1f ms (median of %d, %lld lines)\n", report, runs,
                static_cast<long long>(lines));
    std::printf("ratio: %.2f (goal: at most 1.5)\n", report / check);
    return 0;
}
