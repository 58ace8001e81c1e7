#pragma once

#include <QString>

namespace Lesloper {

// Whether a process of this computer with that id still runs. An id that is no longer in use, or 0, is not
// running; a process of another user that runs counts as running.
bool isProcessRunning(qint64 processId);

// The login name of the user running the program, for notes that tell other users who holds a file.
QString currentUserName();

} // namespace Lesloper
