#pragma once

#include <QString>

#include <functional>
#include <limits>
#include <optional>
#include <vector>

struct zip;

namespace Lesloper {

// What an archive from outside may hold before anything of it is written. A guide names at most some
// thousands of files of a few megabytes each; these bounds leave ample room for that and stop an archive
// that would fill the disk or its folder.
struct ArchiveLimits
{
    quint64 maxEntries = 100'000;
    quint64 maxTotalSize = quint64(8) << 30;
    quint64 freeBytes = std::numeric_limits<quint64>::max(); // on the file system it is unpacked to
    // An entry this large that packs this much tighter than any real file is a zip bomb.
    quint64 bombSize = quint64(10) << 20;
    quint64 bombRatio = 100;
};

struct ArchiveEntry
{
    quint64 index = 0;
    QString name; // relative, "/" separators, no "." or ".." segments
    bool isFolder = false;
    quint64 size = 0;
    qint64 modified = 0; // seconds since the epoch
};

// How a step with an archive went.
struct ArchiveResult
{
    QString error; // Dutch, naming the entry at fault; empty when the step succeeded

    bool ok() const { return error.isEmpty(); }
};

struct ArchiveInspection
{
    std::vector<ArchiveEntry> entries;
    QString error; // Dutch, naming the entry at fault

    bool ok() const { return error.isEmpty(); }
};

// The name an entry is unpacked under: backslashes read as "/", empty and "." segments dropped. Nothing
// for a name that is absolute, starts with a drive letter, climbs with ".." or ends up empty.
std::optional<QString> safeEntryName(const QString &stored);

// Everything that can be checked without unpacking: every name safe and used once, no links, no encrypted
// entries or methods libzip cannot read, the count and sizes within the limits, no zip bomb.
ArchiveInspection inspectArchive(zip *archive, const ArchiveLimits &limits);

// Reads one entry's data in pieces into write, which returns false to stop. An error when the data are
// damaged: a checksum (CRC) that does not match, or more data than the entry declares.
ArchiveResult readEntry(zip *archive, const ArchiveEntry &entry,
                        const std::function<bool(const char *, qint64)> &write);

} // namespace Lesloper
