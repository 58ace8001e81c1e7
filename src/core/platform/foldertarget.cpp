/*
 * Resolves a relative name inside a folder segment by segment with lstat, so no link is followed.
 * A segment missing in its exact case is looked up again without regard to case, through a cache
 * of folder listings. The first missing segment marks everything below it as new, and a link or
 * file in the way stops the walk, naming the segment at fault. The other functions repeat the link
 * check, test existence and make folders under the same no-follow rule.
 */
#include "platform/foldertarget.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace Lesloper {

namespace {

enum class Kind { Missing, Folder, Link, Other };

// lstat reports the link itself, not its target. Any lstat failure, not only a missing entry,
// reads as Missing.
Kind kindOf(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return Kind::Missing;
    if (S_ISLNK(info.st_mode))
        return Kind::Link;
    return S_ISDIR(info.st_mode) ? Kind::Folder : Kind::Other;
}

// For the last segment only an existing folder is a problem, since a file or link there gets
// replaced. Before the last segment, a link or a plain file is a problem.
FolderTarget::Problem problemOf(Kind kind, bool last)
{
    if (last)
        return kind == Kind::Folder ? FolderTarget::Problem::FolderInWay : FolderTarget::Problem::None;
    if (kind == Kind::Link)
        return FolderTarget::Problem::ThroughLink;
    return kind == Kind::Other ? FolderTarget::Problem::FileInWay : FolderTarget::Problem::None;
}

} // namespace

QString FolderNamesIgnoringCase::find(const QString &folder, const QString &name)
{
    // Each folder is listed once and kept, so changes made on disk later are not seen through this
    // object.
    auto known = m_folders.find(folder);
    if (known == m_folders.end()) {
        QHash<QString, QString> entries;
        const QStringList names =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString &entry : names) {
            const QString folded = entry.toCaseFolded();
            if (!entries.contains(folded))
                entries.insert(folded, entry);
        }
        known = m_folders.insert(folder, entries);
    }
    // A name with no entry gives an empty QString.
    return known->value(name.toCaseFolded());
}

FolderTarget findFolderTarget(const QString &folder, const QString &relative, FolderNamesIgnoringCase &names)
{
    FolderTarget target;
    const QStringList segments = relative.split(QLatin1Char('/'));
    QStringList onDisk;
    bool missing = false; // below a missing folder everything is new, in the archive's letter case
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const bool last = i == segments.size() - 1;
        // For the first segment onDisk is empty, so the parent is the folder with a trailing
        // slash.
        const QString parent = folder + QLatin1Char('/') + onDisk.join(QLatin1Char('/'));
        QString segment = segments[i];
        // Once a segment is missing, nothing below it is looked up on disk.
        Kind kind = missing ? Kind::Missing : kindOf(parent + QLatin1Char('/') + segment);
        if (kind == Kind::Missing && !missing) {
            // The case-insensitive match has its own kind read again, since it may be a link or a
            // file.
            if (const QString match = names.find(parent, segment); !match.isEmpty()) {
                segment = match;
                kind = kindOf(parent + QLatin1Char('/') + segment);
            }
        }
        onDisk << segment;
        if (kind == Kind::Missing) {
            missing = true;
            // Example: relative "a/b/c" with "A" on disk and no "b" inside it gives newFolders
            // "A/b" and name "A/b/c".
            if (!last)
                target.newFolders << onDisk.join(QLatin1Char('/'));
            continue;
        }
        target.problem = problemOf(kind, last);
        if (!target.ok()) {
            target.problemAt = onDisk.join(QLatin1Char('/'));
            return target;
        }
        // Intermediate folders set this false, so it ends true only when the last segment exists.
        target.exists = last;
    }
    target.name = onDisk.join(QLatin1Char('/'));
    return target;
}

bool passesThroughLink(const QString &folder, const QString &relative)
{
    QString path = folder;
    const QStringList segments = relative.split(QLatin1Char('/'));
    // The loop stops before the last segment, whose link is replaced rather than followed.
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        path += QLatin1Char('/') + segments[i];
        // Anything but a real folder counts here, a segment that has gone missing included.
        if (kindOf(path) != Kind::Folder)
            return true;
    }
    return false;
}

bool existsNoFollow(const QString &path)
{
    return kindOf(path) != Kind::Missing;
}

bool makeFolderNoFollow(const QString &path)
{
    // mkdir does not follow a link at the final component. On EEXIST, success depends on lstat
    // finding a real folder, so a link to a folder fails.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0)
        return true;
    return errno == EEXIST && kindOf(path) == Kind::Folder;
}

} // namespace Lesloper
