/*
 * A failed result with an empty error still counts as failed but shows no box, since its warning
 * was already given.
 */
#include "mainwindow/fileerror.h"

#include "lifecycle/guidelifecycle.h"
#include "widgets/messagebox.h"

namespace Lesloper {

bool reportIfFailed(const GuideFileResult &result)
{
    if (result.ok())
        return false;
    if (!result.error.isEmpty())
        messageBox(result.error, QString(), MessageType::Error, QMessageBox::Ok);
    return true;
}

} // namespace Lesloper
