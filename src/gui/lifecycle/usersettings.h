#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace Lesloper {

// The user's own settings of the program (not the installation's guide.INI, which every user of the
// computer shares): file, or ~/.config/Lesloper/Lesloper.ini when file is empty.
std::unique_ptr<QSettings> openUserSettings(const QString &file);

} // namespace Lesloper
