#pragma once

#include <QString>

#include <vector>

namespace Lesloper {

// A file to pack and the name it is stored under.
struct ArchiveMember
{
    QString sourcePath;
    QString entryName;
};

struct ZipWriteResult
{
    int zippedFiles = 0; // different entry names written; a file listed twice is stored once
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Adds the files to the archive, replacing entries of the same name and keeping the others; a missing
// archive is created. The archive is written to a temporary file beside it that replaces it only when every
// file was packed, so a failure leaves the old archive as it was; the error then names the archive. Temporary
// archives that a killed zip left beside this one, not written to for a minute, are removed first.
ZipWriteResult writeZipArchive(const QString &archivePath, const std::vector<ArchiveMember> &members);

} // namespace Lesloper
