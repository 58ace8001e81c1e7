#pragma once

class QDialog;
class QHBoxLayout;

namespace Lesloper {

// The foot of a dialog: "Annuleren" and "OK" (the default) at the right, rejecting and accepting it.
QHBoxLayout *cancelOkButtons(QDialog &dialog);

} // namespace Lesloper
