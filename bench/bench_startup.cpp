// Start-up time until the student view is first painted, beside the same measure for a minimal Qt Widgets
// window. The parent starts this program again as a child in each mode and times from starting the
// process to the child's report of its first paint, so both figures include starting a process and Qt.
//
//   bench_startup GUIDE.lsr [RUNS]     (the demo guide: lesloper-tool demo DIR)
#include "mainwindow/authoringsetup.h"
#include "mainwindow/deferrediconstyle.h"
#include "mainwindow/formpages.h"
#include "mainwindow/tstarterform.h"
#include "studentview/studentview.h"
#include "widgets/guiplatform.h"
#include "widgets/messageboxnotifier.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Lesloper;

namespace {

// Reports the first paint of the watched widget and ends the process at once.
class FirstPaintReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QObject::eventFilter(watched, event);
            std::fputs("painted\n", stdout);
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

double timeChild(const QStringList &arguments)
{
    QProcess child;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForReadyRead(30000) || !child.readAll().startsWith("painted")) {
        std::fprintf(stderr, "child %s did not paint\n", qPrintable(arguments.join(QLatin1Char(' '))));
        return -1;
    }
    const double elapsed = timer.nsecsElapsed() / 1e6;
    child.waitForFinished();
    return elapsed;
}

void report(const char *what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    std::printf("%s: median %.1f ms, fastest %.1f ms\n", what, times[times.size() / 2], times.front());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && std::string(argv[1]) == "--minimal")
        return runMinimalWindow(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == "--program")
        return runProgram(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup GUIDE.lsr [RUNS]\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    const QString guide = QString::fromLocal8Bit(argv[1]);
    const int runs = argc >= 3 ? std::max(1, std::atoi(argv[2])) : 15;
    std::vector<double> minimal;
    std::vector<double> program;
    for (int run = 0; run < runs; ++run) { // interleaved, so that a busy moment hits both
        minimal.push_back(timeChild({QStringLiteral("--minimal")}));
        program.push_back(timeChild({QStringLiteral("--program"), guide}));
    }
    report("minimal Qt Widgets window, first paint", minimal);
    report("lesloper on the guide, student view first painted", program);
    std::sort(minimal.begin(), minimal.end());
    std::sort(program.begin(), program.end());
    std::printf("ratio of medians: %.2f (goal <= 1.5)\n", program[runs / 2] / minimal[runs / 2]);
    return 0;
}
