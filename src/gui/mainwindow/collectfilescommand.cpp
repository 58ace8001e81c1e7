/*
 * Runs the file collection for the current guide: it refuses a guide that was never saved, lets a
 * dialog preview the files to collect, then collects them and records the renamed references as
 * one undo step on the history group. The undo command is pushed after collectFiles has already
 * rewritten the names, so it starts out applied; undo and each later redo swap the names back and
 * forth and refresh the display. The return value tells the caller whether the guide now differs
 * from its saved state.
 */
#include "mainwindow/collectfilescommand.h"

#include "authoring/numberscommand.h"
#include "dialogs/collectfilesdialog.h"
#include "document/tstartplanning.h"
#include "mainwindow/guidedisplay.h"
#include "mainwindow/tstarterform.h"
#include "tools/collectfiles.h"
#include "widgets/messagebox.h"

#include <QUndoCommand>

namespace Lesloper {

namespace {

const QString commandText = QStringLiteral("Bestanden verzamelen");

// The names the collection changed; pushed after the change, so its first redo leaves them as they are.
// The copies stay when it is undone: nothing that was written is taken away.
class CollectNamesCommand : public QUndoCommand
{
public:
    CollectNamesCommand(std::vector<NameChange> changes, std::function<void()> shown)
        : QUndoCommand(commandText), m_changes(std::move(changes)), m_shown(std::move(shown))
    {
    }

    void redo() override
    {
        if (m_applied)
            return;
        swap();
    }
    void undo() override { swap(); }

private:
    void swap()
    {
        swapNames(m_changes);
        m_applied = !m_applied;
        m_shown();
    }

    std::vector<NameChange> m_changes;
    std::function<void()> m_shown;
    // Starts true because the names have already changed when the command is pushed; without it
    // the push's first redo would swap them straight back.
    bool m_applied = true;
};

} // namespace

CollectFilesCommand::CollectFilesCommand(TstarterForm &form, Notifier &notifier, QUndoGroup *history)
    : QObject(&form), m_form(form), m_notifier(notifier), m_history(history)
{
}

bool CollectFilesCommand::Bestandenverzamelen1Click()
{
    m_form.display().afsluitenstarter();
    tstartplanning &guide = m_form.currentGuide();
    // Without a path on disk there is no folder beside the guide to collect into.
    if (guide.filePath.isEmpty()) {
        messageBox(QStringLiteral("Bewaar het bestand eerst op schijf"), QString(), MessageType::Warning,
                   QMessageBox::Ok);
        return false;
    }
    const GuideLoadOptions loadOptions{m_form.settings().defaultStoreRelative};
    // The dialog calls this lambda to list the files before the author confirms; the guide is
    // captured by reference and outlives exec().
    CollectFilesDialog dialog(
        [&guide, loadOptions](const CollectOptions &options) { return filesToCollect(guide, options, loadOptions); },
        &m_form);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    CollectResult result = collectFiles(guide, dialog.options(), m_notifier, loadOptions);
    const bool changed = !result.changes.empty();
    // Only a real change gets a history step, so a collection that renamed nothing leaves no empty
    // undo entry.
    if (changed) {
        doStep(m_history,
               new CollectNamesCommand(std::move(result.changes), [this] { m_form.display().toonstarter(); }));
    }
    m_form.display().toonstarter();
    messageBox(result.report(guide.folder).join(QLatin1Char('\n')), commandText,
               result.ok() ? MessageType::Information : MessageType::Warning, QMessageBox::Ok);
    return changed;
}

} // namespace Lesloper
