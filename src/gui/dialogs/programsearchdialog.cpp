/*
 * Wraps the disk search for a program in a window-modal progress dialog that shows the folder
 * being searched and offers a cancel. interactiveProgramSearch reports a cancel as no value.
 * interactiveProgramFinder turns that into an empty path and passes it to rememberingMisses.
 */
#include "dialogs/programsearchdialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

namespace Lesloper {

namespace {

// Folder names differ wildly in length: the window keeps one width and shortens them in the middle, so it
// does not jump about while it searches.
constexpr int dialogWidth = 520;

class ProgramSearchProgress : public QProgressDialog
{
public:
    ProgramSearchProgress(const QString &name, QWidget *parent)
        : QProgressDialog(parent), m_heading(QStringLiteral("Zoeken naar %1 in").arg(name))
    {
        setWindowTitle(QStringLiteral("Zoeken naar %1").arg(name));
        setLabel(new QLabel(this));
        auto *cancel = new QPushButton(QStringLiteral("Annuleer"), this);
        setCancelButton(cancel);
        // A range of 0 to 0 makes the bar a busy indicator, since the number of folders is not
        // known.
        setRange(0, 0);
        setWindowModality(Qt::WindowModal);
        // The window appears only once a search has run for half a second, so quick searches never
        // show it.
        setMinimumDuration(500);
        setFixedWidth(dialogWidth);
        showFolder(QString());
    }

    void showFolder(const QString &folder)
    {
        // 40 pixels are left for margins, so folder names are shortened to fit 480 pixels.
        const int room = dialogWidth - 40;
        setLabelText(m_heading + QLatin1Char('\n') + fontMetrics().elidedText(folder, Qt::ElideMiddle, room));
    }

private:
    QString m_heading;
};

} // namespace

CancellableProgramFinder interactiveProgramSearch(QWidget *parent)
{
    return [parent](const QString &name) -> std::optional<QString> {
        ProgramSearchProgress progress(name, parent);
        const ProgramFinder search = diskProgramFinder([&progress](const QString &folder) {
            progress.showFolder(folder);
            progress.setValue(0);
            // Processing events keeps the window drawn and lets Annuleer be clicked during the
            // search; the callback answers false once it is cancelled.
            QApplication::processEvents();
            return !progress.wasCanceled();
        });
        QString found = search(name);
        // The cancel state, not the result, tells a cancel apart from a miss.
        if (progress.wasCanceled())
            return std::nullopt;
        return found;
    };
}

ProgramFinder interactiveProgramFinder(QWidget *parent)
{
    return rememberingMisses(
        [search = interactiveProgramSearch(parent)](const QString &name) { return search(name).value_or(QString()); });
}

} // namespace Lesloper
