#pragma once

namespace Lesloper {

struct GuideFileResult;

// Shows the message of a file step that failed, with the error icon and an OK button (a newer file's warning
// has been given already). True when it failed.
bool reportIfFailed(const GuideFileResult &result);

} // namespace Lesloper
