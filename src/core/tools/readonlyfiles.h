#pragma once

#include <QStringList>

namespace Lesloper {

class tstartplanning;

// Marks every existing file that the guide's own items name as read-only, or makes each writable again.
// Linked guides, the guide file, extra programs and mind-map files keep their permissions; web addresses
// and network names are passed over. Returns the files whose permissions could not be changed.
QStringList setFilesReadOnly(const tstartplanning &guide, bool readOnly);

} // namespace Lesloper
