/*
 * Manages the folder that collected files are copied into and picks the names used in it.
 * prepare() makes the folder, refuses anything that is not a plain folder at its real path, and
 * records its entries by lowercased name in m_taken. place() copies each source once: it reuses
 * the copy made for the same path or the same SHA-256 content, or an existing file of that name
 * and content, and otherwise copies under the first free numbered name. reserve() claims a name
 * for a file written by others. Names are compared ignoring case, so "A.pdf" and "a.pdf" count as
 * one.
 */
#include "tools/collectionfolder.h"

#include "document/atomicsave.h"
#include "tools/guidefolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace Lesloper {

namespace {

// SHA-256 of the whole file; nothing when it cannot be opened or read.
std::optional<QByteArray> contentHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return std::nullopt;
    return hash.result();
}

// 1 keeps the name, others go before the last suffix: "a.pdf" with 2 gives "a (2).pdf", "notes"
// gives "notes (2)", "a.tar.gz" gives "a.tar (2).gz".
QString numberedName(const QString &fileName, int number)
{
    if (number == 1)
        return fileName;
    const QFileInfo name(fileName);
    const QString suffix = name.suffix();
    const QString stem = suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    return stem + QStringLiteral(" (%1)").arg(number) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

} // namespace

bool isCollectionFolderName(const QString &name)
{
    // Accepts one non-blank path segment other than "." and "..", with no separator of either
    // kind.
    return !name.trimmed().isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

CollectionFolder::CollectionFolder(const QString &packageFolder, const QString &name)
    : m_path(QDir(packageFolder).filePath(name))
{
}

bool CollectionFolder::prepare(QString *error)
{
    const QFileInfo folder(m_path);
    // An existing path is not made again; whether it is a folder is checked next.
    if (!folder.exists() && !QDir().mkpath(m_path)) {
        *error = QStringLiteral("De map \"%1\" kan niet worden gemaakt.").arg(m_path);
        return false;
    }
    // Compared as real paths: a link of this name, even one into the guide's folder, is not the plain folder
    // the guide's names will lead to on another computer.
    if (!QFileInfo(m_path).isDir() || GuideFolder::realPath(m_path) != m_path) {
        *error =
            QStringLiteral("\"%1\" is geen gewone map in de map van de lesloper; er is niets gekopieerd.").arg(m_path);
        return false;
    }
    // Hidden and system entries count too, so no copy lands on them.
    const QStringList entries =
        QDir(m_path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &entry : entries)
        m_taken.insert(entry.toLower(), entry);
    return true;
}

QString CollectionFolder::place(const QString &source, bool *copied, QString *error)
{
    *copied = false;
    // The same source path returns its earlier copy without reading it again; *copied stays false.
    if (const auto known = m_bySource.constFind(source); known != m_bySource.cend())
        return *known;
    const std::optional<QByteArray> hash = contentHash(source);
    if (!hash) {
        *error = QStringLiteral("Het bestand \"%1\" kan niet worden gelezen.").arg(source);
        return {};
    }
    // The same content from another path reuses that copy, so identical files are stored once.
    QString placed = m_byContent.value(*hash);
    if (placed.isEmpty()) {
        bool sameContent = false;
        const QString target = QDir(m_path).filePath(freeName(QFileInfo(source).fileName(), *hash, &sameContent));
        // A name found already holding this content is used as is, with nothing copied.
        placed = sameContent ? target : copyInto(source, target, error);
        if (placed.isEmpty())
            return {};
        *copied = !sameContent;
        m_byContent.insert(*hash, placed);
    }
    m_bySource.insert(source, placed);
    return placed;
}

QString CollectionFolder::reserve(const QString &fileName)
{
    bool unused = false;
    // With an empty hash no taken name can match, so a reserved name is always a new one, and
    // m_taken keeps later copies off it.
    const QString name = freeName(fileName, QByteArray(), &unused);
    m_taken.insert(name.toLower(), name);
    return QDir(m_path).filePath(name);
}

// The first numbered name that is free, or that already holds the content of that hash (*sameContent set).
QString CollectionFolder::freeName(const QString &fileName, const QByteArray &hash, bool *sameContent)
{
    // Numbers run from 1 until a name is free or matches; with "a.pdf" and "a (2).pdf" holding
    // other content, "a (3).pdf" comes back.
    for (int number = 1;; ++number) {
        const QString candidate = numberedName(fileName, number);
        const auto taken = m_taken.constFind(candidate.toLower());
        if (taken == m_taken.cend())
            return candidate;
        const QString existing = QDir(m_path).filePath(*taken);
        const QFileInfo info(existing);
        // Links and folders never count as holding the content, even when a link's target matches.
        if (!hash.isEmpty() && info.isFile() && !info.isSymLink() && contentHash(existing) == hash) {
            *sameContent = true;
            return *taken;
        }
    }
}

QString CollectionFolder::copyInto(const QString &source, const QString &target, QString *error)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Het bestand \"%1\" kan niet worden gelezen: %2").arg(source, in.errorString());
        return {};
    }
    const auto copy = [&in](QIODevice &out) {
        QByteArray chunk;
        // Copies 64 KiB at a time; success needs every chunk fully written and the source read to
        // its end, so a read error fails the copy.
        while (!(chunk = in.read(1 << 16)).isEmpty()) {
            if (out.write(chunk) != chunk.size())
                return false;
        }
        return in.atEnd();
    };
    if (!writeFileAtomically(target, copy, error))
        return {};
    // The name is taken only after the write succeeded, so a failed copy leaves it free.
    m_taken.insert(QFileInfo(target).fileName().toLower(), QFileInfo(target).fileName());
    // The copy keeps what the file list of a zip shows and what a program needs to start.
    QFile::setPermissions(target, in.permissions());
    QFile out(target);
    // The time is set through a handle opened for appending, which leaves the content as written.
    if (out.open(QIODevice::Append))
        out.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    return target;
}

} // namespace Lesloper
