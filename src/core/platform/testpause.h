#pragma once

#include "platform/foldertransaction.h"

namespace Lesloper {

// A test hook of lesloper-tool, harmless elsewhere: when the environment variable LESLOPER_TEST_PAUSE_AT
// names a moment, the process stops itself (SIGSTOP) on reaching it, so that a test can kill it exactly
// there. Nothing when the variable is not set.
Checkpoint pauseAtMomentNamedByEnvironment();

} // namespace Lesloper
