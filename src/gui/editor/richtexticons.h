#pragma once

#include <QIcon>

namespace Lesloper {

enum class RichTextAction;

// The toolbar picture of an editing action: the desktop icon theme's picture by its freedesktop name, and
// where the theme has none, the style's own file icons, drawn alignment lines or a symbol of the DejaVu
// fonts; a null icon for actions only in menus.
QIcon richTextActionIcon(RichTextAction action);

// Where the desktop sets no icon theme of its own (or one that lacks a picture), Breeze fills in.
void useFallbackIconTheme();

} // namespace Lesloper
