#pragma once

#include <QString>

namespace Lesloper {

// Moves a file or folder to a new name on the same file system in one step, replacing a file already
// there, so that a reader sees either the old file or the new one and never a mixture. False with a Dutch
// message naming both when it could not be done.
bool replaceFile(const QString &from, const QString &to, QString *error);

} // namespace Lesloper
