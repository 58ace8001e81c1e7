/*
 * Keeps office-style lock notes for guides being edited, either beside the guide or in a state
 * folder under a name derived from the guide's path. take writes beside the guide first and falls
 * back to the state folder; holder and release look in both places. Each note records user, host,
 * time and process id, so a reader can tell its own note, another program's note, and one whose
 * process on this computer is gone.
 */
#include "recovery/guidelock.h"

#include "platform/processes.h"
#include "recovery/notefile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

namespace Lesloper {

namespace {

std::optional<LockNote> readLockNote(const QString &path)
{
    const NoteFields fields = readNote(path);
    if (fields.isEmpty())
        return std::nullopt;
    // A missing field reads as empty, so a note without a pid gives process id 0.
    return LockNote{fields.value(QStringLiteral("user")), fields.value(QStringLiteral("host")),
                    QDateTime::fromString(fields.value(QStringLiteral("time")), Qt::ISODateWithMs),
                    fields.value(QStringLiteral("pid")).toLongLong()};
}

bool writeLockNote(const QString &path)
{
    const NoteFields fields{
        {QStringLiteral("user"), currentUserName()},
        {QStringLiteral("host"), QSysInfo::machineHostName()},
        {QStringLiteral("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
        {QStringLiteral("pid"), QString::number(QCoreApplication::applicationPid())},
    };
    QString ignored;
    return writeNote(path, fields, &ignored);
}

} // namespace

bool LockNote::isThisProgram() const
{
    return host == QSysInfo::machineHostName() && processId == QCoreApplication::applicationPid();
}

bool LockNote::isStale() const
{
    // A note from another host is never stale, since its process cannot be checked from here.
    return host == QSysInfo::machineHostName() && !isProcessRunning(processId);
}

GuideLocks::GuideLocks(QString stateFolder) : m_lockFolder(stateFolder + QStringLiteral("/sloten")) {}

QString GuideLocks::besideGuide(const QString &guidePath) const
{
    const QFileInfo guide(guidePath);
    // For example, /lessen/week1 gives /lessen/.~lock.week1#.
    return guide.absolutePath() + QStringLiteral("/.~lock.") + guide.fileName() + QLatin1Char('#');
}

QString GuideLocks::inStateFolder(const QString &guidePath) const
{
    const QByteArray path = QFileInfo(guidePath).absoluteFilePath().toUtf8();
    // The first 16 hex digits of the SHA-1 of the absolute path name the note, so each guide path
    // always gets the same file name in the folder.
    return m_lockFolder + QLatin1Char('/') +
           QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16)) +
           QStringLiteral(".lock");
}

std::optional<LockNote> GuideLocks::holder(const QString &guidePath) const
{
    for (const QString &path : {besideGuide(guidePath), inStateFolder(guidePath)}) {
        // This program's own note is skipped rather than returned, so a foreign note in the second
        // place is still found.
        if (const auto note = readLockNote(path); note && !note->isThisProgram())
            return note;
    }
    return std::nullopt;
}

bool GuideLocks::take(const QString &guidePath) const
{
    if (writeLockNote(besideGuide(guidePath)))
        return true;
    QDir().mkpath(m_lockFolder);
    return writeLockNote(inStateFolder(guidePath));
}

void GuideLocks::release(const QString &guidePath) const
{
    for (const QString &path : {besideGuide(guidePath), inStateFolder(guidePath)}) {
        if (const auto note = readLockNote(path); note && note->isThisProgram())
            QFile::remove(path);
    }
}

void GuideLocks::clearStale() const
{
    const QDir folder(m_lockFolder);
    for (const QString &name : folder.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        if (const auto note = readLockNote(folder.filePath(name)); note && note->isStale())
            QFile::remove(folder.filePath(name));
    }
}

} // namespace Lesloper
