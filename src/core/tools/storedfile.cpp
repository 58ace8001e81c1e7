#include "tools/storedfile.h"

#include "document/storedname.h"

#include <QFileInfo>

namespace Lesloper {

bool storedFileExists(const QString &stored, const QString &guideFolder)
{
    const QString path = resolveStoredName(stored, guideFolder);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace Lesloper
