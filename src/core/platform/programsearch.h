#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace Lesloper {

// Copies of the companion programs older than this (6 October 2003) are not worth finding.
constexpr double programSearchMinimum = 37900.0;

// Told the folder being searched every few dozen folders; returning false cancels the search.
using SearchProgress = std::function<bool(const QString &folder)>;

// The first file named `name` (letter case aside, the exact case first) modified after `minimum` (a
// date-time value), searching each root in turn, a folder's own entries before its subfolders, the
// subfolders in name order. Symbolic links to folders are not followed, nor are other file systems mounted
// inside a root. Empty when nothing is found or the search was cancelled. Only a program is a hit: for a
// name ending in ".exe" a file starting with "MZ" (a Windows program), for any other an executable file;
// folders and other files of that name are passed over.
QString findProgramOnDisk(const QString &name, double minimum, const QStringList &roots,
                          const SearchProgress &progress = {});

} // namespace Lesloper
