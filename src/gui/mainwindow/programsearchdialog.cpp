/*
 * Wraps diskProgramFinder so that each search shows a progress window with the folder being
 * searched. The window only appears after 500 ms, and its 0–0 range makes it a busy indicator;
 * Annuleer makes the folder callback return false, which is what can stop the search.
 */
#include "mainwindow/programsearchdialog.h"

#include <QApplication>
#include <QProgressDialog>

namespace Lesloper {

ProgramFinder interactiveProgramFinder(QWidget *parent)
{
    return [parent](const QString &name) {
        QProgressDialog progress(QStringLiteral("Zoeken naar ") + name, QStringLiteral("Annuleer"), 0, 0, parent);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        const ProgramFinder search = diskProgramFinder([&progress](const QString &folder) {
            progress.setLabelText(folder);
            progress.setValue(0);
            QApplication::processEvents();
            return !progress.wasCanceled();
        });
        return search(name);
    };
}

} // namespace Lesloper
