#include "tools/archiveunpack.h"

#include "platform/replacefile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <zip.h>

namespace Lesloper {

namespace {

// Files that the target held before are set aside here during commit(), so they can be put back.
const QString setAsideFolder = QStringLiteral(".vorige");

QString cannotOpen(const QString &archivePath, int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QStringLiteral("het archief \"%1\" kan niet worden gelezen: %2")
                             .arg(archivePath, QString::fromLocal8Bit(zip_error_strerror(&error)));
    zip_error_fini(&error);
    return text;
}

} // namespace

StagedArchive::StagedArchive(QString archivePath, QString targetFolder)
    : m_archivePath(std::move(archivePath)), m_target(QDir::cleanPath(targetFolder))
{
}

StagedArchive::~StagedArchive() = default;

QStringList StagedArchive::fileNames() const
{
    QStringList names;
    for (const ArchiveEntry &entry : m_files)
        names << entry.name;
    return names;
}

bool StagedArchive::stage(ArchiveLimits limits, QString *error)
{
    int code = 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(m_archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code), &zip_discard);
    if (!archive) {
        *error = cannotOpen(m_archivePath, code);
        return false;
    }
    if (const QStorageInfo storage(m_target); storage.isValid())
        limits.freeBytes = quint64(std::max<qint64>(storage.bytesAvailable(), 0));
    ArchiveInspection inspection = inspectArchive(archive.get(), limits);
    if (!inspection.ok()) {
        *error = inspection.error;
        return false;
    }
    m_staging = std::make_unique<QTemporaryDir>(m_target + QStringLiteral("/.lesloper-uitpakken-XXXXXX"));
    if (!m_staging->isValid()) {
        *error =
            QStringLiteral("in de map \"%1\" kan niet worden geschreven: %2").arg(m_target, m_staging->errorString());
        return false;
    }
    for (const ArchiveEntry &entry : inspection.entries) {
        if (!unpack(archive.get(), entry, error))
            return false;
        if (!entry.isFolder)
            m_files.push_back(entry);
    }
    return checkTargets(error);
}

bool StagedArchive::unpack(zip_t *archive, const ArchiveEntry &entry, QString *error)
{
    const QString path = m_staging->filePath(entry.name);
    if (entry.isFolder)
        return QDir().mkpath(path);
    QFile file(path);
    if (!QDir().mkpath(QFileInfo(path).path())) {
        *error =
            QStringLiteral("\"%1\" kan niet worden uitgepakt: de map ervoor kan niet worden gemaakt").arg(entry.name);
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("\"%1\" kan niet worden uitgepakt: %2").arg(entry.name, file.errorString());
        return false;
    }
    const auto write = [&file](const char *data, qint64 size) { return file.write(data, size) == size; };
    if (!readEntry(archive, entry, write, error))
        return false;
    if (entry.modified > 0)
        file.setFileTime(QDateTime::fromSecsSinceEpoch(entry.modified), QFileDevice::FileModificationTime);
    return true;
}

// A file cannot take the place of a folder, nor a folder that of a file; finding that out halfway through
// the moves would leave the guide's folder half updated.
bool StagedArchive::checkTargets(QString *error) const
{
    for (const ArchiveEntry &entry : m_files) {
        QString path = m_target;
        const QStringList segments = entry.name.split(QLatin1Char('/'));
        for (qsizetype i = 0; i < segments.size(); ++i) {
            path += QLatin1Char('/') + segments[i];
            const QFileInfo info(path);
            const bool last = i == segments.size() - 1;
            if (info.exists() && (last ? info.isDir() : !info.isDir())) {
                *error = QStringLiteral("\"%1\" kan niet worden geplaatst: \"%2\" staat in de weg")
                             .arg(entry.name, QDir::toNativeSeparators(path));
                return false;
            }
        }
    }
    return true;
}

bool StagedArchive::commit(QString *error)
{
    const QString aside = m_staging->filePath(setAsideFolder);
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        const QString &name = m_files[i].name;
        const QString target = m_target + QLatin1Char('/') + name;
        const QString setAside = aside + QLatin1Char('/') + QString::number(i);
        const bool existed = QFileInfo::exists(target);
        const bool ok = QDir().mkpath(QFileInfo(target).path()) && QDir().mkpath(aside) &&
                        (!existed || replaceFile(target, setAside, error)) &&
                        replaceFile(m_staging->filePath(name), target, error);
        if (!ok) {
            if (existed && QFileInfo::exists(setAside))
                replaceFile(setAside, target, nullptr);
            if (error->isEmpty())
                *error = QStringLiteral("\"%1\" kan niet worden geplaatst").arg(name);
            rollBack(i);
            return false;
        }
        m_replaced.push_back(existed);
    }
    return true;
}

void StagedArchive::rollBack(std::size_t moved)
{
    const QString aside = m_staging->filePath(setAsideFolder);
    for (std::size_t i = moved; i-- > 0;) {
        const QString target = m_target + QLatin1Char('/') + m_files[i].name;
        if (m_replaced[i])
            replaceFile(aside + QLatin1Char('/') + QString::number(i), target, nullptr);
        else
            QFile::remove(target);
    }
}

bool unpackArchive(const QString &archivePath, const QString &targetFolder, QString *error)
{
    StagedArchive staged(archivePath, targetFolder);
    return staged.stage({}, error) && staged.commit(error);
}

} // namespace Lesloper
