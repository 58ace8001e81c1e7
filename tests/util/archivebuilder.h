#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <sys/stat.h>
#include <zip.h>

namespace Lesloper {

// Writes zip archives for tests, hostile ones included: any entry name, a Unix mode (a link), stored or
// deflated data. For tests that link libzip (through the tools library).
struct TestArchiveEntry
{
    QString name;
    QByteArray data;
    bool stored = false; // else deflated
    quint32 unixMode = S_IFREG | 0644;
};

inline bool writeTestArchive(const QString &path, const QList<TestArchiveEntry> &entries)
{
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive)
        return false;
    for (const TestArchiveEntry &entry : entries) {
        zip_source_t *source = zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        zip_set_file_compression(archive, zip_uint64_t(index), entry.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, entry.unixMode << 16);
    }
    return zip_close(archive) == 0;
}

// The entries of an archive by name with their data; empty when it cannot be read.
inline QList<std::pair<QString, QByteArray>> readTestArchive(const QString &path)
{
    QList<std::pair<QString, QByteArray>> entries;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!archive)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(archive, zip_uint64_t(i), 0, &stat);
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t *file = zip_fopen_index(archive, zip_uint64_t(i), 0);
        const zip_int64_t read = file ? zip_fread(file, data.data(), stat.size) : -1;
        if (file)
            zip_fclose(file);
        entries.append({QString::fromUtf8(stat.name), read == zip_int64_t(stat.size) ? data : QByteArray()});
    }
    zip_discard(archive);
    return entries;
}

} // namespace Lesloper
