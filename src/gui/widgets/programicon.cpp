/*
 * Loads the program's icon from the file programIconFile names.
 */
#include "widgets/programicon.h"

#include "platform/programiconfile.h"

namespace Lesloper {

QIcon programIcon()
{
    return QIcon(programIconFile());
}

} // namespace Lesloper
