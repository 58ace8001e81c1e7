#pragma once

namespace Lesloper {

struct FormParts;

// "Open" (and with it the recent guides), and for authors the tab bar and "Titels en vormgeving", work only
// in a top-level guide: a linked guide takes them away, and whatever makes a top-level guide current again
// gives them back.
void enableTopLevelControls(const FormParts &parts, bool topLevel);

} // namespace Lesloper
