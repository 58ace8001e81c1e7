#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Lesloper {

// Starts a process detached from the program's own (its own session, input from /dev/null) without a shell:
// command is the program's file, then its arguments, and environment is the whole environment as
// "NAME=value" entries. For a short while the process is watched: when it ends in that time with an exit
// status other than 0 or by a signal, earlyFailure is called once from the event loop with a Dutch
// description ("foutcode 3", "signaal 11"). Afterwards it is only collected when it ends, so that it does
// not linger as a zombie; it is never stopped, also not when the program ends.
// False when it could not be started, with *error holding the system's reason.
bool startWatched(const QStringList &command, const QString &workingFolder, const QStringList &environment,
                  std::function<void(const QString &exitDescription)> earlyFailure, QString *error);

// How long a start is watched for an early failure: long enough for Wine to find that it cannot run a
// program, short enough that a program the student closes again is not taken for one that failed.
constexpr int earlyFailureMilliseconds = 30000;

} // namespace Lesloper
