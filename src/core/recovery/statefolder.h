#pragma once

#include <QString>

namespace Lesloper {

// The program's folder for this user's state that must outlive a crash (recovery copies, lock notes of
// guides in read-only folders): $XDG_STATE_HOME/Lesloper, else ~/.local/state/Lesloper. Not created here.
QString stateFolder();
// Where recovery copies live: the state folder's "herstel".
QString recoveryFolder();

} // namespace Lesloper
