// Handing a guide on, each beside the common tool that does the same work, in the same run: packing 2,000
// files of 200 MiB in all (half of them text, half incompressible like pictures) beside Info-ZIP's
// `zip -r -6`; unpacking that archive, with every check of an archive from the web, beside `unzip -o`; and
// downloading a 100 MiB archive from a web server on this machine (the tests' server) beside `curl -o`.
// Prints the median of each over the runs and the ratios (goals: 1.1, 1.1 and 1.2).
// Usage: bench_package [RUNS]   (default 5)

#include "tools/archiveunpack.h"
#include "tools/download.h"
#include "tools/zipwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace Lesloper;

namespace {

// 200 MiB over 2,000 files gives 209,715,200 / 2,000 = 104,857 bytes a file after integer
// division.
constexpr int fileCount = 2000;
constexpr qint64 packedBytes = qint64(200) << 20;
constexpr qint64 downloadBytes = qint64(100) << 20;

// Same seed, same bytes. The longest word plus its space is 15 bytes, so the reserve of size + 20
// covers the last overshoot; the truncate cuts to the exact size.
QByteArray textBytes(qint64 size, quint32 seed)
{
    static const QByteArrayList words{"lesloper", "rekenen", "taal",     "aardrijkskunde", "de",
                                      "het",      "een",     "leerling", "opdracht",       "tekst",
                                      "\n",       "plaatje", "som",      "antwoord"};
    QRandomGenerator random(seed);
    QByteArray bytes;
    bytes.reserve(size + 20);
    while (bytes.size() < size)
        bytes += words[random.bounded(int(words.size()))] + ' ';
    bytes.truncate(size);
    return bytes;
}

// Pseudo-random 32-bit words from the seed, which packing barely shrinks; a given seed always
// gives the same bytes.
QByteArray randomBytes(qint64 size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(bytes.data()), size / 4);
    return bytes;
}

// The parent folders are made first. The result is true only when the whole array was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Even i gives a text file and odd i random bytes, 100 files a folder. For example, i = 101
// becomes map1/bestand101.jpg. Each member pairs the file on disk with its name relative to
// folder.
std::vector<ArchiveMember> makeGuideFiles(const QString &folder)
{
    std::vector<ArchiveMember> members;
    const qint64 size = packedBytes / fileCount;
    for (int i = 0; i < fileCount; ++i) {
        const QString name = QStringLiteral("map%1/bestand%2.%3")
                                 .arg(i / 100)
                                 .arg(i)
                                 .arg(i % 2 ? QStringLiteral("jpg") : QStringLiteral("txt"));
        const QString path = folder + QLatin1Char('/') + name;
        writeBytes(path, i % 2 ? randomBytes(size, quint32(i)) : textBytes(size, quint32(i)));
        members.push_back({path, name});
    }
    return members;
}

// Standard error reaches the console and the wait has no time limit. Success means a normal finish
// with exit code 0.
bool run(const QString &program, const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitCode() == 0;
}

// Takes a copy to sort. For an even count it returns the upper of the two middle values, as with
// index 2 of four.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A failed run is reported but its time still counts.
double seconds(const std::function<bool()> &work)
{
    QElapsedTimer timer;
    timer.start();
    if (!work())
        std::fprintf(stderr, "a run failed\n");
    return double(timer.nsecsElapsed()) / 1e9;
}

// Ours and the peer alternate, each after its own preparation, which is not timed.
void compare(const char *what, int runs, const std::function<void()> &prepare, const std::function<bool()> &ours,
             const std::function<bool()> &peer, const char *peerName)
{
    // Alternating within each iteration gives both tools a similar cache state. A ratio above 1
    // means ours took longer.
    std::vector<double> oursTimes, peerTimes;
    for (int i = 0; i < runs; ++i) {
        prepare();
        oursTimes.push_back(seconds(ours));
        prepare();
        peerTimes.push_back(seconds(peer));
    }
    const double a = median(oursTimes), b = median(peerTimes);
    std::printf("%-10s lesloper %7.3f s   %-10s %7.3f s   ratio %.2f\n", what, a, peerName, b, a / b);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for a non-number, which std::max raises to 1 run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("gids"));
    const std::vector<ArchiveMember> members = makeGuideFiles(source);
    const QString ourArchive = work.filePath(QStringLiteral("ons.zip"));
    const QString peerArchive = work.filePath(QStringLiteral("infozip.zip"));
    // Both archives are removed before every run, so neither tool updates an archive left by a
    // previous run.
    const auto removeArchives = [&] {
        QFile::remove(ourArchive);
        QFile::remove(peerArchive);
    };
    compare(
        "pack", runs, removeArchives, [&] { return writeZipArchive(ourArchive, members).ok(); },
        [&] {
            // Run inside source with "." so its entry names match the members' relative names.
            return run(
                QStringLiteral("zip"),
                {QStringLiteral("-r"), QStringLiteral("-6"), QStringLiteral("-q"), peerArchive, QStringLiteral(".")},
                source);
        },
        "zip -r -6");

    // Written again outside any timing, so both unpackers read the same archive made by our
    // writer.
    writeZipArchive(ourArchive, members);
    const QString target = work.filePath(QStringLiteral("uit"));
    // Each unpack starts in a freshly emptied target folder.
    const auto emptyTarget = [&] {
        QDir(target).removeRecursively();
        QDir().mkpath(target);
    };
    compare(
        "unpack", runs, emptyTarget, [&] { return unpackArchive(ourArchive, target).ok(); },
        [&] {
            return run(QStringLiteral("unzip"),
                       {QStringLiteral("-o"), QStringLiteral("-qq"), ourArchive, QStringLiteral("-d"), target});
        },
        "unzip -o");

    const QString site = work.filePath(QStringLiteral("site"));
    writeBytes(site + QStringLiteral("/groot.zip"), randomBytes(downloadBytes, 7));
    QProcess server;
    // The server script serves the site folder; the first line it prints is read below as its
    // port.
    server.start(QStringLiteral("python3"), {QStringLiteral(LESLOPER_UPDATE_SERVER), site});
    if (!server.waitForReadyRead(10000)) {
        std::fprintf(stderr, "the web server did not start\n");
        return 1;
    }
    // toInt gives 0 if that first line is not a number.
    const QString url = QStringLiteral("http://127.0.0.1:%1/groot.zip").arg(server.readLine().trimmed().toInt());
    const QString downloaded = work.filePath(QStringLiteral("groot.zip"));
    compare(
        "download", runs, [&] { QFile::remove(downloaded); },
        [&] {
            QFile file(downloaded);
            // The file is closed when this lambda returns, so the next preparation can remove it.
            return file.open(QIODevice::WriteOnly) && downloadFile(QUrl(url), file).ok();
        },
        [&] {
            return run(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-o"), downloaded, url});
        },
        "curl -o");
    server.kill();
    server.waitForFinished();
    return 0;
}
