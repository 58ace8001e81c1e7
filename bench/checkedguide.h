#pragma once

// The guide of the file check's benchmark, which the readiness benchmark measures too: 20,000 items referring
// to 40,000 files, five of the items leading to linked guides that hold a share of the items. Every file
// exists, as in a guide ready to hand out.
#include "document/guidefile.h"
#include "document/notifier.h"
#include "document/settings.h"
#include "document/tstartplanning.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace Lesloper::CheckedGuide {

constexpr int linkedGuideCount = 5;
constexpr int itemsPerLinkedGuide = 1000;
constexpr int itemCount = 20000;
constexpr int filesPerFolder = 1000;

struct Fixture
{
    std::unique_ptr<tstartplanning> guide;
    std::vector<std::string> statedPaths;
    InstallationSettings settings;
};

// Files are named the Windows way, relative to the guide, so the check resolves them as it does for real.
inline QString storedName(int file)
{
    return QStringLiteral("map%1\\bestand%2.txs").arg(file / filesPerFolder).arg(file);
}

inline bool makeFiles(const QString &folder, int first, int count, std::vector<std::string> &statedPaths)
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
inline void addItems(tstartplanning &guide, int first, int count)
{
    for (int i = 0; i < count; ++i) {
        tstarter *item = guide.root->addChild(newItem(guide, QStringLiteral("item %1").arg(first / 2 + i)));
        item->kind = kindStatistics;
        item->statDataFile = storedName(first + 2 * i);
        item->statIniFile = storedName(first + 2 * i + 1);
    }
}

inline std::unique_ptr<tstartplanning> guideAt(const QString &filePath)
{
    auto guide = defaultNewGuide();
    guide->filePath = guide->fileName = filePath;
    guide->folder = guideFolder(filePath);
    return guide;
}

inline bool makeFixture(const QString &root, Fixture &fixture)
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

// Both benchmarks stop with the same message when the fixture cannot be built.
inline bool makeFixtureOrSay(const QTemporaryDir &root, Fixture &fixture)
{
    if (root.isValid() && makeFixture(root.path(), fixture))
        return true;
    std::fprintf(stderr, "could not build the fixture in %s\n", qPrintable(root.path()));
    return false;
}

} // namespace Lesloper::CheckedGuide
