#include "platform/writepermission.h"

#include <QFile>

#include <sys/stat.h>

namespace Lesloper {

bool setWritePermission(const QString &path, bool writable)
{
    // Through stat and chmod rather than QFile::setPermissions, which rebuilds the mode from its own flags
    // and so drops the set-user-id, set-group-id and sticky bits.
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (stat(name.constData(), &info) != 0)
        return false;
    const mode_t writeBits = S_IWUSR | S_IWGRP | S_IWOTH;
    const mode_t mode = writable ? (info.st_mode | S_IWUSR) : (info.st_mode & ~writeBits);
    return chmod(name.constData(), mode & 07777) == 0;
}

} // namespace Lesloper
