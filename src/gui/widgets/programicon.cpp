#include "widgets/programicon.h"

// The icon lives in this static library; naming the resource keeps the linker from dropping it.
static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

namespace Lesloper {

QIcon programIcon()
{
    initIconResource();
    return QIcon(QStringLiteral(":/icons/lesloper.svg"));
}

} // namespace Lesloper
