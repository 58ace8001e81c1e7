#pragma once

#include "export/exportnames.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace Lesloper {

// The files of one export under its output folder, every one written through the atomic writer. A file the
// guide names is copied into "bestanden/" once, however many items name it, wherever it lies, so that no page
// ever points outside the export; generated files (pages, pictures) are written from bytes. Every path handed
// out is relative to the output folder with "/" separators, and listed in written().
class ExportFiles
{
public:
    explicit ExportFiles(const QString &outputFolder);

    // The copy of the file a stored name resolves to against the guide's folder; empty when it does not name an
    // existing file.
    QString copy(const QString &stored, const QString &guideFolder);
    // A picture or another generated file kept by its content: the same bytes give the same file.
    QString addContent(const QByteArray &bytes, const QString &stem, const QString &extension);
    // A file at a path chosen by the caller.
    bool write(const QString &relativePath, const QByteArray &bytes);

    const QStringList &written() const { return m_written; }
    // The first write that failed, a Dutch message naming the file; empty while every write worked.
    const QString &error() const { return m_error; }

private:
    bool copyFile(const QString &source, const QString &relativePath);
    bool noteResult(bool ok, const QString &relativePath, const QString &error);

    QString m_outputFolder;
    UniqueNames m_fileNames;
    QHash<QString, QString> m_copies;      // real source path -> relative path
    QHash<QByteArray, QString> m_contents; // content hash -> relative path
    QStringList m_written;
    QString m_error;
};

} // namespace Lesloper
