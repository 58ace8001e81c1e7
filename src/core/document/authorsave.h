#pragma once

namespace Lesloper {

class tstartplanning;

// What the save command does to a guide before writing it: its file names become relative when the guide
// stores them so, and the old document text, which only files of earlier versions carry, is dropped.
void prepareForAuthorSave(tstartplanning &guide);

} // namespace Lesloper
