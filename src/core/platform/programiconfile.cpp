#include "platform/programiconfile.h"

// The icon lives in this static library; naming the resource keeps the linker from dropping it.
static void initIconResource()
{
    Q_INIT_RESOURCE(programicon);
}

namespace Lesloper {

QString programIconFile()
{
    initIconResource();
    return QStringLiteral(":/icons/lesloper.svg");
}

} // namespace Lesloper
