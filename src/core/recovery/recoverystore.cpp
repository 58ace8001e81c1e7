/*
 * Keeps crash-recovery copies of guides and text documents in one folder, each copy paired with a
 * note file of the same base name. Writing makes the folder, then the copy, then the note, each
 * step only after the one before it succeeded. Reading starts from the notes and derives each
 * copy's path from its note's kind. Host, process id and times then decide whether the copy is
 * offered.
 */
#include "recovery/recoverystore.h"

#include "document/atomicsave.h"
#include "document/guidefile.h"
#include "document/notifier.h"
#include "platform/processes.h"
#include "recovery/notefile.h"
#include "richtext/richtext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>

namespace Lesloper {

namespace {

const QString noteSuffix = QStringLiteral(".note");
const QString asideFolder = QStringLiteral("apart");
const QString kindField = QStringLiteral("soort");
const QString textDocumentKind = QStringLiteral("tekst");

// The suffix tells what a copy holds, so that it opens as such outside the program too.
QString copySuffix(bool textDocument)
{
    return textDocument ? QStringLiteral(".rvf") : QStringLiteral(".lsr");
}

QString notePathOf(const QString &copyPath)
{
    // For example, .../1a2b-4242.lsr gives .../1a2b-4242.note; both kinds of copy share this
    // base-name rule.
    return copyPath.left(copyPath.lastIndexOf(QLatin1Char('.'))) + noteSuffix;
}

} // namespace

bool RecoveryCopy::writerRunning() const
{
    if (note.host != QSysInfo::machineHostName())
        return true;
    return isProcessRunning(note.processId);
}

bool RecoveryCopy::isOffered() const
{
    if (!noteReadable)
        return true; // reported, so that it is not lost silently
    if (writerRunning())
        return false;
    const QFileInfo original(note.originalPath);
    // With the writer gone, the copy is offered when there is nothing to compare it with (a guide
    // never saved, or its file gone), or when the guide was last changed before the copy was
    // taken.
    return note.originalPath.isEmpty() || !original.exists() || original.lastModified() < note.taken;
}

QString RecoveryCopy::readError() const
{
    if (!note.textDocument) {
        // The silent notifier keeps the load warnings of a copy that is only being tested away
        // from the author; only the error text comes back.
        SilentNotifier silent;
        const GuideLoadResult loaded = loadGuide(copyPath, silent);
        return loaded.ok() ? QString() : loaded.error;
    }
    QFile file(copyPath);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Kan bestand %1 niet openen: %2")
            .arg(QDir::toNativeSeparators(copyPath), file.errorString());
    // A text document is not parsed, only recognised as RVF or RTF from its bytes.
    if (detectRichTextFormat(file.readAll()) == RichTextFormat::Unknown)
        return QStringLiteral("Bestand %1 is geen RVF- of RTF-document.").arg(QDir::toNativeSeparators(copyPath));
    return QString();
}

RecoveryStore::RecoveryStore(QString folder) : m_folder(std::move(folder)) {}

QString RecoveryStore::copyPathFor(const QString &identity, bool textDocument) const
{
    // The name is 16 hex digits of the identity's SHA-1, a dash, the process id and the suffix, as
    // in <hash>-4242.rvf; the same identity in the same process always maps to the same file,
    // which each write replaces.
    const QByteArray hash = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return m_folder + QLatin1Char('/') + QString::fromLatin1(hash) + QLatin1Char('-') +
           QString::number(QCoreApplication::applicationPid()) + copySuffix(textDocument);
}

bool RecoveryStore::write(const QString &copyPath, const RecoveryNote &note, const QByteArray &guideBytes,
                          QString *error) const
{
    // The && chain stops at the first failure, so a failed copy never gets a new note, and error
    // holds the message of the step that failed.
    return makeFolder(error) && writeFileAtomically(copyPath, guideBytes, error) && writeNoteOf(copyPath, note, error);
}

bool RecoveryStore::write(const QString &copyPath, const RecoveryNote &note,
                          const std::function<bool(QIODevice &)> &writeCopy, QString *error) const
{
    return makeFolder(error) && writeFileAtomically(copyPath, writeCopy, error) && writeNoteOf(copyPath, note, error);
}

bool RecoveryStore::makeFolder(QString *error) const
{
    if (!QDir().mkpath(m_folder)) {
        *error = QStringLiteral("De map \"%1\" kan niet worden gemaakt.").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

bool RecoveryStore::writeNoteOf(const QString &copyPath, const RecoveryNote &note, QString *error)
{
    NoteFields fields{{QStringLiteral("original"), note.originalPath},
                      {QStringLiteral("time"), note.taken.toUTC().toString(Qt::ISODateWithMs)},
                      {QStringLiteral("pid"), QString::number(note.processId)},
                      {QStringLiteral("host"), note.host}};
    // Guide notes carry no kind field; read treats its absence as a guide.
    if (note.textDocument)
        fields.insert(kindField, textDocumentKind);
    return writeNote(notePathOf(copyPath), fields, error);
}

RecoveryCopy RecoveryStore::read(const QString &notePath) const
{
    RecoveryCopy copy;
    copy.notePath = notePath;
    const NoteFields fields = readNote(notePath);
    copy.note.textDocument = fields.value(kindField) == textDocumentKind;
    // The kind decides the suffix: "x.note" with soort=tekst pairs with "x.rvf", and any other
    // note pairs with "x.lsr".
    copy.copyPath = notePath.left(notePath.size() - noteSuffix.size()) + copySuffix(copy.note.textDocument);
    copy.note.originalPath = fields.value(QStringLiteral("original"));
    copy.note.taken = QDateTime::fromString(fields.value(QStringLiteral("time")), Qt::ISODateWithMs);
    copy.note.processId = fields.value(QStringLiteral("pid")).toLongLong();
    copy.note.host = fields.value(QStringLiteral("host"));
    const QFileInfo file(copy.copyPath);
    copy.size = file.size();
    // The original key must be present but may be empty, as for a guide never saved; a missing
    // copy file, an unparsable time or a pid of 0 marks the note unreadable.
    copy.noteReadable = file.isFile() && copy.note.taken.isValid() && copy.note.processId > 0 &&
                        fields.contains(QStringLiteral("original"));
    return copy;
}

QList<RecoveryCopy> RecoveryStore::copies() const
{
    QList<RecoveryCopy> found;
    const QDir folder(m_folder);
    for (const QString &name : folder.entryList({QLatin1Char('*') + noteSuffix}, QDir::Files))
        found << read(folder.filePath(name));
    // Newest first by the note's time, so the first match in newestFor is the latest copy.
    std::sort(found.begin(), found.end(),
              [](const RecoveryCopy &a, const RecoveryCopy &b) { return a.note.taken > b.note.taken; });
    return found;
}

std::optional<RecoveryCopy> RecoveryStore::newestFor(const QString &originalPath) const
{
    // Notes store absolute paths, so the asked path is made absolute before comparing.
    const QString wanted = QFileInfo(originalPath).absoluteFilePath();
    for (const RecoveryCopy &copy : copies()) {
        if (copy.noteReadable && !copy.note.originalPath.isEmpty() && copy.note.originalPath == wanted)
            return copy;
    }
    return std::nullopt;
}

void RecoveryStore::remove(const QString &copyPath)
{
    // The note goes first: a copy without a note is never offered, a note without its copy would be.
    QFile::remove(notePathOf(copyPath));
    QFile::remove(copyPath);
}

bool RecoveryStore::keepAside(const RecoveryCopy &copy, QString *error) const
{
    const QDir aside(m_folder + QLatin1Char('/') + asideFolder);
    aside.mkpath(QStringLiteral("."));
    // A copy put aside earlier under the same name stays too.
    QString prefix;
    // Tries no prefix, then 1-, 2- and so on until neither the copy's nor the note's name is
    // taken, so both move under the same prefix: with x.lsr already aside, they go as 1-x.lsr and
    // 1-x.note.
    for (int n = 1; QFile::exists(aside.filePath(prefix + QFileInfo(copy.copyPath).fileName())) ||
                    QFile::exists(aside.filePath(prefix + QFileInfo(copy.notePath).fileName()));
         ++n)
        prefix = QString::number(n) + QLatin1Char('-');
    for (const QString &path : {copy.copyPath, copy.notePath}) {
        const QString target = aside.filePath(prefix + QFileInfo(path).fileName());
        // A file already gone is passed over; a failed move returns at once, and a copy moved
        // before it stays moved.
        if (QFile::exists(path) && !QFile::rename(path, target)) {
            *error = QStringLiteral("Het bestand \"%1\" kan niet naar \"%2\" worden verplaatst.")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(aside.path()));
            return false;
        }
    }
    return true;
}

RecoveryNote noteForThisProgram(const QString &originalPath, bool textDocument)
{
    // An empty path stays empty, marking a guide never saved.
    return {originalPath.isEmpty() ? QString() : QFileInfo(originalPath).absoluteFilePath(),
            QDateTime::currentDateTimeUtc(), QCoreApplication::applicationPid(), QSysInfo::machineHostName(),
            textDocument};
}

} // namespace Lesloper
