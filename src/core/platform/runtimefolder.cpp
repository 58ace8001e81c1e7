/*
 * Sets XDG_RUNTIME_DIR, when it is empty or unset, to a per-user folder under the temporary
 * folder, created if needed and open only to its owner.
 */
#include "platform/runtimefolder.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace Lesloper {

void ensureRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = QDir::tempPath() + QStringLiteral("/lesloper-runtime-") + QString::number(getuid());
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

} // namespace Lesloper
