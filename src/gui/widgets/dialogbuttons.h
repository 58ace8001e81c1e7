#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace Lesloper {

// The foot of a dialog, at the right: "Annuleren" (rejecting it), then `help` when given, then `ok` as the
// default button. Without `ok` an "OK" is made that accepts the dialog; a given one keeps its own
// connections.
QHBoxLayout *cancelOkButtons(QDialog &dialog, QPushButton *ok = nullptr, QPushButton *help = nullptr);

} // namespace Lesloper
