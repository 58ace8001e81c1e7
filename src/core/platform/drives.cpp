/*
 * Lists the roots of mounted volumes that a program search should walk. A volume counts only when
 * it is valid, ready and writable, its file-system type is not excluded, and its root is not under
 * a kernel root. The roots come back without duplicates and sorted.
 */
#include "platform/drives.h"

#include <QStorageInfo>

#include <algorithm>
#include <array>

namespace Lesloper {

namespace {

// Kernel and memory file systems hold no installed programs; network ones would make a search crawl.
constexpr std::array excludedTypes{
    "proc",        "sysfs",      "devtmpfs",    "devpts",   "tmpfs",       "ramfs",      "cgroup",
    "cgroup2",     "securityfs", "debugfs",     "tracefs",  "configfs",    "fusectl",    "mqueue",
    "hugetlbfs",   "pstore",     "bpf",         "autofs",   "binfmt_misc", "efivarfs",   "rpc_pipefs",
    "nsfs",        "nfs",        "nfs4",        "nfsd",     "cifs",        "smb3",       "smbfs",
    "ncpfs",       "afs",        "9p",          "ceph",     "glusterfs",   "fuse.sshfs", "fuse.gvfsd-fuse",
    "fuse.rclone", "davfs",      "fuse.portal", "squashfs", "iso9660",     "udf",
};

// These roots are excluded even when their file-system type passes the type list.
constexpr std::array excludedRoots{"/proc", "/sys", "/dev", "/run"};

bool underExcludedRoot(const QString &root)
{
    return std::any_of(excludedRoots.begin(), excludedRoots.end(), [&root](const char *excluded) {
        const QLatin1String prefix(excluded);
        // Matches the root itself or a path below it with a slash. So "/devices" stays in, while
        // "/dev/shm" is excluded.
        return root == prefix || root.startsWith(prefix + QLatin1Char('/'));
    });
}

} // namespace

bool isFixedFileSystemType(const QByteArray &type)
{
    // Uses exact, case-sensitive comparison, so any type not in the list, such as an unlisted fuse
    // type, counts as fixed.
    return std::none_of(excludedTypes.begin(), excludedTypes.end(),
                        [&type](const char *excluded) { return type == excluded; });
}

QStringList fixedDrives()
{
    QStringList roots;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        // A root mounted more than once is listed once.
        if (volume.isValid() && volume.isReady() && !volume.isReadOnly() &&
            isFixedFileSystemType(volume.fileSystemType()) && !underExcludedRoot(volume.rootPath()) &&
            !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    // A plain string sort puts "/" before every other absolute path, since each of those starts
    // with "/" and is longer.
    std::sort(roots.begin(), roots.end());
    return roots;
}

} // namespace Lesloper
