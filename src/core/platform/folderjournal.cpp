/*
 * Writes and reads the journal of a folder transaction inside its staging folder. The journal
 * holds a header line, a line binding it to the staging folder's identity, then one "map" line per
 * new folder and one "zet" line per move. writeFolderJournal saves it atomically.
 * readFolderJournal accepts it only when every line parses and every name stays inside its folder,
 * and dropFolderJournal deletes the file.
 */
#include "platform/folderjournal.h"

#include "document/atomicsave.h"
#include "platform/stagingfolder.h"

#include <QFile>
#include <QUrl>

namespace Lesloper {

namespace {

// One record a line, its fields separated by tabs; names are percent-encoded, so that no file name can
// break a line or a field.
const QByteArray header = "lesloper-mapwijziging 1";
const QString journalName = QStringLiteral("journaal");

// Everything but letters, digits and "-._~" is escaped, tab, newline and "/" included, so a name
// cannot split a field or a line.
QByteArray encoded(const QString &name)
{
    return QUrl::toPercentEncoding(name);
}

// A name from the journal, only when it stays inside its folder.
std::optional<QString> decoded(const QByteArray &field)
{
    const QString name = QUrl::fromPercentEncoding(field);
    // Splitting after decoding catches paths hidden by encoding: "..%2Fx" decodes to "../x" and is
    // refused. Empty segments refuse leading, trailing or doubled slashes.
    const QStringList segments = name.split(QLatin1Char('/'));
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String(".."))
            return std::nullopt;
    }
    return name;
}

// A "map" record has two fields and a "zet" record has four: tag, flag, source and target. Any
// other shape fails the whole journal.
bool readRecord(const QList<QByteArray> &fields, FolderJournal &journal)
{
    if (fields.size() == 2 && fields[0] == "map") {
        const auto folder = decoded(fields[1]);
        if (folder)
            journal.newFolders << *folder;
        return folder.has_value();
    }
    if (fields.size() != 4 || fields[0] != "zet")
        return false;
    const auto source = decoded(fields[2]);
    const auto target = decoded(fields[3]);
    // A target is also refused when its first segment is a name that StagingFolder::isReservedName
    // reports.
    if (!source || !target || StagingFolder::isReservedName(target->section(QLatin1Char('/'), 0, 0)))
        return false;
    // Only the exact field "1" reads as replacing; any other value reads as false.
    journal.moves.push_back({*source, *target, fields[1] == "1"});
    return true;
}

} // namespace

QString setAsideName(std::size_t index)
{
    // Example: index 3 gives "vorige/3".
    return QStringLiteral("vorige/%1").arg(index);
}

bool writeFolderJournal(const StagingFolder &staging, const FolderJournal &journal, QString *error)
{
    // The identity is converted with toLatin1 both here and in the reader, so both compare the
    // same bytes.
    QByteArray text = header + "\nvoor\t" + staging.identity().toLatin1() + '\n';
    for (const QString &folder : journal.newFolders)
        text += "map\t" + encoded(folder) + '\n';
    for (const FolderMove &move : journal.moves)
        text += "zet\t" + QByteArray(move.replaces ? "1" : "0") + '\t' + encoded(move.source) + '\t' +
                encoded(move.target) + '\n';
    // Every line, the last one included, ends in a newline, which the reader requires.
    return writeFileAtomically(staging.filePath(journalName), text, error);
}

std::optional<FolderJournal> readFolderJournal(const StagingFolder &staging)
{
    QFile file(staging.filePath(journalName));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Splitting on newlines leaves an empty last piece when the file ends in a newline. A file
    // without it is taken as cut off and refused, as is one with fewer than three pieces.
    if (lines.size() < 3 || lines[0] != header || lines[1] != "voor\t" + staging.identity().toLatin1() ||
        !lines.last().isEmpty())
        return std::nullopt;
    FolderJournal journal;
    // Records run from the third piece up to, but not including, the empty last one.
    for (qsizetype i = 2; i + 1 < lines.size(); ++i) {
        if (!readRecord(lines[i].split('\t'), journal))
            return std::nullopt;
    }
    // A journal with no moves counts as none, even when it lists new folders.
    if (journal.moves.empty())
        return std::nullopt;
    return journal;
}

bool dropFolderJournal(const StagingFolder &staging)
{
    return QFile::remove(staging.filePath(journalName));
}

} // namespace Lesloper
