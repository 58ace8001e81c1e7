#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Lesloper {

class StagingFolder;

// One file that a transaction moves from its staging folder into the guide's folder.
struct FolderMove
{
    QString source;        // relative to the staging folder
    QString target;        // relative to the guide's folder, as on disk
    bool replaces = false; // a file is there now; it is set aside first
};

// What a transaction on a guide's folder is about to do, written into the staging folder before the first
// move so that it can be finished or undone after a kill. The last move is the guide file's.
struct FolderJournal
{
    QStringList newFolders; // relative to the guide's folder, the outer one first
    std::vector<FolderMove> moves;
};

// Where the file that move number index replaces waits until the transaction is over.
QString setAsideName(std::size_t index);

bool writeFolderJournal(const StagingFolder &staging, const FolderJournal &journal, QString *error);
// The journal of the staging folder; nothing when there is none, it cannot be read, a name in it leaves its
// folder, or it was written for another folder (a copy of a staging folder acts on nothing).
std::optional<FolderJournal> readFolderJournal(const StagingFolder &staging);
bool dropFolderJournal(const StagingFolder &staging);

} // namespace Lesloper
