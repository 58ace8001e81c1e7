#pragma once

#include <QString>
#include <QStringList>

namespace Lesloper {

// The guides this user opened or saved last, newest first, and the folder of the last one, kept in the
// user's own settings (not in the installation's guide.INI, which every user of the computer shares).
class RecentGuides
{
public:
    static constexpr qsizetype maximum = 8;

    // settingsFile empty: the user's settings of the program (~/.config/Lesloper/Lesloper.ini).
    explicit RecentGuides(QString settingsFile = {});

    QStringList paths() const;
    void add(const QString &filePath);
    // Where a file dialog starts: the guide's own folder when it has one, else the folder used last, else
    // the user's documents folder; never the file-system root or the program's start folder.
    QString startFolder(const QString &guideFolder) const;

private:
    QString m_settingsFile;
};

} // namespace Lesloper
