#pragma once

#include <QString>

namespace Lesloper {

// Item files are stored in the form the author entered, usually a Windows form. On this host backslashes
// are separators, a relative name belongs to the guide's folder, and a name whose exact letter case does
// not exist is looked up again without regard to case, folder by folder. A drive letter names a folder of
// the user's Wine prefix ($WINEPREFIX, else ~/.wine: C: is its drive_c, every letter its dosdevices link)
// and nothing when Wine has no such drive; a network name (two leading backslashes) names nothing here.

// True for "C:..." and "\\server\share...": names of Windows form, which only Windows (or Wine) can resolve.
bool isWindowsOnlyName(const QString &stored);

// The existing local path the stored name refers to, or an empty string. An empty guideFolder means the
// process's current folder (a guide that was never saved).
QString resolveStoredName(const QString &stored, const QString &guideFolder);

// The full path of a name relative to currentFolder, whether or not the file exists: the existing file
// when there is one, otherwise the name cleaned up. A Windows-only name comes back as it is; empty stays
// empty.
QString expandFileName(const QString &name, const QString &currentFolder);

} // namespace Lesloper
