// The export of the large guide (20,000 items, about 74 MiB, every file it names present) as a web site: loading
// it and writing the site, beside loading it and writing as many bytes as the site holds with one plain write.
// Prints the median and fastest of three runs of each and their ratio (goal: at most 2).

#include "benchsupport.h"
#include "export/webexport.h"
#include "largeguide.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

using namespace Lesloper;

namespace {

constexpr int runs = 3;

bool makeNamedFiles(const QString &folder)
{
    for (int number = 1; number <= LargeGuide::itemCount; ++number) {
        const QString path =
            folder + QStringLiteral("/materiaal/hoofdstuk%1/bestand%2.dat").arg(number % 12).arg(number);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(256, 'x')) != 256)
            return false;
    }
    return true;
}

qint64 folderBytes(const QString &folder)
{
    qint64 bytes = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    auto guide = LargeGuide::make();
    const QString path = Bench::saveBenchGuide(*guide, dir.path());
    guide.reset();
    if (!makeNamedFiles(dir.path()))
        return 1;
    SilentNotifier notifier;
    qint64 siteBytes = 0;
    const Bench::Timing exported = Bench::timeRuns(
        runs, [&](int run) { QDir(dir.filePath(QStringLiteral("site%1").arg(run))).removeRecursively(); },
        [&](int run) {
            const GuideLoadResult loaded = loadGuide(path, notifier);
            const QString site = dir.filePath(QStringLiteral("site%1").arg(run));
            const ExportResult result = exportGuide(*loaded.guide, site, {}, notifier);
            if (!result.ok())
                std::fprintf(stderr, "%s\n", qPrintable(result.error));
            siteBytes = folderBytes(site);
        });
    const QByteArray bytes(siteBytes, 'x');
    const Bench::Timing plain = Bench::timeRuns(
        runs, [](int) {},
        [&](int) {
            const GuideLoadResult loaded = loadGuide(path, notifier);
            QFile file(dir.filePath(QStringLiteral("plain.bin")));
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                std::fprintf(stderr, "plain write failed\n");
        });
    std::printf("site                 %10.1f MiB\n", siteBytes / 1048576.0);
    std::printf("export as a site     %10.1f ms median %10.1f ms fastest\n", exported.median, exported.fastest);
    std::printf("load and plain write %10.1f ms median %10.1f ms fastest\n", plain.median, plain.fastest);
    std::printf("ratio                %10.2f (median) %10.2f (fastest)\n", exported.median / plain.median,
                exported.fastest / plain.fastest);
    return 0;
}
