/*
 * Enables Open whenever the guide is top-level, and for authors in a top-level guide also turns
 * the tab bar and Plek1 back on; this code never disables those two.
 */
#include "mainwindow/toplevelcontrols.h"

#include "mainwindow/formpages.h"
#include "mainwindow/formparts.h"
#include "mainwindow/formsession.h"
#include "mainwindow/mainmenus.h"

#include <QAction>
#include <QTabBar>

namespace Lesloper {

void enableTopLevelControls(const FormParts &parts, bool topLevel)
{
    parts.menus.action(MainAction::Open1)->setEnabled(topLevel);
    if (parts.session.authoringMode && topLevel) {
        parts.pages.tabBar()->setEnabled(true);
        parts.menus.action(MainAction::Plek1)->setEnabled(true);
    }
}

} // namespace Lesloper
