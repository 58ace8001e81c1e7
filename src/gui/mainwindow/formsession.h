#pragma once

#include "document/settings.h"

namespace Lesloper {

// What the first activation settles for the rest of the run: the installation settings and the mode.
struct FormSession
{
    InstallationSettings settings;
    bool authoringMode = false;
};

} // namespace Lesloper
