#include "mainwindow/fileerror.h"

#include "lifecycle/guidelifecycle.h"
#include "widgets/messagebox.h"

namespace Lesloper {

bool reportIfFailed(const GuideFileResult &result)
{
    if (result.ok())
        return false;
    messageBox(result.error, QString(), MessageType::Error, QMessageBox::Ok);
    return true;
}

} // namespace Lesloper
