#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace Lesloper {

// Where a relative name from outside (an archive entry) lands inside a folder, found without following a
// single link. Each segment that exists in another letter case is taken under its name on disk, as the
// guide's own names are resolved, so a file made on Windows replaces the file it means.
struct FolderTarget
{
    enum class Problem {
        None,
        ThroughLink, // a segment before the last is a link: writing there would leave the folder
        FileInWay,   // a segment before the last is a file, not a folder
        FolderInWay  // the last segment is a folder
    };

    QString name;           // relative, "/" separators, existing segments as on disk
    bool exists = false;    // the last segment exists (a file, or a link that is replaced, never followed)
    QStringList newFolders; // relative names of the folders that have to be made, the outer one first
    Problem problem = Problem::None;
    QString problemAt; // relative name of the segment at fault

    bool ok() const { return problem == Problem::None; }
};

// The entries of the folders looked at so far, by their names without regard to case (the first by name
// order, as stored names resolve), so that finding many names reads each folder once.
class FolderNamesIgnoringCase
{
public:
    // The entry of folder that is name in any letter case; empty when there is none.
    QString find(const QString &folder, const QString &name);

private:
    QHash<QString, QHash<QString, QString>> m_folders;
};

// relative uses "/" and holds no "." or ".." segments (a name safeEntryName let through).
FolderTarget findFolderTarget(const QString &folder, const QString &relative, FolderNamesIgnoringCase &names);

// True when a segment of relative before its last one is a link, or anything but a folder; checked again
// right before a file is moved, as the folder may have changed since it was staged.
bool passesThroughLink(const QString &folder, const QString &relative);

// Whether anything (a link included, never followed) has the path.
bool existsNoFollow(const QString &path);

// Makes one folder (its parent exists) without following a link: an existing folder is fine, an existing
// link or file is not.
bool makeFolderNoFollow(const QString &path);

} // namespace Lesloper
