#include "platform/writepermission.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace Lesloper {

bool setWritePermission(const QString &path, bool writable)
{
    // Through stat and chmod rather than QFile::setPermissions, which rebuilds the mode from its own flags
    // and so drops the set-user-id, set-group-id and sticky bits. The mode of a link is never taken nor
    // changed: its target was not the file the caller judged.
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (lstat(name.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t mode = writable ? (info.st_mode | S_IWUSR) : (info.st_mode & ~writeBits);
    return fchmodat(AT_FDCWD, name.constData(), mode & 07777, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace Lesloper
