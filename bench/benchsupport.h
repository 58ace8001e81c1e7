#pragma once

// Pieces the window benchmarks share: a platform that starts nothing, pictures and the saved guide they
// work on, and timing of repeated steps.
#include "document/guidefile.h"
#include "document/notifier.h"
#include "platform/platform.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>

#include <algorithm>
#include <vector>

namespace Lesloper::Bench {

class NoPlatform final : public Platform
{
public:
    bool startProgram(const ProgramStart &, const QString &, QString *, const LateFailure &) override { return false; }
    bool openWithDesktop(const QString &, const QString &, QString *, const LateFailure &) override { return false; }
    void beep() override {}
    DesktopFilesResult registerFileTypes(const QList<FileTypeRegistration> &) override { return {}; }
    DesktopFilesResult createShortcut(const QString &, const QString &) override { return {}; }
};

// A JPEG picture of a diagonal gradient, as a photo-like background or header picture.
inline QByteArray jpegPicture(QSize size, QColor from, QColor to)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

// Saves the guide as bench.lsr in the folder and returns its path.
inline QString saveBenchGuide(tstartplanning &guide, const QString &folder)
{
    guide.fileName = guide.filePath = folder + QStringLiteral("/bench.lsr");
    SilentNotifier notifier;
    QString error;
    if (!saveGuide(guide, notifier, &error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    return guide.filePath;
}

// A memory figure of this process from the kernel's status file, in MiB: "VmRSS" resident now, "VmHWM" the
// peak since the last reset. -1 when it cannot be read.
inline double statusMiB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return -1;
}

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
