#pragma once

// Pieces the window benchmarks share: a platform that starts nothing, and timing of repeated steps.
#include "platform/platform.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace Lesloper::Bench {

class NoPlatform final : public Platform
{
public:
    bool startProgram(const ProgramStart &, const QString &, QString *) override { return false; }
    bool openWithDesktop(const QString &, const QString &, QString *) override { return false; }
    void beep() override {}
    DesktopFilesResult registerFileTypes(const QList<FileTypeRegistration> &) override { return {}; }
    DesktopFilesResult createShortcut(const QString &, const QString &) override { return {}; }
};

struct Timing
{
    double median;
    double fastest; // the machine is shared: the fastest run shows the cost without other load
};

// prepare runs untimed before each timed step; both get the run's number.
template <typename Prepare, typename Step> Timing timeRuns(int runs, Prepare prepare, Step step)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        prepare(run);
        QElapsedTimer timer;
        timer.start();
        step(run);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front()};
}

} // namespace Lesloper::Bench
