/*
 * Turns a local file into a file reference. It opens the file for reading, which rejects a missing
 * or unreadable file and gives the size. It then fills in the name, the folder relative to the
 * base, and the modification date.
 */
#include "document/tbestand.h"

#include "document/datetimevalue.h"
#include "document/relativepath.h"

#include <QFile>
#include <QFileInfo>

namespace Lesloper {

std::optional<tbestand> tbestand::fromFile(const QString &file, const QString &base, QString *error)
{
    QFile opened(file);
    if (!opened.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Het bestand \"%1\" kan niet worden geopend: %2").arg(file, opened.errorString());
        return std::nullopt;
    }
    tbestand reference;
    reference.refName = QFileInfo(file).fileName();
    const QString relative = makeRelative(base, file);
    // Cutting the name's length off the end of the relative path leaves the folder with its
    // trailing separator: "media/clip.avi" with name "clip.avi" gives "media/".
    reference.refFolder = relative.left(relative.size() - reference.refName.size());
    reference.refDate = toDateTimeValue(QFileInfo(file).lastModified());
    reference.refSize = opened.size();
    return reference;
}

} // namespace Lesloper
