#pragma once

namespace Lesloper {

struct GuideFileResult;

// Shows the message of a file step that failed, with the error icon and an OK button. True when it failed.
bool reportIfFailed(const GuideFileResult &result);

} // namespace Lesloper
