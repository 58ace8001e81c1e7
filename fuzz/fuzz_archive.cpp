// Feeds arbitrary bytes to the check that every archive from the web passes before anything of it is
// written: libzip reads them from memory, the names, sizes and kinds of the entries are checked, and the
// data of every entry the check lets through is read to the end, its checksum verified. A name the check
// lets through must never climb out of the folder it would be unpacked into.
#include "tools/archivecheck.h"

#include <QStringList>

#include <zip.h>

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(data, size, 0, &error);
    zip_error_fini(&error);
    if (!source)
        return 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr), &zip_discard);
    if (!archive) {
        zip_source_free(source);
        return 0;
    }
    // Small bounds keep each input fast; the checks are the same at any size.
    Lesloper::ArchiveLimits limits;
    limits.maxTotalSize = 64 << 20;
    const Lesloper::ArchiveInspection inspection = Lesloper::inspectArchive(archive.get(), limits);
    for (const Lesloper::ArchiveEntry &entry : inspection.entries) {
        if (entry.name.startsWith(QLatin1Char('/')) ||
            entry.name.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            std::abort();
        if (entry.isFolder)
            continue;
        quint64 read = 0;
        Lesloper::readEntry(archive.get(), entry, [&read](const char *, qint64 n) {
            read += quint64(n);
            return true;
        });
        if (read > entry.size)
            std::abort();
    }
    return 0;
}
