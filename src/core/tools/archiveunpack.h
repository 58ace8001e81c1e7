#pragma once

#include "tools/archivecheck.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace Lesloper {

// An archive unpacked in two steps, so that a damaged or hostile archive changes nothing. stage() checks the
// archive and unpacks it into a temporary folder inside the target folder, verifying every entry's checksum
// on the way; commit() then moves each file into place. When a move fails, the files already moved are put
// back as they were. Whatever was not committed is removed with the object.
class StagedArchive
{
public:
    StagedArchive(QString archivePath, QString targetFolder);
    ~StagedArchive();

    // The limits' free space is filled in from the target's file system.
    bool stage(ArchiveLimits limits, QString *error);
    bool commit(QString *error);

    // The relative names of the files, in archive order (after stage()).
    QStringList fileNames() const;

private:
    bool unpack(zip *archive, const ArchiveEntry &entry, QString *error);
    bool checkTargets(QString *error) const;
    void rollBack(std::size_t moved);

    QString m_archivePath;
    QString m_target;
    std::unique_ptr<QTemporaryDir> m_staging;
    std::vector<ArchiveEntry> m_files;
    std::vector<bool> m_replaced; // per moved file: an older file was set aside
};

// Both steps at once: the archive's files in the folder, or nothing changed and *error says why.
bool unpackArchive(const QString &archivePath, const QString &targetFolder, QString *error);

} // namespace Lesloper
