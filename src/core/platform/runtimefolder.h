#pragma once

namespace Lesloper {

// Without a runtime folder (containers, cron jobs) Qt warns on stderr, which a command-line program keeps
// for its own messages; this gives the process a private one, as Qt itself would, when none is set.
void ensureRuntimeFolder();

} // namespace Lesloper
