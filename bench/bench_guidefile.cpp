// Loads and saves a large guide and compares both with moving the same bytes without parsing: a guide of
// 20,000 items five levels deep, each with a 2 KiB comment and ten file names, and four full-HD bitmaps.
// Goals: load at most 1.3x the plain read, save at most 1.2x the plain atomic write, peak memory while loading
// at most the file size plus 40 MiB, and at most the file size plus 80 MiB in all, also for `lesloper-tool dump`
// of the same file (run as its own process).
#include "benchsupport.h"
#include "document/atomicsave.h"
#include "document/guidefile.h"
#include "document/notifier.h"
#include "largeguide.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace Lesloper;

namespace {

constexpr int runs = 5;

struct Timing
{
    double wallMs = 1e300;
    double cpuMs = 1e300; // this thread's processor time, user and system: steadier on a busy machine
};

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The best of several runs: the page cache is warm for every variant alike. prepare runs before each
// timed run, outside the timing (to drop what the previous run left).
Timing bestOf(
    const std::function<void()> &run, const std::function<void()> &prepare = [] {})
{
    Timing best;
    for (int i = 0; i < runs; ++i) {
        prepare();
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        run();
        best.wallMs = std::min(best.wallMs, timer.nsecsElapsed() / 1e6);
        best.cpuMs = std::min(best.cpuMs, threadCpuMs() - cpuStart);
    }
    return best;
}

void printComparison(const char *what, const char *plain, const Timing &a, const Timing &b, double goal)
{
    std::printf("%-22s %8.1f ms wall %8.1f ms cpu\n", what, a.wallMs, a.cpuMs);
    std::printf("%-22s %8.1f ms wall %8.1f ms cpu\n", plain, b.wallMs, b.cpuMs);
    std::printf("%-22s %8.2f    wall %8.2f    cpu   (goal <= %.2f)\n", "  ratio", a.wallMs / b.wallMs,
                a.cpuMs / b.cpuMs, goal);
}

void check(bool ok, const QString &error)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
}

// Peak resident memory since the last reset, from the kernel's high-water mark.
double peakMemoryMiB()
{
    return Bench::statusMiB("VmHWM");
}

// Peak resident memory of lesloper-tool dump on the file, its output thrown away.
double dumpPeakMemoryMiB(const QString &path)
{
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.start(QStringLiteral(LESLOPER_TOOL_PATH), {QStringLiteral("dump"), path});
    check(tool.waitForFinished(-1) && tool.exitCode() == 0, QStringLiteral("lesloper-tool dump failed"));
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024.0;
}

void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

} // namespace

int main()
{
    QTemporaryDir dir;
    SilentNotifier notifier;
    QString error;
    const QString path = dir.filePath(QStringLiteral("groot.lsr"));
    auto guide = LargeGuide::make();
    guide->filePath = path;
    resetPeakMemory();
    const Timing save = bestOf([&] { check(saveGuide(*guide, notifier, &error), error); });
    const double savePeak = peakMemoryMiB();
    guide.reset();  // only one large guide at a time, as in the program
    malloc_trim(0); // the generator's freed heap would otherwise count towards the load's peak
    const qint64 size = QFileInfo(path).size();
    QByteArray fileBytes;
    {
        QFile file(path);
        check(file.open(QIODevice::ReadOnly), file.errorString());
        fileBytes = file.readAll();
    }
    // The same bytes from memory through the same helper: what saving costs without building them.
    const Timing plainWrite =
        bestOf([&] { check(writeFileAtomically(dir.filePath(QStringLiteral("kaal.bin")), fileBytes, &error), error); });
    fileBytes = QByteArray();
    const Timing plainRead = bestOf([&] {
        QFile file(path);
        check(file.open(QIODevice::ReadOnly) && file.readAll().size() == size, file.errorString());
    });
    resetPeakMemory();
    GuideLoadResult loaded;
    const Timing load = bestOf(
        [&] {
            loaded = loadGuide(path, notifier);
            check(loaded.ok(), loaded.error);
        },
        [&] { loaded = GuideLoadResult(); });
    const double loadPeak = peakMemoryMiB();
    loaded = GuideLoadResult();
    const double dumpPeak = dumpPeakMemoryMiB(path);
    const double fileMiB = size / (1024.0 * 1024.0);
    std::printf("guide file             %10.1f MiB (%d items, depth %d)\n", fileMiB, LargeGuide::itemCount,
                LargeGuide::depth);
    printComparison("load", "plain read", load, plainRead, 1.3);
    printComparison("save", "plain atomic write", save, plainWrite, 1.2);
    std::printf("peak memory, saving    %10.1f MiB (file + %.1f MiB)\n", savePeak, savePeak - fileMiB);
    std::printf("peak memory, loading   %10.1f MiB (file + %.1f MiB, goal <= file + 40)\n", loadPeak,
                loadPeak - fileMiB);
    std::printf("peak memory, dump      %10.1f MiB (file + %.1f MiB, goal <= file + 80)\n", dumpPeak,
                dumpPeak - fileMiB);
    const double peak = std::max(savePeak, loadPeak);
    std::printf("peak memory            %10.1f MiB (file + %.1f MiB, goal <= file + 80)\n", peak, peak - fileMiB);
    return 0;
}
