/*
 * Creates, finds and removes the hidden per-update working folders, each held through an open
 * descriptor that carries a non-blocking exclusive flock. create makes a uniquely named folder
 * with mkdtemp and locks it; abandoned locks those existing prefixed folders that no other process
 * holds. The destructor deletes the folder before closing the descriptor, which releases the lock.
 * identity reads the device and inode through that same descriptor.
 */
#include "platform/stagingfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lesloper {

namespace {

const QString prefix = QStringLiteral(".lesloper-bijwerken-");

// An open descriptor of the folder holding an exclusive lock, or -1 when another process holds it or the
// folder cannot be opened (a link is never opened).
int lockFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    // LOCK_NB makes a held lock fail at once instead of waiting; a flock lock ends when its
    // descriptor closes, which includes the death of the process.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

StagingFolder::StagingFolder(QString folder, QString path, int lock)
    : m_folder(std::move(folder)), m_path(std::move(path)), m_lock(lock)
{
}

StagingFolder::~StagingFolder()
{
    // Removing before closing keeps the lock held until the folder is gone.
    QDir(m_path).removeRecursively();
    ::close(m_lock);
}

std::unique_ptr<StagingFolder> StagingFolder::create(const QString &folder, QString *error)
{
    const QString clean = QDir::cleanPath(folder);
    // mkdtemp replaces the six X's in place with a unique suffix and creates the folder with
    // owner-only permissions.
    QByteArray name = QFile::encodeName(clean + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX"));
    if (!::mkdtemp(name.data())) {
        *error = QStringLiteral("in de map \"%1\" kan niet worden geschreven: %2")
                     .arg(clean, QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    const QString path = QFile::decodeName(name);
    const int lock = lockFolder(path);
    // The folder just made is removed, so no unlocked staging folder is left behind.
    if (lock < 0) {
        *error = QStringLiteral("de map \"%1\" kan niet worden vastgezet").arg(path);
        QDir(path).removeRecursively();
        return nullptr;
    }
    return std::unique_ptr<StagingFolder>(new StagingFolder(clean, path, lock));
}

std::vector<std::unique_ptr<StagingFolder>> StagingFolder::abandoned(const QString &folder)
{
    const QString clean = QDir::cleanPath(folder);
    std::vector<std::unique_ptr<StagingFolder>> found;
    // QDir::Hidden is needed because the prefix starts with a dot; NoSymLinks keeps out links,
    // which lockFolder's O_NOFOLLOW would refuse anyway.
    const QStringList names = QDir(clean).entryList(
        {prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const QString path = clean + QLatin1Char('/') + name;
        // A folder locked by a running process fails lockFolder and is left alone.
        if (const int lock = lockFolder(path); lock >= 0)
            found.push_back(std::unique_ptr<StagingFolder>(new StagingFolder(clean, path, lock)));
    }
    return found;
}

bool StagingFolder::isReservedName(const QString &segment)
{
    // Letter case is ignored, so ".Lesloper-Bijwerken-x" is reserved too.
    return segment.startsWith(prefix, Qt::CaseInsensitive);
}

QString StagingFolder::identity() const
{
    struct stat info;
    if (::fstat(m_lock, &info) != 0)
        return {};
    return QStringLiteral("%1:%2").arg(quint64(info.st_dev)).arg(quint64(info.st_ino));
}

} // namespace Lesloper
