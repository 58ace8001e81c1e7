#pragma once

#include <QStringList>

namespace Lesloper {

// What the stand-in companion program (util/argrecorder) wrote down in the given folder, its working
// folder first and then one argument a line. Waits up to timeout milliseconds for it to finish; empty when
// it never did.
QStringList waitForRecordedArguments(const QString &folder, int timeout = 10000);

} // namespace Lesloper
