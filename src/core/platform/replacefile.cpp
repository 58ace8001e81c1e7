/*
 * Renames a file over another with the C library's rename, which replaces an existing target, and
 * on failure builds a Dutch message from errno.
 */
#include "platform/replacefile.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Lesloper {

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    // QFile::rename refuses an existing target; rename(2) replaces it atomically.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (error) {
        *error = QStringLiteral("\"%1\" kon niet worden vervangen door \"%2\": %3")
                     .arg(to, from, QString::fromLocal8Bit(std::strerror(errno)));
    }
    return false;
}

} // namespace Lesloper
