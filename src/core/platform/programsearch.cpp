#include "platform/programsearch.h"

#include "document/datetimevalue.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

#include <climits>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lesloper {

namespace {

constexpr int progressInterval = 64;

// Kernel and run-time folders of the root file system hold no installed programs.
bool isSystemFolder(const std::string &folder, const std::string &name)
{
    return folder == "/" && (name == "proc" || name == "sys" || name == "dev" || name == "run");
}

// Opens a folder by a path of any length. The kernel refuses paths of PATH_MAX bytes or more, so a longer
// one is opened in pieces below that size, each relative to the folder the piece before it opened.
int openFolder(const std::string &path)
{
    int folder = AT_FDCWD;
    std::size_t start = 0;
    while (start < path.size()) {
        std::size_t end = path.size();
        if (end - start >= PATH_MAX) {
            end = path.rfind('/', start + PATH_MAX - 1);
            if (end == std::string::npos || end <= start)
                end = start; // one name longer than any folder can hold
        }
        const int next =
            end == start ? -1
                         : openat(folder, path.substr(start, end - start).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder != AT_FDCWD)
            close(folder);
        if (next < 0)
            return -1;
        folder = next;
        start = end + 1;
    }
    return folder;
}

bool endsWithExe(const std::string &name)
{
    return name.size() >= 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0;
}

// A file that merely shares the program's name (a keyboard layout called "pl", a test's empty stand-in) must
// not become the program: a Windows program starts with the "MZ" of its header, any other must be
// executable.
bool isProgramFile(int folder, const std::string &name)
{
    if (!endsWithExe(name))
        return faccessat(folder, name.c_str(), X_OK, 0) == 0;
    const int file = openat(folder, name.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return false;
    char magic[2] = {};
    const bool windowsProgram = read(file, magic, 2) == 2 && magic[0] == 'M' && magic[1] == 'Z';
    close(file);
    return windowsProgram;
}

// Plain POSIX calls: a search may cover a whole disk, and QDir's per-entry objects would cost several
// times the time the file system itself needs.
class DiskSearch
{
public:
    DiskSearch(const QString &name, double minimum, const SearchProgress &progress)
        : m_name(QFile::encodeName(name)), m_nameText(name), m_progress(progress),
          m_minimumMsecs(fromDateTimeValue(minimum).toMSecsSinceEpoch())
    {
        m_ascii =
            std::all_of(m_name.begin(), m_name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    }

    std::string searchRoot(std::string root);
    bool isCancelled() const { return m_cancelled; }

private:
    struct Listing
    {
        std::vector<std::string> subfolders;
        std::vector<std::string> matches;
    };

    bool nameMatches(const char *entry) const;
    bool reportProgress(const std::string &folder);
    bool readFolder(const std::string &folder, dev_t device, Listing &listing) const;
    std::string hitAmong(const std::string &folder, std::vector<std::string> &matches) const;

    QByteArray m_name;
    QString m_nameText;
    bool m_ascii = true;
    const SearchProgress &m_progress;
    qint64 m_minimumMsecs;
    qint64 m_folders = 0;
    bool m_cancelled = false;
};

bool DiskSearch::nameMatches(const char *entry) const
{
    if (m_ascii)
        return strcasecmp(entry, m_name.constData()) == 0;
    return QFile::decodeName(entry).compare(m_nameText, Qt::CaseInsensitive) == 0;
}

bool DiskSearch::reportProgress(const std::string &folder)
{
    if (m_progress && m_folders++ % progressInterval == 0 && !m_progress(QFile::decodeName(folder.c_str())))
        m_cancelled = true;
    return !m_cancelled;
}

// Lists one folder when it lies on the root's file system; a folder that cannot be read is passed over.
bool DiskSearch::readFolder(const std::string &folder, dev_t device, Listing &listing) const
{
    const int descriptor = openFolder(folder);
    if (descriptor < 0)
        return false;
    DIR *dir = fdopendir(descriptor);
    if (!dir) {
        close(descriptor);
        return false;
    }
    struct stat info;
    if (fstat(dirfd(dir), &info) != 0 || info.st_dev != device) {
        closedir(dir);
        return false;
    }
    while (const dirent *entry = readdir(dir)) {
        const char *name = entry->d_name;
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0)))
            continue;
        if (nameMatches(name))
            listing.matches.emplace_back(name);
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat entryInfo;
            isFolder = fstatat(dirfd(dir), name, &entryInfo, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(entryInfo.st_mode);
        }
        if (isFolder)
            listing.subfolders.emplace_back(name);
    }
    closedir(dir);
    return true;
}

std::string DiskSearch::hitAmong(const std::string &folder, std::vector<std::string> &matches) const
{
    std::sort(matches.begin(), matches.end());
    std::stable_partition(matches.begin(), matches.end(),
                          [this](const std::string &match) { return match == m_name.constData(); });
    if (matches.empty())
        return {};
    const int descriptor = openFolder(folder);
    if (descriptor < 0)
        return {};
    std::string hit;
    for (const std::string &match : matches) {
        struct stat info;
        if (fstatat(descriptor, match.c_str(), &info, 0) != 0 || !S_ISREG(info.st_mode) ||
            !isProgramFile(descriptor, match))
            continue;
        const qint64 modified = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
        if (modified > m_minimumMsecs) {
            hit = folder + match;
            break;
        }
    }
    close(descriptor);
    return hit;
}

std::string DiskSearch::searchRoot(std::string root)
{
    if (root.empty() || root.back() != '/')
        root += '/';
    struct stat rootInfo;
    if (lstat(root.c_str(), &rootInfo) != 0 || !S_ISDIR(rootInfo.st_mode))
        return {};
    // Depth first with an explicit stack: a folder's own entry first, then each subfolder whole, in order.
    std::vector<std::string> pending{root};
    while (!pending.empty()) {
        const std::string folder = std::move(pending.back());
        pending.pop_back();
        if (!reportProgress(folder))
            return {};
        Listing listing;
        if (!readFolder(folder, rootInfo.st_dev, listing))
            continue;
        if (std::string hit = hitAmong(folder, listing.matches); !hit.empty())
            return hit;
        std::sort(listing.subfolders.begin(), listing.subfolders.end());
        for (auto it = listing.subfolders.rbegin(); it != listing.subfolders.rend(); ++it) {
            if (!isSystemFolder(folder, *it))
                pending.push_back(folder + *it + '/');
        }
    }
    return {};
}

} // namespace

QString findProgramOnDisk(const QString &name, double minimum, const QStringList &roots, const SearchProgress &progress)
{
    if (name.isEmpty())
        return {};
    DiskSearch search(name, minimum, progress);
    for (const QString &root : roots) {
        const std::string hit = search.searchRoot(QFile::encodeName(root).toStdString());
        if (!hit.empty())
            return QFile::decodeName(hit.c_str());
        if (search.isCancelled())
            break;
    }
    return {};
}

} // namespace Lesloper
