// Start-up time until the student view is first painted, beside the same measure for a minimal Qt Widgets
// window and a plain read of the guide file. The parent starts this program again as a child in each mode and
// times from starting the process to the child's report of its first paint, so both figures include starting
// a process and Qt. The child also reports its resident memory at that moment.
//
//   bench_startup GUIDE.lsr [RUNS]     (the demo guide: lesloper-tool demo DIR)
//   bench_startup --make-guide FILE    (writes the big guide: 20,000 items with 8 KiB RTF comments)
//
// Goals on the big guide: first paint at most the minimal window's time plus 1.2 plain reads of the file, and
// resident memory at most the file size plus 50 MiB.
#include "benchsupport.h"
#include "document/notifier.h"
#include "largeguide.h"
#include "mainwindow/authoringsetup.h"
#include "mainwindow/deferrediconstyle.h"
#include "mainwindow/formpages.h"
#include "mainwindow/tstarterform.h"
#include "studentview/studentview.h"
#include "widgets/guiplatform.h"
#include "widgets/messageboxnotifier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Lesloper;

namespace {

// Reports the first paint of the watched widget with the resident memory at that moment, and ends the process
// at once.
class FirstPaintReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QObject::eventFilter(watched, event);
            std::printf("painted %.1f\n", Bench::statusMiB("VmRSS"));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

int runMinimalWindow(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(1280, 800);
    FirstPaintReporter reporter;
    window.installEventFilter(&reporter);
    window.show();
    return app.exec();
}

int runProgram(int argc, char *argv[], const QString &guide)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new DeferredIconStyle); // as the program does
    GuiPlatform platform;
    MessageBoxNotifier notifier;
    FormEnvironment environment;
    environment.platform = &platform;
    environment.notifier = &notifier;
    environment.programFolder = QApplication::applicationDirPath();
    environment.arguments = {guide};
    environment.installAuthoring = [&platform, &notifier](TstarterForm &form) { // as the program does
        new AuthoringSetup(form, platform, notifier);
    };
    TstarterForm form(std::move(environment));
    FirstPaintReporter reporter;
    form.pages().TreeView2()->viewport()->installEventFilter(&reporter);
    form.show();
    return app.exec();
}

struct ChildRun
{
    double ms = -1;
    double residentMiB = -1;
};

ChildRun timeChild(const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForReadyRead(60000)) {
        std::fprintf(stderr, "child %s did not paint\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return {};
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    child.waitForFinished();
    const QByteArray line = child.readAll().trimmed();
    if (!line.startsWith("painted ")) {
        std::fprintf(stderr, "child %s did not paint\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return {};
    }
    return {elapsed, line.mid(8).toDouble()};
}

double plainReadMs(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll().size() != file.size())
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.1f ms, fastest %.1f ms\n", what, times[times.size() / 2], times.front());
}

int makeGuide(const QString &path)
{
    auto guide = LargeGuide::make(LargeGuide::Comments::Rtf8KiB);
    guide->filePath = path;
    SilentNotifier notifier;
    QString error;
    if (!saveGuide(*guide, notifier, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    std::printf("%s: %.1f MiB\n", qPrintable(path), QFileInfo(path).size() / (1024.0 * 1024.0));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::string(argv[1]) == "--minimal")
        return runMinimalWindow(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == "--program")
        return runProgram(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc >= 3 && std::string(argv[1]) == "--make-guide")
        return makeGuide(QString::fromLocal8Bit(argv[2]));
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup GUIDE.lsr [RUNS] | --make-guide FILE\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString guide = QString::fromLocal8Bit(argv[1]);
    const int runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 15;
    std::vector<double> minimal, program, plainRead, resident, minimalResident;
    for (int run = 0; run < runs; ++run) { // interleaved, so that a busy moment hits all three
        const ChildRun window = timeChild({QStringLiteral("--minimal")});
        minimal.push_back(window.ms);
        minimalResident.push_back(window.residentMiB);
        const ChildRun started = timeChild({QStringLiteral("--program"), guide});
        program.push_back(started.ms);
        resident.push_back(started.residentMiB);
        plainRead.push_back(plainReadMs(guide));
    }
    report("minimal Qt Widgets window, first paint", minimal);
    report("plain read of the guide file", plainRead);
    report("lesloper on the guide, student view first painted", program);
    const double goal = median(minimal) + 1.2 * median(plainRead);
    std::printf("median start-up %.1f ms against the window plus 1.2 reads %.1f ms (goal: at most that; "
                "ratio %.2f)\n",
                median(program), goal, median(program) / goal);
    const double fileMiB = QFileInfo(guide).size() / (1024.0 * 1024.0);
    std::printf("resident memory at first paint: median %.1f MiB (file %.1f MiB + %.1f MiB, goal <= file + 50)\n",
                median(resident), fileMiB, median(resident) - fileMiB);
    std::printf("resident memory of the minimal window at its first paint: median %.1f MiB\n", median(minimalResident));
    return 0;
}
