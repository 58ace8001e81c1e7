/*
 * Implements the two-step unpack declared alongside it. prepare() makes a staging folder. stage()
 * then opens the archive with consistency checks, sets the free-space limit from the target's file
 * system and inspects every entry. Before writing any entry it settles each file's target through
 * findTargets(), and only then writes the entries under "nieuw/" in the staging folder. commit()
 * builds a FolderJournal of moves from the staging folder into the target, holding back the file
 * named as last, and hands it to applyFolderMoves. stage() must follow a successful prepare(),
 * since unpack() writes through m_staging, and commit() moves only what findTargets() put in
 * m_files.
 */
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
// The download sits at the staging folder's root, beside "nieuw/", so no unpacked entry path can
// ever be the same as it.
const QString downloadName = QStringLiteral("archief.zip");

// Turns the code zip_open reported into libzip's own message, with the archive path in front; the
// zip_error_t is set up from the code and released after its text is copied into the QString.
QString cannotOpen(const QString &archivePath, int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QStringLiteral("het archief \"%1\" kan niet worden gelezen: %2")
                             .arg(archivePath, QString::fromLocal8Bit(zip_error_strerror(&error)));
    zip_error_fini(&error);
    return text;
}

// A link on the way gives a message naming the link as the target reported it; any other problem
// names the blocking path, joined to the target folder and shown with native separators.
QString targetProblem(const QString &name, const FolderTarget &target, const QString &folder)
{
    if (target.problem == FolderTarget::Problem::ThroughLink)
        return QStringLiteral("\"%1\" zou door de koppeling \"%2\" buiten de map van de lesloper kunnen komen")
            .arg(name, target.problemAt);
    return QStringLiteral("\"%1\" kan niet worden geplaatst: \"%2\" staat in de weg")
        .arg(name, QDir::toNativeSeparators(folder + QLatin1Char('/') + target.problemAt));
}

// Appends only folders not met before, in first-met order; seen spans the whole commit, so a
// folder that several files need is listed once.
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

// Kept cleaned, e.g. "a//b/" becomes "a/b", since it is joined with relative names in error
// messages and used for the staging folder and every target lookup.
StagedArchive::StagedArchive(QString targetFolder) : m_target(QDir::cleanPath(targetFolder)) {}

StagedArchive::~StagedArchive() = default;

ArchiveResult StagedArchive::prepare()
{
    ArchiveResult result;
    // The error comes back through result.error, so an empty message means the staging folder was
    // made.
    m_staging = StagingFolder::create(m_target, &result.error);
    return result;
}

QString StagedArchive::downloadPath() const
{
    // Needs a successful prepare(), as it goes through m_staging.
    return m_staging->filePath(downloadName);
}

QString StagedArchive::stagedFile(const QString &diskName) const
{
    // Linear search by name on disk, which may differ in letter case from the entry name; the path
    // returned is the entry's unpacked copy under "nieuw/".
    for (const StagedFile &file : m_files) {
        if (file.target.name == diskName)
            return m_staging->filePath(unpackedFolder + file.entry.name);
    }
    return {};
}

ArchiveResult StagedArchive::stage(const QString &archivePath, ArchiveLimits limits)
{
    int code = 0;
    // ZIP_CHECKCONS has libzip check the archive's directory when opening; zip_discard as deleter
    // closes the archive on every return without writing anything back.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(
        zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code), &zip_discard);
    if (!archive)
        return {cannotOpen(archivePath, code)};
    // Free space is measured where the files will land; a negative reading becomes 0, and an
    // invalid storage leaves the unlimited default.
    if (const QStorageInfo storage(m_target); storage.isValid())
        limits.freeBytes = quint64(std::max<qint64>(storage.bytesAvailable(), 0));
    const ArchiveInspection inspection = inspectArchive(archive.get(), limits);
    if (!inspection.ok())
        return {inspection.error};
    // Every target is found before the first byte is written, so a naming conflict stops the whole
    // stage with nothing unpacked.
    if (ArchiveResult found = findTargets(inspection.entries); !found.ok())
        return found;
    // Entries unpack in the archive's order; the first failure stops the rest, and what was
    // written stays inside the staging folder.
    for (const ArchiveEntry &entry : inspection.entries) {
        if (ArchiveResult unpacked = unpack(archive.get(), entry); !unpacked.ok())
            return unpacked;
    }
    return {};
}

// Where each file lands is settled before anything is unpacked: finding out halfway through the moves that
// a file cannot go where it should would leave the guide's folder half updated.
ArchiveResult StagedArchive::findTargets(const std::vector<ArchiveEntry> &entries)
{
    QSet<QString> targets;
    // One lookup object shared by every findFolderTarget call of this pass.
    FolderNamesIgnoringCase names;
    for (const ArchiveEntry &entry : entries) {
        // Checked for every entry, folders included, on the first segment only: for "x/y.txt" that
        // is "x".
        if (StagingFolder::isReservedName(entry.name.section(QLatin1Char('/'), 0, 0)))
            return {QStringLiteral("\"%1\" draagt een naam die de lesloper zelf gebruikt").arg(entry.name)};
        // Folders get no target; unpack() makes them in staging, and commit() takes the folders
        // each file needs from its target's newFolders.
        if (entry.isFolder)
            continue;
        FolderTarget target = findFolderTarget(m_target, entry.name, names);
        if (!target.ok())
            return {targetProblem(entry.name, target, m_target)};
        // Checked on the name on disk, so two entries landing on the same file, such as names
        // differing only in case that both replace one existing file, are refused.
        if (targets.contains(target.name))
            return {QStringLiteral("\"%1\" staat meer dan eens in het archief").arg(target.name)};
        targets.insert(target.name);
        // m_files keeps the archive's order, which commit() follows for its moves.
        m_files.push_back({entry, std::move(target)});
    }
    return {};
}

ArchiveResult StagedArchive::unpack(zip_t *archive, const ArchiveEntry &entry)
{
    const QString path = m_staging->filePath(unpackedFolder + entry.name);
    // A folder entry is the folder to make; a file entry needs its parent, e.g. "a/b/c.txt" makes
    // "nieuw/a/b".
    const QString folder = entry.isFolder ? path : QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return {
            QStringLiteral("\"%1\" kan niet worden uitgepakt: de map ervoor kan niet worden gemaakt").arg(entry.name)};
    if (entry.isFolder)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {QStringLiteral("\"%1\" kan niet worden uitgepakt: %2").arg(entry.name, file.errorString())};
    // A short write returns false, which makes readEntry stop.
    const auto write = [&file](const char *data, qint64 size) { return file.write(data, size) == size; };
    if (ArchiveResult read = readEntry(archive, entry, write); !read.ok())
        return read;
    // A time of zero or less is not applied; the file then keeps the time it was written.
    if (entry.modified > 0)
        file.setFileTime(QDateTime::fromSecsSinceEpoch(entry.modified), QFileDevice::FileModificationTime);
    return {};
}

ArchiveResult StagedArchive::commit(const CommitOrder &order)
{
    FolderJournal journal;
    QSet<QString> seen;
    std::optional<FolderMove> last;
    for (const StagedFile &file : m_files) {
        addNewFolders(journal.newFolders, seen, file.target.newFolders);
        // Sources are relative to the staging folder, e.g. "nieuw/a/b.txt", and carry whether the
        // target already exists.
        FolderMove move{unpackedFolder + file.entry.name, file.target.name, file.target.exists};
        if (file.target.name == order.last)
            last = std::move(move);
        else
            journal.moves.push_back(std::move(move));
    }
    // An archive that holds a file of its own name keeps that file.
    if (!order.archiveAs.isEmpty() && stagedFile(order.archiveAs).isEmpty()) {
        // A fresh lookup, separate from findTargets', since the archive's own name was not among
        // its entries.
        FolderNamesIgnoringCase names;
        const FolderTarget archive = findFolderTarget(m_target, order.archiveAs, names);
        if (!archive.ok())
            return {targetProblem(order.archiveAs, archive, m_target)};
        // The download moves from the staging root, not from "nieuw/", and goes before the
        // held-back last file.
        journal.moves.push_back({downloadName, archive.name, archive.exists});
    }
    if (last)
        journal.moves.push_back(std::move(*last));
    ArchiveResult result;
    // With nothing to move, applyFolderMoves is not called and the commit succeeds without
    // touching the folder.
    if (!journal.moves.empty())
        applyFolderMoves(*m_staging, journal, order.checkpoint, &result.error);
    return result;
}

ArchiveResult unpackArchive(const QString &archivePath, const QString &targetFolder)
{
    StagedArchive staged(targetFolder);
    ArchiveResult result = staged.prepare();
    if (result.ok())
        result = staged.stage(archivePath, {});
    if (result.ok())
        result = staged.commit({});
    return result;
}

} // namespace Lesloper
