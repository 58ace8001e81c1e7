#pragma once

#include <QStringList>

namespace Lesloper {

class tstartplanning;

// The existing files that the guide's own items name, by their real paths (links resolved), each once:
// those in the guide's folder and those outside it. Linked guides, the guide file, extra programs and
// mind-map files are not among them; web addresses and network names are passed over.
struct ReadOnlyTargets
{
    QStringList inside;
    QStringList outside;
};

ReadOnlyTargets readOnlyTargets(const tstartplanning &guide);

// Marks each file read-only, or makes each writable again; a link is never followed. Returns the files whose
// permissions could not be changed.
QStringList setFilesReadOnly(const QStringList &realPaths, bool readOnly);

} // namespace Lesloper
