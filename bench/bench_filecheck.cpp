// The file check of a guide of 20,000 items referring to 40,000 files, five of the items leading to linked
// guides that hold a share of the items, beside a plain loop that stats the same 40,000 paths. Every file
// exists, as in a guide ready to hand out, and the cache is warm. Prints the best of five runs of each and
// their ratio (goal: at most 2).

#include "checkedguide.h"
#include "tools/filecheck.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <sys/stat.h>

using namespace Lesloper;
using namespace Lesloper::CheckedGuide;

namespace {

constexpr int runs = 5;

template <typename Work> double bestMilliseconds(Work work)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    Fixture fixture;
    if (!makeFixtureOrSay(root, fixture))
        return 1;
    SilentNotifier notifier;
    qsizetype lines = 0;
    const double check =
        bestMilliseconds([&] { lines = checkFiles(*fixture.guide, fixture.settings, notifier).lines.size(); });
    int found = 0;
    const double stats = bestMilliseconds([&] {
        found = 0;
        struct stat info;
        for (const std::string &path : fixture.statedPaths)
            found += stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    });
    std::printf("file check: %d items, %zu files, %d linked guides: %.1f ms (%lld report lines)\n", itemCount,
                fixture.statedPaths.size(), linkedGuideCount, check, static_cast<long long>(lines));
    std::printf("stat loop over the same paths: %.1f ms (%d found)\n", stats, found);
    std::printf("ratio: %.2f (goal: at most 2)\n", check / stats);
    return 0;
}
