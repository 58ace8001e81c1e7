/*
 * Keeps the recent-guide list and the last folder in the user's settings. paths reads the stored
 * list, add moves a path to the front and stores the list with that path's folder, and startFolder
 * falls back from the guide's folder to the stored folder to documents. Each call opens the
 * settings again, so only the file name is held.
 */
#include "lifecycle/recentguides.h"

#include "lifecycle/usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace Lesloper {

namespace {

const QString recentKey = QStringLiteral("recent/guides");
const QString folderKey = QStringLiteral("recent/folder");

} // namespace

RecentGuides::RecentGuides(QString settingsFile) : m_settingsFile(std::move(settingsFile)) {}

QStringList RecentGuides::paths() const
{
    // A missing key gives an empty list; mid also cuts a stored list that is longer than maximum.
    return openUserSettings(m_settingsFile)->value(recentKey).toStringList().mid(0, maximum);
}

void RecentGuides::add(const QString &filePath)
{
    if (filePath.isEmpty())
        return;
    // Made absolute so that one file is listed once. For example, adding b to [a, b] gives [b, a].
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(path);
    list.prepend(path);
    const auto settings = openUserSettings(m_settingsFile);
    settings->setValue(recentKey, list.mid(0, maximum));
    settings->setValue(folderKey, QFileInfo(path).absolutePath());
}

QString RecentGuides::startFolder(const QString &guideFolder) const
{
    if (!guideFolder.isEmpty() && QFileInfo(guideFolder).isDir())
        return guideFolder;
    const QString last = openUserSettings(m_settingsFile)->value(folderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace Lesloper
