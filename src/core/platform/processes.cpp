#include "platform/processes.h"

#include <QByteArray>

#include <cerrno>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

namespace Lesloper {

bool isProcessRunning(qint64 processId)
{
    if (processId <= 0)
        return false;
    // Signal 0 checks without sending anything; EPERM means the process exists but belongs to someone else.
    return kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

QString currentUserName()
{
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace Lesloper
