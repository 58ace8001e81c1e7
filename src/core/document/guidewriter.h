#pragma once

#include <QByteArray>
#include <QStringList>

class QIODevice;

namespace Lesloper {

class tstartplanning;

// saveGuide without the file: writes the guide in the current layout. Returns false when the device
// failed, or (writing nothing) when the items nest deeper than maxItemDepth. *lossyFields gets the fields whose text
// Windows-1252 could not hold completely.
bool writeGuide(QIODevice &device, const tstartplanning &guide, QStringList *lossyFields = nullptr);
// What writeGuide writes, in memory: for comparing a guide with its file or another state of itself.
// expectedSize, when known, saves growing the bytes step by step.
QByteArray writtenGuide(const tstartplanning &guide, qsizetype expectedSize = 0);

} // namespace Lesloper
