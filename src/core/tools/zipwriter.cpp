#include "tools/zipwriter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <zip.h>

namespace Lesloper {

namespace {

// The level Info-ZIP uses by default: the archives are as small as the ones authors know, made as fast.
constexpr zip_uint32_t compressionLevel = 6;

QString zipErrorText(zip_error_t *error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}

QString failure(const QString &archivePath, const QString &reason)
{
    return QStringLiteral("Het zip-bestand \"%1\" kon niet worden gemaakt: %2").arg(archivePath, reason);
}

// Adds one file; false with the reason when it could not be added.
bool addMember(zip_t *archive, const ArchiveMember &member, QString *reason)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source =
        zip_source_file_create(QFile::encodeName(member.sourcePath).constData(), 0, -1 /* to the end */, &error);
    if (!source) {
        *reason = member.sourcePath + QStringLiteral(": ") + zipErrorText(&error);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    const zip_int64_t index =
        zip_file_add(archive, member.entryName.toUtf8().constData(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        *reason = member.sourcePath + QStringLiteral(": ") + QString::fromLocal8Bit(zip_strerror(archive));
        return false;
    }
    zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, compressionLevel);
    return true;
}

// A temporary archive that has not been written to for this long before a zip starts belongs to no running zip.
constexpr qint64 staleAfterSeconds = 60;

// libzip writes the new archive to "NAME.zip.XXXXXX" beside the old one; a zip that was killed leaves that file
// behind for good, however large. Links and files of other names are never touched.
void removeStaleTemporaryArchives(const QString &archivePath, const QDateTime &started)
{
    const QFileInfo archive(archivePath);
    const QRegularExpression temporaryName(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(archive.fileName())));
    const QDateTime staleBefore = started.addSecs(-staleAfterSeconds);
    const QFileInfoList entries =
        archive.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (temporaryName.match(entry.fileName()).hasMatch() && entry.lastModified() < staleBefore)
            QFile::remove(entry.filePath());
    }
}

} // namespace

ZipWriteResult writeZipArchive(const QString &archivePath, const std::vector<ArchiveMember> &members)
{
    removeStaleTemporaryArchives(archivePath, QDateTime::currentDateTime());
    ZipWriteResult result;
    int errorCode = 0;
    zip_t *archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE, &errorCode);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        result.error = failure(archivePath, zipErrorText(&error));
        zip_error_fini(&error);
        return result;
    }
    QSet<QString> names;
    QString reason;
    for (const ArchiveMember &member : members) {
        if (!addMember(archive, member, &reason)) {
            zip_discard(archive);
            result.error = failure(archivePath, reason);
            return result;
        }
        names.insert(member.entryName);
    }
    // libzip reads the files only now, into a temporary file that replaces the archive when all went well.
    if (zip_close(archive) != 0) {
        result.error = failure(archivePath, QString::fromLocal8Bit(zip_strerror(archive)));
        zip_discard(archive);
        return result;
    }
    result.zippedFiles = int(names.size());
    return result;
}

} // namespace Lesloper
