// The file check of a guide of 20,000 items referring to 40,000 files, five of the items leading to linked
// guides that hold a share of the items, beside a plain loop that stats the same 40,000 paths. Every file
// exists, as in a guide ready to hand out, and the cache is warm. Prints the best of five runs of each and
// their ratio (goal: at most 2).

#include "document/guidefile.h"
#include "document/notifier.h"
#include "document/settings.h"
#include "document/tstartplanning.h"
#include "tools/filecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Lesloper;

namespace {

constexpr int linkedGuideCount = 5;
constexpr int itemsPerLinkedGuide = 1000;
constexpr int itemCount = 20000;
constexpr int filesPerFolder = 1000;
constexpr int runs = 5;

struct Fixture
{
    std::unique_ptr<tstartplanning> guide;
    std::vector<std::string> statedPaths;
    InstallationSettings settings;
};

// Files are named the Windows way, relative to the guide, so the check resolves them as it does for real.
QString storedName(int file)
{
    return QStringLiteral("map%1\\bestand%2.txs").arg(file / filesPerFolder).arg(file);
}

bool makeFiles(const QString &folder, int first, int count, std::vector<std::string> &statedPaths)
{
    for (int file = first; file < first + count; ++file) {
        QString local = folder + QLatin1Char('/') + storedName(file);
        local.replace(QLatin1Char('\\'), QLatin1Char('/'));
        QDir().mkpath(QFileInfo(local).path());
        const std::string path = QFile::encodeName(local).toStdString();
        const int fd = open(path.c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd < 0)
            return false;
        close(fd);
        statedPaths.push_back(path);
    }
    return true;
}

// Statistics items, each naming two of the files starting at `first`.
void addItems(tstartplanning &guide, int first, int count)
{
    for (int i = 0; i < count; ++i) {
        tstarter *item = guide.root->addChild(newItem(guide, QStringLiteral("item %1").arg(first / 2 + i)));
        item->kind = kindStatistics;
        item->statDataFile = storedName(first + 2 * i);
        item->statIniFile = storedName(first + 2 * i + 1);
    }
}

std::unique_ptr<tstartplanning> guideAt(const QString &filePath)
{
    auto guide = defaultNewGuide();
    guide->filePath = guide->fileName = filePath;
    guide->folder = guideFolder(filePath);
    return guide;
}

bool makeFixture(const QString &root, Fixture &fixture)
{
    SilentNotifier notifier;
    QString error;
    int file = 0;
    fixture.guide = guideAt(root + QStringLiteral("/gids.lsr"));
    for (int linked = 0; linked < linkedGuideCount; ++linked) {
        const QString folder = root + QStringLiteral("/deel%1").arg(linked);
        auto guide = guideAt(folder + QStringLiteral("/deel.lsr"));
        if (!makeFiles(folder, file, 2 * itemsPerLinkedGuide, fixture.statedPaths))
            return false;
        addItems(*guide, file, itemsPerLinkedGuide);
        file += 2 * itemsPerLinkedGuide;
        if (!QDir().mkpath(folder) || !saveGuide(*guide, notifier, &error))
            return false;
        tstarter *link = fixture.guide->root->addChild(newItem(*fixture.guide, QStringLiteral("deel")));
        link->kind = kindGuide;
        link->linkedGuide = QStringLiteral("deel%1\\deel.lsr").arg(linked);
    }
    const int ownItems = itemCount - linkedGuideCount * itemsPerLinkedGuide - linkedGuideCount;
    if (!makeFiles(root, file, 2 * ownItems, fixture.statedPaths))
        return false;
    addItems(*fixture.guide, file, ownItems);
    const QString program = root + QStringLiteral("/TELLIX.EXE");
    fixture.settings.statProgramPath = program;
    fixture.settings.programFolder = root + QLatin1Char('/');
    const int fd = open(QFile::encodeName(program).constData(), O_CREAT | O_WRONLY, 0755);
    return fd >= 0 && close(fd) == 0;
}

template <typename Work> double bestMilliseconds(Work work)
{
    double best = 1e300;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    Fixture fixture;
    if (!root.isValid() || !makeFixture(root.path(), fixture)) {
        std::fprintf(stderr, "could not build the fixture in %s\n", qPrintable(root.path()));
        return 1;
    }
    SilentNotifier notifier;
    qsizetype lines = 0;
    const double check =
        bestMilliseconds([&] { lines = checkFiles(*fixture.guide, fixture.settings, notifier).lines.size(); });
    int found = 0;
    const double stats = bestMilliseconds([&] {
        found = 0;
        struct stat info;
        for (const std::string &path : fixture.statedPaths)
            found += stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    });
    std::printf("file check: %d items, %zu files, %d linked guides: %.1f ms (%lld report lines)\n", itemCount,
                fixture.statedPaths.size(), linkedGuideCount, check, static_cast<long long>(lines));
    std::printf("stat loop over the same paths: %.1f ms (%d found)\n", stats, found);
    std::printf("ratio: %.2f (goal: at most 2)\n", check / stats);
    return 0;
}
