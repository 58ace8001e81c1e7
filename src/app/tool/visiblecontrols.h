#pragma once

#include <QString>

namespace Lesloper {

// Captions and file names come from the guide: a newline, tab or terminal escape in one must not print a
// line for an item that does not exist, or reach the terminal as a command. Control characters become
// visible escapes (\n, \t, \r, \xHH).
QString withVisibleControls(const QString &text);

} // namespace Lesloper
