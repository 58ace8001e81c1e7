#include "tools/storedfile.h"

#include "document/storedname.h"

#include <QFileInfo>

namespace Lesloper {

bool storedFileExists(const QString &stored, const QString &guideFolder)
{
    // Most names are written as they exist: one look at that path settles them, and only the rest pay for
    // the search without regard to letter case.
    if (!stored.isEmpty() && !isWindowsOnlyName(stored) && !guideFolder.isEmpty()) {
        QString local = stored;
        local.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QFileInfo direct(local.startsWith(QLatin1Char('/')) ? local : guideFolder + QLatin1Char('/') + local);
        if (direct.isFile())
            return true;
    }
    const QString path = resolveStoredName(stored, guideFolder);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace Lesloper
