#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace Lesloper {

// Who has a guide open for editing, as the lock note beside the guide says.
struct LockNote
{
    QString user;
    QString host;
    QDateTime since;
    qint64 processId = 0;

    bool isThisProgram() const;
    // Written on this computer by a program that is gone (it crashed): nobody holds the guide.
    bool isStale() const;
};

// The lock notes of guides opened for editing, the way office programs keep them: a hidden file beside the
// guide (".~lock.NAME#"), or in the user's state folder when the guide's folder cannot be written. They
// tell a second author who is editing the guide; they do not stop anyone.
class GuideLocks
{
public:
    // stateFolder: where notes of guides in read-only folders go (its "sloten").
    explicit GuideLocks(QString stateFolder);

    // The note of another program holding the guide, stale or not; none when the guide is free or ours.
    std::optional<LockNote> holder(const QString &guidePath) const;
    // Writes this program's note; false when neither place could be written.
    bool take(const QString &guidePath) const;
    // Removes the note when it is this program's.
    void release(const QString &guidePath) const;
    // Removes the notes in the state folder that programs on this computer left behind when they crashed.
    void clearStale() const;

private:
    QString besideGuide(const QString &guidePath) const;
    QString inStateFolder(const QString &guidePath) const;

    QString m_lockFolder;
};

} // namespace Lesloper
