/*
 * Decides whether a zip archive opened through libzip may be unpacked, and streams single entries
 * out of it. inspectArchive runs each entry through checkEntry, which tests the name, links,
 * encryption and compression. It then checks the compression ratio, duplicate names and the
 * running total of declared sizes, and stops at the first problem with a message for the user.
 * readEntry copies one inspected entry in fixed-size chunks to the caller's write callback. It
 * refuses data beyond the entry's declared size, since the size limits were checked against that
 * declared size.
 */
#include "tools/archivecheck.h"

#include <QRegularExpression>
#include <QSet>

#include <zip.h>

#include <memory>

namespace Lesloper {

namespace {

// An entry made on Unix keeps its file's mode in the upper half of the external attributes. The zip format
// fixes these bits whatever system reads the archive, so they are named here rather than taken from the host.
constexpr zip_uint32_t unixModeShift = 16;
// Masks the file-type part of the mode. 0120000 is the POSIX symbolic-link type, so regular files
// and folders never match.
constexpr zip_uint32_t unixFileTypeBits = 0170000;
constexpr zip_uint32_t unixSymbolicLink = 0120000;

bool isLink(zip_t *archive, zip_uint64_t index)
{
    // Only entries marked as made on Unix are checked; if the attributes cannot be read, the entry
    // is not treated as a link.
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> unixModeShift) & unixFileTypeBits) == unixSymbolicLink;
}

// The stored name is quoted in front of the reason, so every message has the same shape.
QString refusal(const QString &name, const QString &reason)
{
    return QStringLiteral("\"%1\" %2").arg(name, reason);
}

// Holds either an entry or the reason it was refused; an empty error means the entry passed.
struct CheckedEntry
{
    ArchiveEntry entry;
    QString error; // why the entry cannot be unpacked

    bool ok() const { return error.isEmpty(); }
};

CheckedEntry checkEntry(zip_t *archive, zip_uint64_t index)
{
    zip_stat_t stat;
    // A failed stat, or one without a name, stops the whole inspection with libzip's message.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
        return {{}, QStringLiteral("het archief is beschadigd: %1").arg(QString::fromLocal8Bit(zip_strerror(archive)))};
    // Names are read as UTF-8, and refusals quote this stored form rather than the cleaned name.
    const QString stored = QString::fromUtf8(stat.name);
    const std::optional<QString> name = safeEntryName(stored);
    if (!name)
        return {{}, refusal(stored, QStringLiteral("wijst buiten de map van de lesloper"))};
    if (isLink(archive, index))
        return {{}, refusal(stored, QStringLiteral("is een koppeling"))};
    // Encrypted entries and compression methods libzip cannot decompress are refused here rather
    // than failing later in readEntry.
    if (stat.encryption_method != ZIP_EM_NONE || !zip_compression_method_supported(stat.comp_method, 0))
        return {{}, refusal(stored, QStringLiteral("is versleuteld of op een onbekende manier ingepakt"))};
    CheckedEntry checked;
    ArchiveEntry &entry = checked.entry;
    entry.index = index;
    entry.name = *name;
    // This test uses the stored name because safeEntryName drops the trailing separator: "docs/"
    // becomes "docs".
    entry.isFolder = stored.endsWith(QLatin1Char('/')) || stored.endsWith(QLatin1Char('\\'));
    entry.size = stat.size;
    // The modification time is 0 when libzip reports none.
    entry.modified = (stat.valid & ZIP_STAT_MTIME) ? qint64(stat.mtime) : 0;
    return checked;
}

bool isBomb(const ArchiveEntry &entry, quint64 compressedSize, const ArchiveLimits &limits)
{
    // Both conditions must hold, so entries at or below bombSize pass whatever their ratio.
    // Dividing the size instead of multiplying the compressed size avoids overflow. With ratio
    // 100, a 1,000,000,000-byte entry stored in 5,000,000 bytes gives 10,000,000 > 5,000,000 and
    // is refused. bombRatio must not be zero.
    return entry.size > limits.bombSize && entry.size / limits.bombRatio > compressedSize;
}

} // namespace

std::optional<QString> safeEntryName(const QString &stored)
{
    // Matches a drive letter at the start, such as "C:", with or without a separator after it.
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    QString name = stored;
    // Backslashes count as separators, so names from either kind of system normalise alike.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.startsWith(QLatin1Char('/')) || driveLetter.match(name).hasMatch())
        return std::nullopt;
    QStringList kept;
    // Empty and "." segments are dropped, so "a\\.\\b//c/" becomes "a/b/c". A single ".." anywhere
    // refuses the whole name, even in "a/../a".
    for (const QString &segment : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".."))
            return std::nullopt;
        if (segment != QLatin1String("."))
            kept << segment;
    }
    // A name made only of separators and dots, such as "./", names nothing and is refused.
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(QLatin1Char('/'));
}

ArchiveInspection inspectArchive(zip_t *archive, const ArchiveLimits &limits)
{
    ArchiveInspection result;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // This check runs before any entry is read; a negative count from libzip takes the same path.
    if (count < 0 || quint64(count) > limits.maxEntries) {
        result.error = QStringLiteral("het archief heeft meer dan %1 bestanden").arg(limits.maxEntries);
        return result;
    }
    // Names are compared after normalisation, so "a/b" and "a//b" count as the same entry.
    QSet<QString> names;
    quint64 total = 0;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        CheckedEntry checked = checkEntry(archive, index);
        if (!checked.ok()) {
            // On any refusal, the entries accepted before it stay in result.entries, so callers
            // must test error first.
            result.error = checked.error;
            return result;
        }
        ArchiveEntry &entry = checked.entry;
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        // These are the sizes zip_stat declares; readEntry holds the actual data to them while
        // unpacking.
        if (isBomb(entry, stat.comp_size, limits)) {
            result.error = refusal(
                entry.name,
                QStringLiteral("pakt uit tot meer dan %1 keer zijn omvang (een zip-bom)").arg(limits.bombRatio));
            return result;
        }
        if (names.contains(entry.name)) {
            result.error = refusal(entry.name, QStringLiteral("staat meer dan eens in het archief"));
            return result;
        }
        names.insert(entry.name);
        total += entry.size;
        // The running total of declared sizes is compared with both limits, and the message quotes
        // the lower one.
        if (total > limits.maxTotalSize || total > limits.freeBytes) {
            result.error = QStringLiteral("uitgepakt is het archief groter dan de %1 bytes die er plaats voor is")
                               .arg(std::min(limits.maxTotalSize, limits.freeBytes));
            return result;
        }
        result.entries.push_back(std::move(entry));
    }
    return result;
}

ArchiveResult readEntry(zip_t *archive, const ArchiveEntry &entry,
                        const std::function<bool(const char *, qint64)> &write)
{
    // The unique_ptr runs zip_fclose on every return path.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, entry.index, 0),
                                                                  &zip_fclose);
    if (!file)
        return {
            refusal(entry.name,
                    QStringLiteral("kan niet worden gelezen: %1").arg(QString::fromLocal8Bit(zip_strerror(archive))))};
    // Reads go through a 256 KiB buffer on the heap.
    constexpr qint64 bufferSize = 256 * 1024;
    const auto buffer = std::make_unique<char[]>(bufferSize);
    quint64 total = 0;
    for (;;) {
        const zip_int64_t read = zip_fread(file.get(), buffer.get(), bufferSize);
        if (read < 0)
            return {refusal(
                entry.name,
                QStringLiteral("is beschadigd: %1").arg(QString::fromLocal8Bit(zip_file_strerror(file.get()))))};
        // A read of zero bytes means the entry has ended, and the default-constructed result
        // stands for success.
        if (read == 0)
            return {};
        total += quint64(read);
        // The declared size bounded the checks above; data beyond it would escape them.
        if (total > entry.size)
            return {refusal(entry.name, QStringLiteral("bevat meer gegevens dan het archief opgeeft"))};
        // A chunk that passed the size check is handed over whole. A false return stops reading,
        // and the earlier chunks stay written.
        if (!write(buffer.get(), read))
            return {refusal(entry.name, QStringLiteral("kon niet worden weggeschreven"))};
    }
}

} // namespace Lesloper
