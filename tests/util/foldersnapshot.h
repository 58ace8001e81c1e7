#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace Lesloper {

// Every file and folder below a folder, hidden ones included, by relative path, with each file's bytes
// (folders hold "<folder>"): two snapshots are equal exactly when nothing in the folder changed.
QMap<QString, QByteArray> folderSnapshot(const QString &folder);

// The same with what a hostile file might change besides the bytes: each file as its permission bits and the
// SHA-256 of its bytes, each link as its target (never followed), each folder as its permission bits.
QMap<QString, QString> folderState(const QString &folder);

} // namespace Lesloper
