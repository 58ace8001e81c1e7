#pragma once

#include <QString>

namespace Lesloper {

// Marking a file read-only on this host: taking away the write permission of owner, group and others;
// making it writable again gives the owner write permission back. Every other permission bit (execute,
// set-user-id, sticky, ...) stays as it was. Only a regular file is changed, never through a link at the end
// of the path. False when the permissions could not be changed.
bool setWritePermission(const QString &path, bool writable);

} // namespace Lesloper
