#pragma once

#include <QString>

#include <optional>

namespace Lesloper {

// A file that goes along with a guide (zip packaging lists them): its name, its folder relative to the
// guide's folder, its date and size.
class tbestand
{
public:
    QString refName;
    QString refFolder;  // relative to the base's folder, ending in a separator; empty in the base's folder;
                        // absolute when the file lies on another drive
    double refDate = 0; // last modification, as a date-time value
    qint64 refSize = 0;

    // The reference of an existing local file against the base file (the guide's filePath). A file that is
    // missing or cannot be opened for reading gives no reference and a Dutch message in *error.
    static std::optional<tbestand> fromFile(const QString &file, const QString &base, QString *error);
};

} // namespace Lesloper
