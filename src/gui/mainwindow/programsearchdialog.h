#pragma once

#include "document/missingprograms.h"

class QWidget;

namespace Lesloper {

// The disk search for a missing companion program, with a progress window that can cancel it.
ProgramFinder interactiveProgramFinder(QWidget *parent);

} // namespace Lesloper
