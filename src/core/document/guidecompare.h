#pragma once

namespace Lesloper {

class tstartplanning;

// True when saving either guide would write the same file, found without writing either: fields whose bytes
// the two share are equal at a glance, so comparing a guide with a copy of itself costs little more than
// walking its items. Fields the file does not keep (the name, the view state of items) do not count.
bool writesSameGuide(const tstartplanning &a, const tstartplanning &b);

} // namespace Lesloper
