#include "document/storedname.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace Lesloper {

namespace {

QString localAbsolute(const QString &stored, const QString &folder)
{
    QString path = stored;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!path.startsWith(QLatin1Char('/')))
        path = (folder.isEmpty() ? QDir::currentPath() : folder) + QLatin1Char('/') + path;
    path = QDir::cleanPath(path);
    // Qt keeps the ".." that climb above the root; the file system stays at the root.
    while (path.startsWith(QLatin1String("/../")))
        path.remove(0, 3);
    if (path == QLatin1String("/.."))
        path = QStringLiteral("/");
    return path;
}

QString entryIgnoringCase(const QString &folder, const QString &name)
{
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// Walks the absolute path from the root; each segment that does not exist as written is replaced by the
// entry of its folder that matches it without regard to case.
QString matchIgnoringCase(const QString &absolutePath)
{
    const QStringList segments = absolutePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString &segment : segments) {
        const QString exact = current + QLatin1Char('/') + segment;
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        const QString match = entryIgnoringCase(current.isEmpty() ? QStringLiteral("/") : current, segment);
        if (match.isEmpty())
            return {};
        current += QLatin1Char('/') + match;
    }
    return current;
}

} // namespace

bool isWindowsOnlyName(const QString &stored)
{
    const bool driveLetter = stored.size() >= 2 && stored[1] == QLatin1Char(':') && stored[0].isLetter();
    return driveLetter || stored.startsWith(QLatin1String("\\\\"));
}

QString resolveStoredName(const QString &stored, const QString &guideFolder)
{
    if (stored.isEmpty() || isWindowsOnlyName(stored))
        return {};
    const QString path = localAbsolute(stored, guideFolder);
    if (QFileInfo::exists(path))
        return path;
    return matchIgnoringCase(path);
}

QString expandFileName(const QString &name, const QString &currentFolder)
{
    if (name.isEmpty() || isWindowsOnlyName(name))
        return name;
    const QString existing = resolveStoredName(name, currentFolder);
    return existing.isEmpty() ? localAbsolute(name, currentFolder) : existing;
}

} // namespace Lesloper
