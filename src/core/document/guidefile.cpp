/*
 * Loads and saves guide files. Loading reads the whole file into memory and hands the bytes to
 * readGuide. Saving refuses a guide with no path or too deep a tree, writes atomically, then sets
 * the folder again and warns about characters stored as "?".
 */
#include "document/guidefile.h"

#include "document/atomicsave.h"
#include "document/guidereader.h"
#include "document/guidewriter.h"
#include "document/notifier.h"

#include <QFile>
#include <QFileInfo>

namespace Lesloper {

QString guideFolder(const QString &filePath)
{
    QString folder = QFileInfo(filePath).absolutePath();
    // For example, "/data/gids.lsp" gives "/data/".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

GuideLoadResult loadGuide(const QString &fileName, Notifier &notifier, const GuideLoadOptions &options)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {nullptr,
                QStringLiteral("Het bestand \"%1\" kan niet worden geopend: %2").arg(fileName, file.errorString())};
    QByteArray data = file.readAll();
    // A read error after a successful open gets its own message.
    if (file.error() != QFileDevice::NoError)
        return {nullptr,
                QStringLiteral("Het bestand \"%1\" kan niet worden gelezen: %2").arg(fileName, file.errorString())};
    file.close();
    return readGuide(data, fileName, notifier, options);
}

bool saveGuide(tstartplanning &guide, Notifier &notifier, QString *error)
{
    if (guide.filePath.isEmpty()) {
        if (error)
            *error = QStringLiteral("De gids heeft nog geen bestandsnaam en kan niet worden opgeslagen.");
        return false;
    }
    // The depth check runs before anything is written, so an over-deep tree fails without touching
    // the existing file.
    if (subtreeDepth(*guide.root) > maxItemDepth) {
        if (error)
            *error = QStringLiteral("Het bestand \"%1\" kan niet worden opgeslagen. ").arg(guide.filePath) +
                     nestingLimitText();
        return false;
    }
    QStringList lossyFields;
    const bool saved = writeFileAtomically(
        guide.filePath, [&](QIODevice &device) { return writeGuide(device, guide, &lossyFields); }, error);
    if (!saved)
        return false;
    // folder is set from filePath only after a successful write.
    guide.folder = guideFolder(guide.filePath);
    if (!lossyFields.isEmpty()) {
        notifier.notify(Notifier::Kind::Warning,
                        QStringLiteral("Niet elk teken kan in een Lesloperbestand worden bewaard; zo'n teken is als "
                                       "\"?\" opgeslagen in %1.")
                            .arg(lossyFields.join(QStringLiteral(", "))));
    }
    return true;
}

} // namespace Lesloper
