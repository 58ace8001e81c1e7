#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace Lesloper {

// The folder beside a guide that files from elsewhere are copied into, so that the guide and its files travel
// as one folder. Nothing in it is ever overwritten: a name already taken (in any letter case, since the
// folder may be unpacked on a computer that does not tell them apart) holding other content makes the copy
// "name (2).ext", "name (3).ext", ...; a file with the same content is used as it is, so identical files are
// copied once. Every path here is a real path (links resolved).
class CollectionFolder
{
public:
    // packageFolder: the guide's folder, as a real path; name: one folder name.
    CollectionFolder(const QString &packageFolder, const QString &name);

    // Makes the folder when it is missing. False with a Dutch message when it cannot be made, or when it is
    // not a plain folder inside the guide's folder (a link leading elsewhere would scatter the copies).
    bool prepare(QString *error);

    const QString &path() const { return m_path; }

    // Where the content of source is in the folder: a copy made now, or a file there with the same content.
    // Empty with a Dutch message when the source cannot be read or the copy cannot be written. *copied tells
    // whether this call made a new copy.
    QString place(const QString &source, bool *copied, QString *error);
    // A free name for a new file that is not a plain copy, taken from now on.
    QString reserve(const QString &fileName);

private:
    QString freeName(const QString &fileName, const QByteArray &hash, bool *sameContent);
    QString copyInto(const QString &source, const QString &target, QString *error);

    QString m_path;
    QHash<QString, QString> m_taken;        // lower-cased name -> name as it is in the folder
    QHash<QString, QString> m_bySource;     // source -> its place
    QHash<QByteArray, QString> m_byContent; // content hash -> a place holding that content
};

// True for a name that makes one folder beside the guide: not empty, no separator, not "." or "..".
bool isCollectionFolderName(const QString &name);

} // namespace Lesloper
