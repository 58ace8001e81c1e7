/*
 * Records a folder's contents for before-and-after comparisons in two ways. folderSnapshot lets
 * QDirIterator recurse and stores each file's raw bytes. folderState walks the tree itself with a
 * stack of folders still to read, so a link is recorded but never entered, and it stores
 * permissions with a SHA-256 digest.
 */
#include "util/foldersnapshot.h"

#include "util/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <vector>

namespace Lesloper {

QMap<QString, QByteArray> folderSnapshot(const QString &folder)
{
    QMap<QString, QByteArray> snapshot;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Keys are relative to the given folder, and folders get a marker so that an empty folder
        // still shows up.
        snapshot.insert(root.relativeFilePath(path),
                        it.fileInfo().isDir() ? QByteArrayLiteral("<folder>") : readFileBytes(path));
    }
    return snapshot;
}

QMap<QString, QString> folderState(const QString &folder)
{
    QMap<QString, QString> state;
    const QDir root(folder);
    // Links are recorded, not entered: a folder link must not bring another folder into the state.
    std::vector<QString> pending{folder};
    while (!pending.empty()) {
        // The iterator copies the path when it is made, so the stack entry can be popped right
        // after.
        QDirIterator entries(pending.back(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        pending.pop_back();
        while (entries.hasNext()) {
            const QString path = entries.next();
            const QFileInfo info = entries.fileInfo();
            // operator[] creates the entry, and the branches below fill it in.
            QString &entry = state[root.relativeFilePath(path)];
            if (info.isSymLink()) {
                entry = QStringLiteral("link ") + info.symLinkTarget();
                continue;
            }
            // The permission flags are written as a hex number. A folder keeps only this and is
            // pushed onto the stack, which makes the walk depth first.
            entry = QString::number(int(info.permissions()), 16);
            if (info.isDir()) {
                pending.push_back(path);
                continue;
            }
            entry += u' ' + QString::fromLatin1(
                                QCryptographicHash::hash(readFileBytes(path), QCryptographicHash::Sha256).toHex());
        }
    }
    return state;
}

} // namespace Lesloper
