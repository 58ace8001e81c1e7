// Writes and reads a text-heavy rich-text document of about 5 MiB in each format: paragraphs of prose with
// bold and italic words, a link in every tenth paragraph and a heading every fiftieth. Prints the block size
// and the median of five runs for writing (document to bytes) and reading (bytes to document); goal: reading
// at least 40 MiB/s in each format. Then converts that RTF to plain text with `lesloper-tool richtext IN.rtf
// OUT.txt` beside `unrtf --text`, each as a whole process, five runs each in turn (goal: at most half the time
// of unrtf). Then reads one paragraph of 50,000 and of 500,000 one-letter runs in each format, the median of
// five runs each; there only the reading is timed, not putting the document away, which Qt does in time that
// grows faster than the runs.
#include "richtext/richtext.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

using namespace Lesloper;

namespace {

constexpr qint64 targetSize = 5 * 1024 * 1024;
constexpr int runs = 5;

QTextCharFormat textFormat(bool bold, bool italic)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QStringLiteral("Arial")});
    format.setFontPointSize(10);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(italic);
    return format;
}

std::unique_ptr<QTextDocument> buildDocument(int paragraphs)
{
    auto document = std::make_unique<QTextDocument>();
    QTextCursor cursor(document.get());
    const QString prose = QStringLiteral("De leerlingen openen de gids en werken de opdrachten een voor een af; "
                                         "bij elke opdracht staat een korte toelichting met caf\u00E9 en \u20AC. ");
    QTextCharFormat link = textFormat(false, false);
    link.setAnchor(true);
    link.setAnchorHref(QStringLiteral("https://www.example.com/les"));
    link.setFontUnderline(true);
    for (int index = 0; index < paragraphs; ++index) {
        if (index > 0)
            cursor.insertBlock();
        const bool heading = index % 50 == 0;
        cursor.insertText(prose, textFormat(heading, false));
        cursor.insertText(QStringLiteral("belangrijk"), textFormat(true, false));
        cursor.insertText(QStringLiteral(" "), textFormat(heading, false));
        cursor.insertText(QStringLiteral("schuin"), textFormat(false, true));
        cursor.insertText(QStringLiteral(" ") + prose, textFormat(heading, false));
        if (index % 10 == 0)
            cursor.insertText(QStringLiteral("meer informatie"), link);
    }
    return document;
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Medians
{
    double wallMs;
    double cpuMs; // this thread's processor time: steadier than the wall clock on a busy machine
};

Medians medianTimes(const std::function<void()> &work)
{
    double wall[runs];
    double cpu[runs];
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        work();
        wall[run] = timer.nsecsElapsed() / 1e6;
        cpu[run] = threadCpuMs() - cpuStart;
    }
    std::sort(wall, wall + runs);
    std::sort(cpu, cpu + runs);
    return {wall[runs / 2], cpu[runs / 2]};
}

double medianMilliseconds(const std::function<void()> &work)
{
    return medianTimes(work).wallMs;
}

// Returns the block it read.
QByteArray measure(const char *name, QByteArray (*write)(const QTextDocument &),
                   bool (*readBlock)(const QByteArray &, QTextDocument &))
{
    // Size the document so that its block is about 5 MiB in this format.
    const int probe = 200;
    const qint64 probeSize = write(*buildDocument(probe)).size();
    const auto document = buildDocument(int(probe * targetSize / probeSize) + 1);
    QByteArray block;
    const double writeMs = medianMilliseconds([&] { block = write(*document); });
    bool complete = true;
    const Medians read = medianTimes([&] {
        QTextDocument target;
        complete = readBlock(block, target) && complete;
    });
    const double mebibytes = block.size() / (1024.0 * 1024.0);
    std::printf("%-4s %9lld bytes %7d paragraphs  write %8.1f ms (%6.1f MiB/s)  read %8.1f ms (%6.1f MiB/s), "
                "processor %8.1f ms (%6.1f MiB/s; goal >= 40)%s\n",
                name, static_cast<long long>(block.size()), document->blockCount(), writeMs,
                mebibytes / (writeMs / 1000), read.wallMs, mebibytes / (read.wallMs / 1000), read.cpuMs,
                mebibytes / (read.cpuMs / 1000), complete ? "" : "  READ FAILED");
    return block;
}

double processMilliseconds(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void compareWithUnrtf(const QByteArray &rtf)
{
    const QString unrtf = QStandardPaths::findExecutable(QStringLiteral("unrtf"));
    if (unrtf.isEmpty()) {
        std::printf("unrtf not found: no comparison of lesloper-tool richtext\n");
        return;
    }
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("groot.rtf"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        return;
    file.close();
    const QString output = dir.filePath(QStringLiteral("groot.txt"));
    std::vector<double> tool, reference;
    for (int run = 0; run < runs; ++run) {
        tool.push_back(
            processMilliseconds(QStringLiteral(LESLOPER_TOOL_PATH), {QStringLiteral("richtext"), input, output}));
        reference.push_back(processMilliseconds(unrtf, {QStringLiteral("--text"), input}));
    }
    std::printf("RTF to text, whole process: lesloper-tool richtext %.1f ms, unrtf --text %.1f ms, ratio %.2f (goal "
                "<= 0.5)\n",
                median(tool), median(reference), median(tool) / median(reference));
}

// One paragraph of one-letter runs in alternating formats, as a comment pasted from a long document gives.
QByteArray rvfRuns(int runs)
{
    QByteArray block = "-8 1 3\r\n0 1 0 0 0 0\r\na\r\n";
    for (int index = 1; index < runs; ++index)
        block += (index % 2 ? "1" : "0") + QByteArray(" 1 -1 1 0 0\r\n") + char('a' + index % 26) + "\r\n";
    return block;
}

QByteArray rtfRuns(int runs)
{
    QByteArray block = "{\\rtf1\\ansi ";
    for (int index = 0; index < runs; ++index)
        block += (index % 2 ? "\\b " : "\\b0 ") + QByteArray(1, char('a' + index % 26));
    return block + "}";
}

void measureRuns(const char *name, QByteArray (*make)(int), bool (*read)(const QByteArray &, QTextDocument &))
{
    double previous = 0;
    for (int runCount : {50000, 500000}) {
        const QByteArray block = make(runCount);
        bool complete = true;
        // Only the reading is timed; each document is put away after its timer stopped.
        std::vector<std::unique_ptr<QTextDocument>> documents;
        const double ms = medianMilliseconds([&] {
            documents.push_back(std::make_unique<QTextDocument>());
            complete = read(block, *documents.back()) && complete;
        });
        std::printf("%-4s %7d runs in one paragraph  read %8.1f ms%s%s\n", name, runCount, ms,
                    previous > 0
                        ? qPrintable(QStringLiteral("  (%1 times the time of a tenth)").arg(ms / previous, 0, 'f', 1))
                        : "",
                    complete ? "" : "  READ FAILED");
        previous = ms;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    measure("RVF", writeRvf, readRvf);
    compareWithUnrtf(measure("RTF", writeRtf, readRtf));
    measureRuns("RVF", rvfRuns, readRvf);
    measureRuns("RTF", rtfRuns, readRtf);
    return 0;
}
