#pragma once

#include "platform/foldertarget.h"
#include "platform/foldertransaction.h"
#include "tools/archivecheck.h"

#include <QString>

#include <memory>
#include <vector>

namespace Lesloper {

class StagingFolder;

// An archive unpacked in two steps, so that a damaged or hostile archive changes nothing. stage() checks the
// archive and unpacks it into a staging folder inside the target folder, verifying every entry's checksum
// on the way, and finds where each file lands: under the name of the file it replaces in whatever letter
// case that has, never through a link. commit() then moves the files into place as one transaction that
// survives a kill. Whatever was not committed is removed with the object.
class StagedArchive
{
public:
    explicit StagedArchive(QString targetFolder);
    ~StagedArchive();

    // Makes the staging folder; an error when the target folder cannot be written.
    ArchiveResult prepare();
    // Where inside the staging folder a download waits to be staged (after prepare()).
    QString downloadPath() const;

    // The limits' free space is filled in from the target's file system.
    ArchiveResult stage(const QString &archivePath, ArchiveLimits limits);

    struct CommitOrder
    {
        QString last;      // the relative name on disk of the file that moves last: the guide
        QString archiveAs; // when set, the downloaded archive is put in place under this relative name
        Checkpoint checkpoint;
    };
    ArchiveResult commit(const CommitOrder &order);

    // The unpacked copy of the file that will replace the relative name on disk; empty when there is none.
    QString stagedFile(const QString &diskName) const;

private:
    struct StagedFile
    {
        ArchiveEntry entry;
        FolderTarget target;
    };

    ArchiveResult unpack(zip *archive, const ArchiveEntry &entry);
    ArchiveResult findTargets(const std::vector<ArchiveEntry> &entries);

    QString m_target;
    std::unique_ptr<StagingFolder> m_staging;
    std::vector<StagedFile> m_files;
};

// Both steps at once: the archive's files in the folder, or nothing changed and the error says why.
ArchiveResult unpackArchive(const QString &archivePath, const QString &targetFolder);

} // namespace Lesloper
