/*
 * Widget-backed platform services: the beep goes to QApplication, and help opens the shared help
 * window.
 */
#include "widgets/guiplatform.h"

#include "widgets/helpwindow.h"

#include <QApplication>

namespace Lesloper {

void GuiPlatform::beep()
{
    QApplication::beep();
}

void GuiPlatform::showHelp(QWidget *owner)
{
    HelpWindow::showContents(owner);
}

} // namespace Lesloper
