#pragma once

#include <QString>

class QCheckBox;
class QLabel;
class QWidget;

namespace Lesloper {

// The option dialogs of the whole-guide commands: a bold heading over a column of named tick boxes, each
// added to the dialog's own layout.
QLabel *addBoldHeading(QWidget *dialog, const QString &text);
QCheckBox *addTick(QWidget *dialog, const QString &name, const QString &caption, bool ticked);

} // namespace Lesloper
