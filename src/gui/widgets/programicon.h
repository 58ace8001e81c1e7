#pragma once

#include <QIcon>

namespace Lesloper {

// The program's own icon, drawn at any size from its SVG.
QIcon programIcon();

} // namespace Lesloper
