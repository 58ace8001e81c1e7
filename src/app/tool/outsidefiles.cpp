/*
 * Reports on stderr each file left outside the guide's folder, passing its path through
 * withVisibleControls, and tells whether there were any.
 */
#include "outsidefiles.h"

#include "toolcommand.h"
#include "visiblecontrols.h"

namespace Lesloper {

bool reportFilesLeftOutside(const QStringList &files)
{
    for (const QString &path : files)
        printError(QStringLiteral("Buiten de map van de lesloper, niet aangepast (geef --outside om dat wel te "
                                  "doen): %1\n")
                       .arg(withVisibleControls(path)));
    return !files.isEmpty();
}

} // namespace Lesloper
