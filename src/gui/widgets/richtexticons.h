#pragma once

#include <QIcon>

namespace Lesloper {

enum class RichTextAction;

// The toolbar picture of an editing action: the style's own file icons, drawn alignment lines, or a symbol
// of the DejaVu fonts, so that the editor needs no icon theme; a null icon for actions only in menus.
QIcon richTextActionIcon(RichTextAction action);

} // namespace Lesloper
