#pragma once

#include <QString>

namespace Lesloper {

// The resource holding the program's own icon, an SVG: the window shows it, and the desktop gets a copy
// for guides and shortcuts.
QString programIconFile();

} // namespace Lesloper
