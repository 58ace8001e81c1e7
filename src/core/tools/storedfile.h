#pragma once

#include <QString>

namespace Lesloper {

// True when the stored name, resolved against the guide's folder as the program starts it, names a file. A
// folder of that name is not the file an item needs.
bool storedFileExists(const QString &stored, const QString &guideFolder);

} // namespace Lesloper
