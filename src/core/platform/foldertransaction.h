#pragma once

#include <QString>

#include <functional>

namespace Lesloper {

struct FolderJournal;
class StagingFolder;

// Told each moment of a transaction by name as it is reached ("journal", "first-move", "before-guide",
// "after-guide", "dropped"); the update passes it on from its caller.
using Checkpoint = std::function<void(const char *moment)>;

// Moves the staged files into the guide's folder as one transaction that survives a kill: the journal is
// written first, each file that is replaced is kept aside (a second name for it, so the old file stays in
// place until the new one replaces it in one step), the guide file moves last, then the journal is
// dropped. When a move fails, everything is put back, the guide file first, and *error says why.
bool applyFolderMoves(const StagingFolder &staging, const FolderJournal &journal, const Checkpoint &checkpoint,
                      QString *error);

struct PendingFolderResult
{
    enum class Outcome {
        Nothing,    // no abandoned transaction in the folder
        Finished,   // the new guide file was in place: the update stands
        RolledBack, // the folder is as it was before the update
    };
    Outcome outcome = Outcome::Nothing;
    QString error; // Dutch; the folder could not be put in order

    bool ok() const { return error.isEmpty(); }
};

// Finishes or rolls back what a killed update left in the guide's folder, and removes the staging folders
// and set-aside files of updates that no longer run. Whoever touches a guide's folder calls this first.
PendingFolderResult finishPendingFolderTransaction(const QString &folder);

} // namespace Lesloper
