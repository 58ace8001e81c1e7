#pragma once

#include <QString>

namespace Lesloper {

// Guides travel between schools, so the names in a guide are outside input: a name, or a link inside the
// guide's folder, may point at any file of the user. A command that changes or packs the files a guide names
// asks this class whether a file really lies in the guide's folder, judged by real paths with every link
// resolved, and then works on that real path, so that what was judged is what is touched.
class GuideFolder
{
public:
    // folder: the guide's folder as the guide keeps it; resolved once, here.
    explicit GuideFolder(const QString &folder);

    // The real path of an existing file or folder (every link resolved); empty when it does not exist.
    static QString realPath(const QString &path);

    // True when realPath lies in the folder or below it. A folder that does not exist holds nothing.
    bool holds(const QString &realPath) const;

private:
    QString m_realFolder; // with a trailing "/"
};

} // namespace Lesloper
