/*
 * Opens INI settings at the given file, or in the user scope when file is empty; the caller owns
 * the result.
 */
#include "lifecycle/usersettings.h"

namespace Lesloper {

std::unique_ptr<QSettings> openUserSettings(const QString &file)
{
    if (file.isEmpty())
        return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Lesloper"),
                                           QStringLiteral("Lesloper"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

} // namespace Lesloper
