#pragma once

#include <QStringList>

namespace Lesloper {

// Names on stderr, one a line, the files outside the guide's folder that a command left alone because
// --outside was not given. Returns true when there were any, which makes the exit status 1.
bool reportFilesLeftOutside(const QStringList &files);

} // namespace Lesloper
