#include "recovery/statefolder.h"

#include <QDir>

namespace Lesloper {

QString stateFolder()
{
    // Freedesktop's base directory rules ignore a relative value, as if it were not set.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/Lesloper");
}

QString recoveryFolder()
{
    return stateFolder() + QStringLiteral("/herstel");
}

} // namespace Lesloper
