#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Lesloper {

// Every file and folder below a folder, hidden ones included, by relative path, with each file's bytes
// (folders hold "<folder>"): two snapshots are equal exactly when nothing in the folder changed.
QMap<QString, QByteArray> folderSnapshot(const QString &folder);

} // namespace Lesloper
