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

bool hasDriveLetter(const QString &stored)
{
    return stored.size() >= 2 && stored[1] == QLatin1Char(':') && stored[0].isLetter();
}

QString winePrefix()
{
    const QString configured = qEnvironmentVariable("WINEPREFIX");
    return configured.isEmpty() ? QDir::homePath() + QStringLiteral("/.wine") : configured;
}

// Where Wine keeps a drive: its dosdevices link ("c:" points at drive_c, other letters wherever the user
// mapped them); a prefix without that link still has drive_c for C:.
QString wineDriveFolder(QChar letter)
{
    const QString prefix = winePrefix();
    const QString device = prefix + QStringLiteral("/dosdevices/") + letter.toLower() + QLatin1Char(':');
    if (QFileInfo(device).isDir())
        return device;
    if (letter.toLower() == QLatin1Char('c') && QFileInfo(prefix + QStringLiteral("/drive_c")).isDir())
        return prefix + QStringLiteral("/drive_c");
    return {};
}

// The path inside the drive's folder; ".." stops at the drive's root as it does on Windows, so a stored
// name never reaches the rest of the Wine prefix or the home folder around it.
QString insideDrive(const QString &driveFolder, const QString &pathOnDrive)
{
    QStringList kept;
    QString path = pathOnDrive;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString &segment : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (segment == QLatin1String("..")) {
            if (!kept.isEmpty())
                kept.removeLast();
        } else if (segment != QLatin1String("."))
            kept << segment;
    }
    return kept.isEmpty() ? driveFolder : driveFolder + QLatin1Char('/') + kept.join(QLatin1Char('/'));
}

QString existingIgnoringCase(const QString &path)
{
    return QFileInfo::exists(path) ? path : matchIgnoringCase(path);
}

} // namespace

bool isWindowsOnlyName(const QString &stored)
{
    return hasDriveLetter(stored) || stored.startsWith(QLatin1String("\\\\"));
}

QString resolveStoredName(const QString &stored, const QString &guideFolder)
{
    if (hasDriveLetter(stored)) {
        const QString drive = wineDriveFolder(stored[0]);
        return drive.isEmpty() ? QString() : existingIgnoringCase(insideDrive(drive, stored.mid(2)));
    }
    if (stored.isEmpty() || isWindowsOnlyName(stored))
        return {};
    return existingIgnoringCase(localAbsolute(stored, guideFolder));
}

QString expandFileName(const QString &name, const QString &currentFolder)
{
    if (name.isEmpty() || isWindowsOnlyName(name))
        return name;
    const QString existing = resolveStoredName(name, currentFolder);
    return existing.isEmpty() ? localAbsolute(name, currentFolder) : existing;
}

} // namespace Lesloper
