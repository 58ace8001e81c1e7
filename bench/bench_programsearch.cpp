// findProgramOnDisk over a generated tree of 200,000 files in 20,000 folders, beside GNU find looking for
// the same name in the same tree. Both walk the whole tree (the name is not there) with a warm cache.
// Usage: bench_programsearch [FOLDER [RUNS]]; without FOLDER the tree is made in a temporary folder.

#include "platform/programsearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Lesloper;

namespace {

constexpr int topFolders = 20;
constexpr int foldersPerTop = 999; // with the top folders: 20,000 folders
constexpr int filesPerFolder = 10; // 200,000 files

bool fillFolder(const std::string &folder)
{
    if (mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    for (int file = 0; file < filesPerFolder; ++file) {
        const int fd = open((folder + "/bestand" + std::to_string(file) + ".txs").c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return false;
        close(fd);
    }
    return true;
}

bool makeTree(const QString &root)
{
    const std::string base = QFile::encodeName(root).toStdString();
    for (int top = 0; top < topFolders; ++top) {
        const std::string topFolder = base + "/map" + std::to_string(top);
        if (!fillFolder(topFolder))
            return false;
        for (int sub = 0; sub < foldersPerTop; ++sub) {
            if (!fillFolder(topFolder + "/sub" + std::to_string(sub)))
                return false;
        }
    }
    return true;
}

double searchMilliseconds(const QString &root)
{
    QElapsedTimer timer;
    timer.start();
    const QString hit = findProgramOnDisk(QStringLiteral("TELLIX.EXE"), programSearchMinimum, {root});
    const double elapsed = timer.nsecsElapsed() / 1e6;
    if (!hit.isEmpty())
        std::fprintf(stderr, "unexpected hit %s\n", qPrintable(hit));
    return elapsed;
}

double findMilliseconds(const QString &root)
{
    QElapsedTimer timer;
    timer.start();
    QProcess find;
    find.start(QStringLiteral("find"), {root, QStringLiteral("-iname"), QStringLiteral("TELLIX.EXE")});
    find.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTemporaryDir temporary;
    const QString root = arguments.size() > 1 ? arguments.at(1) : temporary.path();
    const int runs = arguments.size() > 2 ? arguments.at(2).toInt() : 5;
    if (!QFileInfo::exists(root + QStringLiteral("/map0")) && !makeTree(root)) {
        std::fprintf(stderr, "cannot make the tree in %s\n", qPrintable(root));
        return 1;
    }
    findMilliseconds(root); // warms the cache for both
    double bestSearch = 1e12;
    double bestFind = 1e12;
    for (int run = 0; run < runs; ++run) {
        bestSearch = std::min(bestSearch, searchMilliseconds(root));
        bestFind = std::min(bestFind, findMilliseconds(root));
    }
    std::printf("tree: %d folders, %d files; best of %d runs\n", topFolders * (foldersPerTop + 1),
                topFolders * (foldersPerTop + 1) * filesPerFolder, runs);
    std::printf("findProgramOnDisk: %.1f ms\nGNU find:          %.1f ms\nratio:             %.2f\n", bestSearch,
                bestFind, bestSearch / bestFind);
    return 0;
}
