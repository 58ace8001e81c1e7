#include "lifecycle/recentguides.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace Lesloper {

namespace {

const QString recentKey = QStringLiteral("recent/guides");
const QString folderKey = QStringLiteral("recent/folder");

std::unique_ptr<QSettings> openSettings(const QString &file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lesloper"),
                                           QStringLiteral("Lesloper"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace

RecentGuides::RecentGuides(QString settingsFile) : m_settingsFile(std::move(settingsFile)) {}

QStringList RecentGuides::paths() const
{
    return openSettings(m_settingsFile)->value(recentKey).toStringList().mid(0, maximum);
}

void RecentGuides::add(const QString &filePath)
{
    if (filePath.isEmpty())
        return;
    const QString path = QFileInfo(filePath).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(path);
    list.prepend(path);
    const auto settings = openSettings(m_settingsFile);
    settings->setValue(recentKey, list.mid(0, maximum));
    settings->setValue(folderKey, QFileInfo(path).absolutePath());
}

QString RecentGuides::startFolder(const QString &guideFolder) const
{
    if (!guideFolder.isEmpty() && QFileInfo(guideFolder).isDir())
        return guideFolder;
    const QString last = openSettings(m_settingsFile)->value(folderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace Lesloper
