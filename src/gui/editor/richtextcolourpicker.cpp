/*
 * Finds a tool button among the action's associated objects (the last one found, if several),
 * holds it down while the modal colour dialog runs with white preselected, then releases it.
 */
#include "editor/richtextcolourpicker.h"

#include <QAction>
#include <QColorDialog>
#include <QToolButton>

namespace Lesloper {

QColor pickActionColour(const QAction *caller, QWidget *parent)
{
    QToolButton *button = nullptr;
    for (QObject *shown : caller->associatedObjects()) {
        if (auto *found = qobject_cast<QToolButton *>(shown))
            button = found;
    }
    if (button)
        button->setDown(true);
    const QColor colour = QColorDialog::getColor(Qt::white, parent);
    if (button)
        button->setDown(false);
    return colour;
}

} // namespace Lesloper
