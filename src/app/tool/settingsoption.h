#pragma once

#include "document/settings.h"

#include <QStringList>

#include <optional>

namespace Lesloper {

// The installation settings a subcommand works with: from the file after "--ini" (taken out of the
// arguments), otherwise from where the program itself finds them. Empty when "--ini" has no file. The file's
// path goes to *iniPath when asked.
std::optional<InstallationSettings> settingsFromArguments(QStringList &arguments, QString *iniPath = nullptr);

} // namespace Lesloper
