#pragma once

#include <QByteArray>
#include <QString>

namespace Lesloper {

// Whole-file reads and writes for fixtures and results. A file that cannot be read gives no bytes; a write
// reports whether every byte arrived.
QByteArray readFileBytes(const QString &path);
bool writeFileBytes(const QString &path, const QByteArray &bytes);

} // namespace Lesloper
