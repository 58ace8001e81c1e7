/*
 * Returns a checkpoint that stops the process with SIGSTOP when it is called with the moment named
 * in LESLOPER_TEST_PAUSE_AT, or an empty one when the variable is empty or unset.
 */
#include "platform/testpause.h"

#include <QByteArray>

#include <csignal>

namespace Lesloper {

Checkpoint pauseAtMomentNamedByEnvironment()
{
    const QByteArray wanted = qgetenv("LESLOPER_TEST_PAUSE_AT");
    if (wanted.isEmpty())
        return {};
    return [wanted](const char *moment) {
        if (wanted == moment)
            std::raise(SIGSTOP);
    };
}

} // namespace Lesloper
