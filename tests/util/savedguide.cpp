/*
 * Saves a default guide into a temporary folder and reads the file back, or gives no bytes when
 * saving fails.
 */
#include "util/savedguide.h"

#include "document/guidefile.h"
#include "document/notifier.h"
#include "util/testfiles.h"

#include <QTemporaryDir>

namespace Lesloper {

QByteArray savedGuideBytes(const QString &line1Text)
{
    QTemporaryDir dir;
    auto guide = defaultNewGuide();
    guide->filePath = dir.filePath(QStringLiteral("gids.lsr"));
    guide->line1Text = line1Text;
    SilentNotifier silent;
    QString error;
    // The file is read before dir is destroyed and deletes it.
    return saveGuide(*guide, silent, &error) ? readFileBytes(guide->filePath) : QByteArray();
}

} // namespace Lesloper
