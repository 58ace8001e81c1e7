#pragma once

#include <QString>

namespace Lesloper {

// What kind of program a file is, read from its first bytes; nothing is started. Files come from anywhere
// (a guide names them), so every offset read from a header is checked against the file's size.
enum class ExecutableFormat {
    Missing,     // no file there
    Folder,      // a folder of that name
    WindowsPe,   // a Windows program (a PE header behind the "MZ" header)
    Dos,         // "MZ" without a PE header: a DOS program, which Wine does not start
    Elf,         // a Linux program
    Script,      // a script ("#!")
    NotAProgram, // anything else
};

struct ExecutableInfo
{
    ExecutableFormat format = ExecutableFormat::Missing;
    int bits = 0;            // 32 or 64 for Windows and Linux programs whose header says so, else 0
    bool executable = false; // the file's execute permission, which Linux programs and scripts need
};

ExecutableInfo inspectExecutable(const QString &path);

} // namespace Lesloper
