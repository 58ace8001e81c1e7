#pragma once

#include <QIcon>

namespace Lesloper {

// The toolbar picture of an editing action, drawn from a symbol of the DejaVu fonts so that the editor
// needs no icon theme; a null icon for actions that only appear in menus.
QIcon richTextActionIcon(const QString &actionName);

} // namespace Lesloper
