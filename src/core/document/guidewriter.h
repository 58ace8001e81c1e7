#pragma once

#include <QStringList>

class QIODevice;

namespace Lesloper {

class tstartplanning;

// saveGuide without the file: writes the guide in the current layout. Returns false when the device
// failed, or (writing nothing) when the items nest deeper than maxItemDepth. *lossyFields gets the fields whose text
// Windows-1252 could not hold completely.
bool writeGuide(QIODevice &device, const tstartplanning &guide, QStringList *lossyFields = nullptr);

} // namespace Lesloper
