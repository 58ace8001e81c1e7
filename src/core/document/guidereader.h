#pragma once

#include "document/guidefile.h"

#include <QByteArray>

namespace Lesloper {

// loadGuide without the file: parses a whole guide file held in memory. fileName names the guide in
// messages and in the guide's fileName, filePath and folder.
GuideLoadResult readGuide(const QByteArray &data, const QString &fileName, Notifier &notifier,
                          const GuideLoadOptions &options = {});

// The message for a file that ends too early or holds what no guide file can hold.
QString damagedFileMessage(const QString &fileName);

} // namespace Lesloper
