#pragma once

#include "recovery/statefolder.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QIODevice;

namespace Lesloper {

// What the note beside a recovery copy says: the guide it is a copy of (empty for a guide never saved),
// when it was taken, and which program on which computer wrote it.
struct RecoveryNote
{
    QString originalPath;
    QDateTime taken;
    qint64 processId = 0;
    QString host;
    // A text document of the editor window (RVF), not a guide.
    bool textDocument = false;
};

struct RecoveryCopy
{
    QString copyPath; // a complete guide file
    QString notePath;
    RecoveryNote note;
    bool noteReadable = false; // false: the note is damaged, or its copy is missing
    qint64 size = 0;

    // The writer still runs, so the copy is its work in progress, not something left behind. A copy written
    // on another computer (a shared home folder) cannot be checked and counts as running.
    bool writerRunning() const;
    // Left behind by a program that is gone, readable as far as the note tells, and newer than the guide's
    // file: worth offering to the author.
    bool isOffered() const;
    // Empty when the copy holds what its note says (a guide that loads, or a text document), else why not.
    QString readError() const;
};

// The folder of recovery copies: each is a guide file written atomically, with a note beside it. Every
// program writes its own copies (the process id is in their names), so two programs never write one file.
// Nothing is ever deleted here but on purpose: a copy that cannot be read is moved aside.
class RecoveryStore
{
public:
    explicit RecoveryStore(QString folder = recoveryFolder());

    const QString &folder() const { return m_folder; }
    // Where this program keeps its copy of a guide (or text document); identity is its path, or for one
    // without a path any text that stays the same while it is open.
    QString copyPathFor(const QString &identity, bool textDocument = false) const;
    // The copy first, then its note, each atomically: a program killed in between leaves the previous copy
    // and note whole.
    bool write(const QString &copyPath, const RecoveryNote &note, const QByteArray &guideBytes, QString *error) const;
    // The same with the copy written straight into the file, as writeFileAtomically takes it.
    bool write(const QString &copyPath, const RecoveryNote &note, const std::function<bool(QIODevice &)> &writeCopy,
               QString *error) const;

    // Newest first.
    QList<RecoveryCopy> copies() const;
    std::optional<RecoveryCopy> newestFor(const QString &originalPath) const;

    static void remove(const QString &copyPath);
    // Moves the copy and its note into the folder's "apart"; false with a message when that failed.
    bool keepAside(const RecoveryCopy &copy, QString *error) const;

private:
    RecoveryCopy read(const QString &notePath) const;
    bool makeFolder(QString *error) const;
    static bool writeNoteOf(const QString &copyPath, const RecoveryNote &note, QString *error);

    QString m_folder;
};

// The note of this program for a copy of the guide (or text document) at originalPath taken now.
RecoveryNote noteForThisProgram(const QString &originalPath, bool textDocument = false);

} // namespace Lesloper
