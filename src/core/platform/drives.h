#pragma once

#include <QByteArray>
#include <QStringList>

namespace Lesloper {

// The roots of the mounted local file systems where programs can be installed, "/" first: what fixed
// disks are on Windows. Pseudo, network and read-only file systems do not count.
QStringList fixedDrives();

bool isFixedFileSystemType(const QByteArray &type);

} // namespace Lesloper
