#include "tools/guidefolder.h"

#include <QDir>
#include <QFileInfo>

namespace Lesloper {

GuideFolder::GuideFolder(const QString &folder)
{
    const QString real = realPath(folder);
    if (!real.isEmpty())
        m_realFolder = real.endsWith(QLatin1Char('/')) ? real : real + QLatin1Char('/');
}

QString GuideFolder::realPath(const QString &path)
{
    if (path.isEmpty())
        return {};
    return QFileInfo(path).canonicalFilePath();
}

bool GuideFolder::holds(const QString &realPath) const
{
    // Compared with the exact letter case: on this host two spellings are two files.
    return !m_realFolder.isEmpty() && realPath.startsWith(m_realFolder) && realPath.size() > m_realFolder.size();
}

} // namespace Lesloper
