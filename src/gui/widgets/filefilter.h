#pragma once

#include <QString>

namespace Lesloper {

// Converts a file filter written as "description|patterns|description|patterns" (patterns separated by
// ";") into Qt's "description (patterns);;..." form. Each pattern also matches its lower-case and
// upper-case spelling, because guides made on Windows name files in any letter case. A lone part without
// a "|" is its own pattern; an empty filter gives all files.
QString qtFileFilter(const QString &filter);

} // namespace Lesloper
