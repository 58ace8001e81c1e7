#pragma once

#include <QColor>

class QAction;
class QWidget;

namespace Lesloper {

// Asks for a colour for a colour action. The toolbar button that shows the action stays pressed while the
// picker is open. An invalid colour when the author cancels.
QColor pickActionColour(const QAction *caller, QWidget *parent);

} // namespace Lesloper
