#include "tools/archiveunpack.h"

#include "platform/folderjournal.h"
#include "platform/stagingfolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <zip.h>

namespace Lesloper {

namespace {

// Inside the staging folder: the unpacked files under their archive names, and the download.
const QString unpackedFolder = QStringLiteral("nieuw/");
const QString downloadName = QStringLiteral("archief.zip");

QString cannotOpen(const QString &archivePath, int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QStringLiteral("het archief \"%1\" kan niet worden gelezen: %2")
                             .arg(archivePath, QString::fromLocal8Bit(zip_error_strerror(&error)));
    zip_error_fini(&error);
    return text;
}

QString targetProblem(const QString &name, const FolderTarget &target, const QString &folder)
{
    if (target.problem == FolderTarget::Problem::ThroughLink)
        return QStringLiteral("\"%1\" zou door de koppeling \"%2\" buiten de map van de lesloper kunnen komen")
            .arg(name, target.problemAt);
    return QStringLiteral("\"%1\" kan niet worden geplaatst: \"%2\" staat in de weg")
        .arg(name, QDir::toNativeSeparators(folder + QLatin1Char('/') + target.problemAt));
}

void addNewFolders(QStringList &folders, QSet<QString> &seen, const QStringList &more)
{
    for (const QString &folder : more) {
        if (!seen.contains(folder)) {
            seen.insert(folder);
            folders << folder;
        }
    }
}

} // namespace

StagedArchive::StagedArchive(QString targetFolder) : m_target(QDir::cleanPath(targetFolder)) {}

StagedArchive::~StagedArchive() = default;

bool StagedArchive::prepare(QString *error)
{
    m_staging = StagingFolder::create(m_target, error);
    return m_staging != nullptr;
}

QString StagedArchive::downloadPath() const
{
    return m_staging->filePath(downloadName);
}

QStringList StagedArchive::fileNames() const
{
    QStringList names;
    for (const StagedFile &file : m_files)
        names << file.entry.name;
    return names;
}

QString StagedArchive::stagedFile(const QString &diskName) const
{
    for (const StagedFile &file : m_files) {
        if (file.target.name == diskName)
            return m_staging->filePath(unpackedFolder + file.entry.name);
    }
    return {};
}

bool StagedArchive::stage(const QString &archivePath, ArchiveLimits limits, QString *error)
{
    int code = 0;
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code), &zip_discard);
    if (!archive) {
        *error = cannotOpen(archivePath, code);
        return false;
    }
    if (const QStorageInfo storage(m_target); storage.isValid())
        limits.freeBytes = quint64(std::max<qint64>(storage.bytesAvailable(), 0));
    ArchiveInspection inspection = inspectArchive(archive.get(), limits);
    if (!inspection.ok()) {
        *error = inspection.error;
        return false;
    }
    if (!findTargets(inspection.entries, error))
        return false;
    for (const ArchiveEntry &entry : inspection.entries) {
        if (!unpack(archive.get(), entry, error))
            return false;
    }
    return true;
}

// Where each file lands is settled before anything is unpacked: finding out halfway through the moves that
// a file cannot go where it should would leave the guide's folder half updated.
bool StagedArchive::findTargets(const std::vector<ArchiveEntry> &entries, QString *error)
{
    QSet<QString> targets;
    FolderNamesIgnoringCase names;
    for (const ArchiveEntry &entry : entries) {
        if (StagingFolder::isReservedName(entry.name.section(QLatin1Char('/'), 0, 0))) {
            *error = QStringLiteral("\"%1\" draagt een naam die de lesloper zelf gebruikt").arg(entry.name);
            return false;
        }
        if (entry.isFolder)
            continue;
        FolderTarget target = findFolderTarget(m_target, entry.name, names);
        if (!target.ok()) {
            *error = targetProblem(entry.name, target, m_target);
            return false;
        }
        if (targets.contains(target.name)) {
            *error = QStringLiteral("\"%1\" staat meer dan eens in het archief").arg(target.name);
            return false;
        }
        targets.insert(target.name);
        m_files.push_back({entry, std::move(target)});
    }
    return true;
}

bool StagedArchive::unpack(zip_t *archive, const ArchiveEntry &entry, QString *error)
{
    const QString path = m_staging->filePath(unpackedFolder + entry.name);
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

bool StagedArchive::commit(const CommitOrder &order, QString *error)
{
    FolderJournal journal;
    QSet<QString> seen;
    std::optional<FolderMove> last;
    for (const StagedFile &file : m_files) {
        addNewFolders(journal.newFolders, seen, file.target.newFolders);
        FolderMove move{unpackedFolder + file.entry.name, file.target.name, file.target.exists};
        if (file.target.name == order.last)
            last = std::move(move);
        else
            journal.moves.push_back(std::move(move));
    }
    // An archive that holds a file of its own name keeps that file.
    if (!order.archiveAs.isEmpty() && stagedFile(order.archiveAs).isEmpty()) {
        FolderNamesIgnoringCase names;
        const FolderTarget archive = findFolderTarget(m_target, order.archiveAs, names);
        if (!archive.ok()) {
            *error = targetProblem(order.archiveAs, archive, m_target);
            return false;
        }
        journal.moves.push_back({downloadName, archive.name, archive.exists});
    }
    if (last)
        journal.moves.push_back(std::move(*last));
    return journal.moves.empty() || applyFolderMoves(*m_staging, journal, order.checkpoint, error);
}

bool unpackArchive(const QString &archivePath, const QString &targetFolder, QString *error)
{
    StagedArchive staged(targetFolder);
    return staged.prepare(error) && staged.stage(archivePath, {}, error) && staged.commit({}, error);
}

} // namespace Lesloper
