#include "util/foldersnapshot.h"

#include "util/testfiles.h"

#include <QDir>
#include <QDirIterator>

namespace Lesloper {

QMap<QString, QByteArray> folderSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> snapshot;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        snapshot.insert(root.relativeFilePath(path),
                        it.fileInfo().isDir() ? QByteArrayLiteral("<folder>") : readFileBytes(path));
    }
    return snapshot;
}

} // namespace Lesloper
