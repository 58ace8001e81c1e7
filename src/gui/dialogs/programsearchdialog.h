#pragma once

#include "launch/missingprograms.h"

#include <optional>

class QWidget;

namespace Lesloper {

// A disk search whose caller must know a cancel apart from a miss: the path found, an empty path when
// nothing was found, nothing at all when the user cancelled.
using CancellableProgramFinder = std::function<std::optional<QString>(const QString &name)>;

// The disk search for a missing companion program, with a progress window that can cancel it.
CancellableProgramFinder interactiveProgramSearch(QWidget *parent);
// The same for a program an opened guide needs; a name not found (or whose search was cancelled) is not
// looked for again in this run.
ProgramFinder interactiveProgramFinder(QWidget *parent);

} // namespace Lesloper
