/*
 * Carries out and undoes a journaled set of file moves from a staging folder into a guide's
 * folder. applyFolderMoves writes the journal, lets a Transaction make the new folders and do the
 * moves in journal order, rolls back at the first failure and drops the journal either way.
 * finishPendingFolderTransaction reads a journal a killed process left behind and either lets the
 * result stand or rolls it back. Transaction keeps only references to the staging folder and the
 * journal and derives every path from them, so a restarted process finds the same files the first
 * one used. Whether the last move happened decides the outcome.
 */
#include "platform/foldertransaction.h"

#include "platform/folderjournal.h"
#include "platform/foldertarget.h"
#include "platform/replacefile.h"
#include "platform/stagingfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace Lesloper {

namespace {

// Holds no state beyond its two references and reads the state of each move from the files on
// disk, which is why a fresh one over a read journal can undo a killed process's moves.
class Transaction
{
public:
    Transaction(const StagingFolder &staging, const FolderJournal &journal) : m_staging(staging), m_journal(journal) {}

    bool makeFolders(QString *error) const;
    bool move(std::size_t index, QString *error) const;
    // Puts back every file the moves touched, from the last move to the first (so the guide file first),
    // whether this process made the moves or a killed one did; doing it twice does no harm.
    void rollBack() const;
    // The last move is the guide file's; its source gone from the staging folder means that move
    // was done, and the update counts as finished.
    bool guideMoved() const { return !existsNoFollow(source(m_journal.moves.size() - 1)); }

private:
    QString target(std::size_t index) const { return inFolder(m_journal.moves[index].target); }
    QString source(std::size_t index) const { return m_staging.filePath(m_journal.moves[index].source); }
    // The set-aside name depends on the move's index alone, so a restarted process finds it
    // without having to record it.
    QString aside(std::size_t index) const { return m_staging.filePath(setAsideName(index)); }
    QString inFolder(const QString &relative) const { return m_staging.folder() + QLatin1Char('/') + relative; }
    bool setAside(std::size_t index, QString *error) const;
    void putBack(std::size_t index) const;

    const StagingFolder &m_staging;
    const FolderJournal &m_journal;
};

bool Transaction::makeFolders(QString *error) const
{
    // First makes the folder that holds the set-aside files (the first path part of setAsideName's
    // result, inside the staging folder), then each new folder of the journal in order, refusing
    // any whose path runs through a link.
    if (!QDir().mkpath(m_staging.filePath(setAsideName(0).section(QLatin1Char('/'), 0, 0)))) {
        *error = QStringLiteral("in de map \"%1\" kan niet worden geschreven").arg(m_staging.path());
        return false;
    }
    for (const QString &folder : m_journal.newFolders) {
        if (passesThroughLink(m_staging.folder(), folder) || !makeFolderNoFollow(inFolder(folder))) {
            *error = QStringLiteral("de map \"%1\" kan niet worden gemaakt").arg(folder);
            return false;
        }
    }
    return true;
}

// A second name keeps the old file in place until rename() replaces it in one step; file systems without
// hard links (FAT on a USB stick) give up that guarantee for a moment rather than the update.
bool Transaction::setAside(std::size_t index, QString *error) const
{
    // A hard link leaves the target in place under its own name while the set-aside name points at
    // the same old content.
    if (::link(QFile::encodeName(target(index)).constData(), QFile::encodeName(aside(index)).constData()) == 0)
        return true;
    const int reason = errno;
    // These errors mean the file system cannot make the link; the old file is then moved aside
    // instead, so the target is missing until the new file arrives.
    if (reason == EPERM || reason == EXDEV || reason == ENOTSUP || reason == EOPNOTSUPP || reason == EMLINK)
        return replaceFile(target(index), aside(index), error);
    *error = QStringLiteral("\"%1\" kan niet opzij worden gezet: %2")
                 .arg(m_journal.moves[index].target, QString::fromLocal8Bit(std::strerror(reason)));
    return false;
}

bool Transaction::move(std::size_t index, QString *error) const
{
    const FolderMove &move = m_journal.moves[index];
    if (passesThroughLink(m_staging.folder(), move.target)) {
        *error = QStringLiteral("\"%1\" gaat door een koppeling").arg(move.target);
        return false;
    }
    // A replaced file must still exist and a new one must not exist yet; anything else means the
    // folder changed after the journal was made, and the move is refused before anything is
    // touched.
    if (existsNoFollow(target(index)) != move.replaces) {
        *error = QStringLiteral("\"%1\" is veranderd terwijl de lesloper werd bijgewerkt").arg(move.target);
        return false;
    }
    // The old file is set aside before the new one takes its place; when setting aside fails, the
    // move is skipped and *error holds setAside's text.
    return (!move.replaces || setAside(index, error)) && replaceFile(source(index), target(index), error);
}

void Transaction::putBack(std::size_t index) const
{
    const FolderMove &move = m_journal.moves[index];
    if (passesThroughLink(m_staging.folder(), move.target))
        return;
    // The source gone from the staging folder means this move was carried out.
    const bool moved = !existsNoFollow(source(index));
    if (move.replaces) {
        // The set-aside file goes back when the move was made, or when the fallback rename left
        // the target missing; after a hard link without a move, the target still holds the old
        // file and is left alone.
        if (existsNoFollow(aside(index)) && (moved || !existsNoFollow(target(index))))
            replaceFile(aside(index), target(index), nullptr);
    } else if (moved) {
        // A file that did not exist before is removed only when the move put it there.
        QFile::remove(target(index));
    }
}

void Transaction::rollBack() const
{
    // Reverse order puts the guide file, which moved last, back first, so the update stops
    // counting as finished before the other files are restored.
    for (std::size_t i = m_journal.moves.size(); i-- > 0;)
        putBack(i);
    for (qsizetype i = m_journal.newFolders.size(); i-- > 0;) {
        // Folders are removed in the reverse of their making; rmdir leaves any folder that is not
        // empty.
        if (!passesThroughLink(m_staging.folder(), m_journal.newFolders[i]))
            QDir().rmdir(inFolder(m_journal.newFolders[i]));
    }
}

void reach(const Checkpoint &checkpoint, const char *moment)
{
    if (checkpoint)
        checkpoint(moment);
}

} // namespace

bool applyFolderMoves(const StagingFolder &staging, const FolderJournal &journal, const Checkpoint &checkpoint,
                      QString *error)
{
    // Without a written journal nothing has been touched, so a failure here leaves the folder as
    // it was.
    if (!writeFolderJournal(staging, journal, error))
        return false;
    reach(checkpoint, "journal");
    const Transaction transaction(staging, journal);
    bool ok = transaction.makeFolders(error);
    for (std::size_t i = 0; ok && i < journal.moves.size(); ++i) {
        // With a single move, before-guide is reached before it and first-move after it.
        if (i + 1 == journal.moves.size())
            reach(checkpoint, "before-guide");
        ok = transaction.move(i, error);
        if (ok && i == 0)
            reach(checkpoint, "first-move");
    }
    if (!ok)
        transaction.rollBack();
    else
        reach(checkpoint, "after-guide");
    // The journal goes only after the moves or the rollback have finished, so a kill during either
    // leaves it for finishPendingFolderTransaction; the result of dropping it is not checked here.
    dropFolderJournal(staging);
    if (ok)
        reach(checkpoint, "dropped");
    return ok;
}

PendingFolderResult finishPendingFolderTransaction(const QString &folder)
{
    PendingFolderResult result;
    // Each abandoned staging folder with a readable journal is decided by whether its guide file
    // moved. One without a journal leaves the outcome unchanged, and with several, the outcome
    // tells of the last one handled.
    for (const auto &staging : StagingFolder::abandoned(folder)) {
        if (const std::optional<FolderJournal> journal = readFolderJournal(*staging)) {
            const Transaction transaction(*staging, *journal);
            const bool finished = transaction.guideMoved();
            if (!finished)
                transaction.rollBack();
            result.outcome =
                finished ? PendingFolderResult::Outcome::Finished : PendingFolderResult::Outcome::RolledBack;
            // A journal that cannot be dropped stops the loop, which leaves any later staging
            // folders for the next call.
            if (!dropFolderJournal(*staging)) {
                result.error = QStringLiteral("Een onderbroken update in de map \"%1\" kon niet worden afgerond.")
                                   .arg(QDir::toNativeSeparators(staging->folder()));
                return result;
            }
        }
    }
    return result;
}

} // namespace Lesloper
