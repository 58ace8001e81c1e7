#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace Lesloper {

// A hidden working folder inside a guide's folder for one update: the download, the unpacked files, the
// files set aside and the journal of the moves. Its object holds a lock on it, so whoever touches the
// guide's folder next tells a folder in use from one abandoned by a killed process (the lock ends with the
// process). The folder is removed with its object.
class StagingFolder
{
public:
    // A new staging folder inside folder, or nothing and *error says why.
    static std::unique_ptr<StagingFolder> create(const QString &folder, QString *error);
    // The staging folders inside folder that no running process holds, each locked by its object now.
    static std::vector<std::unique_ptr<StagingFolder>> abandoned(const QString &folder);
    // True for a segment that only staging folders use, so that nothing from outside can pose as one.
    static bool isReservedName(const QString &segment);

    ~StagingFolder();
    StagingFolder(const StagingFolder &) = delete;
    StagingFolder &operator=(const StagingFolder &) = delete;

    const QString &folder() const { return m_folder; }
    const QString &path() const { return m_path; }
    QString filePath(const QString &relative) const { return m_path + QLatin1Char('/') + relative; }
    // "device:inode" of this very folder: a copy of it (a guide unpacked elsewhere) has another one.
    QString identity() const;

private:
    StagingFolder(QString folder, QString path, int lock);

    QString m_folder;
    QString m_path;
    int m_lock;
};

} // namespace Lesloper
