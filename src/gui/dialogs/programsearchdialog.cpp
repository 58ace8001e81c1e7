#include "dialogs/programsearchdialog.h"

#include <QApplication>
#include <QProgressDialog>

namespace Lesloper {

CancellableProgramFinder interactiveProgramSearch(QWidget *parent)
{
    return [parent](const QString &name) -> std::optional<QString> {
        QProgressDialog progress(QStringLiteral("Zoeken naar ") + name, QStringLiteral("Annuleer"), 0, 0, parent);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        const ProgramFinder search = diskProgramFinder([&progress](const QString &folder) {
            progress.setLabelText(folder);
            progress.setValue(0);
            QApplication::processEvents();
            return !progress.wasCanceled();
        });
        QString found = search(name);
        if (progress.wasCanceled())
            return std::nullopt;
        return found;
    };
}

ProgramFinder interactiveProgramFinder(QWidget *parent)
{
    return
        [search = interactiveProgramSearch(parent)](const QString &name) { return search(name).value_or(QString()); };
}

} // namespace Lesloper
