/*
 * Places an export's files under the output folder and remembers what it has placed. copy
 * deduplicates by the source's canonical path, and addContent by a SHA-1 of the bytes. Both draw
 * names from one UniqueNames, so no two files get the same name. Every file goes through
 * writeFileAtomically, and noteResult collects the written paths and keeps only the first error.
 */
#include "export/exportfiles.h"

#include "document/atomicsave.h"
#include "document/storedname.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Lesloper {

namespace {

const QString filesFolder = QStringLiteral("bestanden/");

} // namespace

ExportFiles::ExportFiles(const QString &outputFolder) : m_outputFolder(outputFolder) {}

QString ExportFiles::copy(const QString &stored, const QString &guideFolder)
{
    if (stored.isEmpty())
        return {};
    const QString resolved = resolveStoredName(stored, guideFolder);
    const QFileInfo info(resolved);
    if (resolved.isEmpty() || !info.isFile())
        return {};
    // The canonical path lets two stored names that resolve to the same file, such as a relative
    // and an absolute form, share one copy.
    const QString key = info.canonicalFilePath();
    if (const auto known = m_copies.constFind(key); known != m_copies.cend())
        return *known;
    const QString relativePath = filesFolder + m_fileNames.take(info.fileName(), QStringLiteral("bestand"));
    // Recorded before copying, so a later request for the same file returns this path without
    // copying again, whatever the first attempt gave.
    m_copies.insert(key, relativePath);
    return copyFile(key, relativePath) ? relativePath : QString();
}

QString ExportFiles::addContent(const QByteArray &bytes, const QString &stem, const QString &extension)
{
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    if (const auto known = m_contents.constFind(hash); known != m_contents.cend())
        return *known;
    const QString relativePath = filesFolder + m_fileNames.take(stem + u'.' + extension, stem);
    // Same rule as for copies: the hash is recorded before the write, so the same bytes later
    // return this path without writing again.
    m_contents.insert(hash, relativePath);
    return write(relativePath, bytes) ? relativePath : QString();
}

bool ExportFiles::write(const QString &relativePath, const QByteArray &bytes)
{
    const QString path = m_outputFolder + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QString error;
    return noteResult(writeFileAtomically(path, bytes, &error), relativePath, error);
}

// Copied in pieces: a guide's videos need not fit in memory.
bool ExportFiles::copyFile(const QString &source, const QString &relativePath)
{
    const QString path = m_outputFolder + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return noteResult(
            false, relativePath,
            QStringLiteral("Kan %1 niet lezen: %2").arg(QDir::toNativeSeparators(source), input.errorString()));
    QString error;
    const bool ok = writeFileAtomically(
        path,
        [&input](QIODevice &output) {
            QByteArray chunk;
            // Reads 1 MiB (1 << 20 bytes) at a time. An empty read ends the loop, and the error
            // check afterwards tells end of file from a failed read.
            while (!(chunk = input.read(1 << 20)).isEmpty()) {
                if (output.write(chunk) != chunk.size())
                    return false;
            }
            return input.error() == QFileDevice::NoError;
        },
        &error);
    return noteResult(ok, relativePath, error);
}

bool ExportFiles::noteResult(bool ok, const QString &relativePath, const QString &error)
{
    if (ok)
        m_written << relativePath;
    else if (m_error.isEmpty())
        m_error = error;
    return ok;
}

} // namespace Lesloper
