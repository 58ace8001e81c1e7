// Recovery copies. Without arguments: the copy of the large benchmark guide (about 74 MiB), five rounds each
// after one edit, timing how long the GUI thread is busy handing a round over (goal: at most 8 ms of
// processor time in the worst round) and how long the round takes until the worker has written it, beside a
// plain atomic write of the same bytes (medians; goal: at most 1.2 times). With "kills [N]": a child
// process edits a guide through the lifecycle every 100 ms with the recovery writer running at a 1-second
// interval and is killed (SIGKILL) at a random moment, N times (default 50); each time the newest copy is
// read back and every edit older than the interval must be in it. Prints what was lost per kill.
#include "document/atomicsave.h"
#include "document/guidefile.h"
#include "document/notifier.h"
#include "document/settings.h"
#include "largeguide.h"
#include "lifecycle/guidelifecycle.h"
#include "lifecycle/recoverywriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Lesloper;

namespace {

constexpr int runs = 5;
constexpr int killIntervalSeconds = 1;
constexpr int editMilliseconds = 100;
// A round takes a moment to reach the disk after its tick; an edit is owed to the copy only after that.
constexpr int writeGraceMilliseconds = 250;

// This thread's processor time: steadier than the clock on a busy machine.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double worst(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

void wait(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void check(bool ok, const QString &error)
{
    if (!ok) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        std::exit(1);
    }
}

QString saveGuideAt(tstartplanning &guide, const QString &path)
{
    guide.fileName = guide.filePath = path;
    SilentNotifier silent;
    QString error;
    check(saveGuide(guide, silent, &error), error);
    return path;
}

int writeTimings()
{
    QTemporaryDir dir;
    const QString path = saveGuideAt(*LargeGuide::make(), dir.filePath(QStringLiteral("groot.lsr")));
    SilentNotifier silent;
    InstallationSettings settings;
    GuideLifecycle lifecycle(silent, settings);
    check(lifecycle.open(path).ok(), QStringLiteral("cannot open the guide"));
    RecoveryWriter writer(lifecycle, RecoveryStore(dir.filePath(QStringLiteral("herstel"))), 3600);
    QEventLoop roundLoop;
    QObject::connect(&writer, &RecoveryWriter::roundWritten, &roundLoop, &QEventLoop::quit);
    std::vector<double> gui, guiCpu, background;
    for (int run = 0; run < runs; ++run) {
        lifecycle.current().root->children.at(0)->caption = QStringLiteral("Gewijzigd %1").arg(run);
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        writer.writeNow();
        gui.push_back(timer.nsecsElapsed() / 1e6);
        guiCpu.push_back(threadCpuMs() - cpuStart);
        roundLoop.exec();
        background.push_back(timer.nsecsElapsed() / 1e6);
    }
    QFile copy(RecoveryStore(dir.filePath(QStringLiteral("herstel"))).copies().at(0).copyPath);
    check(copy.open(QIODevice::ReadOnly), copy.errorString());
    const QByteArray bytes = copy.readAll();
    std::vector<double> plain;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        QString error;
        check(writeFileAtomically(dir.filePath(QStringLiteral("kaal.lsr")), bytes, &error), error);
        plain.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("recovery copy          %10.1f MiB\n", bytes.size() / 1048576.0);
    std::printf("GUI thread per round   %8.2f ms worst, %8.2f ms median; cpu %8.2f ms worst   (goal <= 8)\n",
                worst(gui), median(gui), worst(guiCpu));
    std::printf("background write       %8.1f ms median\n", median(background));
    std::printf("plain atomic write     %8.1f ms median\n", median(plain));
    std::printf("  ratio                %8.2f              (goal <= 1.20)\n", median(background) / median(plain));
    return 0;
}

// The child: one new item per edit, its number and time on stdout once it is in the guide.
int editUntilKilled(const QString &guidePath)
{
    SilentNotifier silent;
    InstallationSettings settings;
    GuideLifecycle lifecycle(silent, settings);
    check(lifecycle.open(guidePath).ok(), QStringLiteral("cannot open the guide"));
    RecoveryWriter writer(lifecycle, RecoveryStore(), killIntervalSeconds);
    int edits = 0;
    QTimer editor;
    QObject::connect(&editor, &QTimer::timeout, [&] {
        tstartplanning &guide = lifecycle.current();
        guide.root->addChild(newItem(guide, QStringLiteral("Bewerking %1").arg(++edits)));
        std::printf("%d %lld\n", edits, QDateTime::currentMSecsSinceEpoch());
        std::fflush(stdout);
    });
    editor.start(editMilliseconds);
    return QCoreApplication::exec();
}

struct Kill
{
    double runSeconds = 0;  // from the first edit to the kill
    double lostSeconds = 0; // from the newest edit in the copy to the kill
    bool olderEditLost = false;
};

Kill killOnce(const QString &guidePath, const QString &stateFolder)
{
    QDir(stateFolder).removeRecursively();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_STATE_HOME"), stateFolder);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--edit-child"), guidePath});
    check(child.waitForStarted(), child.errorString());
    wait(QRandomGenerator::global()->bounded(1500, 6000));
    child.kill();
    const qint64 killedAt = QDateTime::currentMSecsSinceEpoch();
    child.waitForFinished();
    std::vector<qint64> editTimes{0}; // by edit number
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (const QList<QByteArray> fields = line.split(' '); fields.size() == 2)
            editTimes.push_back(fields.at(1).toLongLong());
    }
    const QList<RecoveryCopy> copies = RecoveryStore(stateFolder + QStringLiteral("/Lesloper/herstel")).copies();
    std::size_t recovered = 0;
    if (!copies.isEmpty()) {
        SilentNotifier silent;
        const GuideLoadResult loaded = loadGuide(copies.at(0).copyPath, silent);
        check(loaded.ok(), loaded.error);
        recovered = loaded.guide->root->children.size();
    }
    Kill kill;
    kill.runSeconds = editTimes.size() > 1 ? (killedAt - editTimes.at(1)) / 1000.0 : 0;
    const qint64 newest = recovered > 0 && recovered < editTimes.size() ? editTimes.at(recovered) : editTimes.at(1);
    kill.lostSeconds = (killedAt - newest) / 1000.0;
    for (std::size_t edit = recovered + 1; edit < editTimes.size(); ++edit)
        kill.olderEditLost |= killedAt - editTimes.at(edit) > killIntervalSeconds * 1000 + writeGraceMilliseconds;
    return kill;
}

int killRuns(int count)
{
    QTemporaryDir dir;
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    const QString path = saveGuideAt(*guide, dir.filePath(QStringLiteral("les.lsr")));
    std::vector<double> lost;
    int failures = 0;
    for (int run = 1; run <= count; ++run) {
        const Kill kill = killOnce(path, dir.filePath(QStringLiteral("state")));
        lost.push_back(kill.lostSeconds);
        failures += kill.olderEditLost;
        std::printf("kill %2d after %5.2f s: newest recovered edit %5.2f s old%s\n", run, kill.runSeconds,
                    kill.lostSeconds, kill.olderEditLost ? "  EDIT OLDER THAN THE INTERVAL LOST" : "");
    }
    std::sort(lost.begin(), lost.end());
    std::printf("lost per kill: median %.2f s, worst %.2f s (interval %d s); kills losing an older edit: %d of %d\n",
                lost.at(lost.size() / 2), lost.back(), killIntervalSeconds, failures, count);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.value(0) == QStringLiteral("--edit-child"))
        return editUntilKilled(arguments.value(1));
    if (arguments.value(0) == QStringLiteral("kills"))
        return killRuns(arguments.size() > 1 ? arguments.at(1).toInt() : 50);
    return writeTimings();
}
