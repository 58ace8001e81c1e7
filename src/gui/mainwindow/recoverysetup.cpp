/*
 * Wires the recovery writers, the guide locks and the questions about copies left behind to the
 * form. The constructor starts the guide writer, with the item editor's pending edits included in
 * each copy, the lock keeper, and a hook that offers a guide's newest copy once it has been
 * replaced or entered. offer() handles each copy: an unreadable one is moved aside; otherwise the
 * author restores it, discards it or postpones it, and a postponed copy is not asked about again.
 * Restored work is first written to this program's own copy, and only after that do the copies
 * left behind go.
 */
#include "mainwindow/recoverysetup.h"

#include "authoring/itemeditorpanel.h"
#include "dialogs/guidefilequestions.h"
#include "dialogs/trichviewform.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfileactions.h"
#include "lifecycle/guidelifecycle.h"
#include "lifecycle/recoverywriter.h"
#include "mainwindow/documentrecoverywriter.h"
#include "mainwindow/guidecommands.h"
#include "mainwindow/guidelockkeeper.h"
#include "mainwindow/tstarterform.h"
#include "platform/platform.h"
#include "widgets/messagebox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

namespace Lesloper {

namespace {

// Starts this program again on the file, in the file's folder; the lock keeper's callback runs it,
// and startProgram's failure text is shown as an error.
void startReadOnly(Platform &platform, const QString &filePath)
{
    const QString program = QCoreApplication::applicationFilePath();
    // The third field joins program and path with a single space, without quoting.
    const ProgramStart start{program, {filePath}, program + QLatin1Char(' ') + filePath};
    QString failure;
    if (!platform.startProgram(start, QFileInfo(filePath).absolutePath(), &failure))
        messageBox(failure, QString(), MessageType::Error, QMessageBox::Ok);
}

} // namespace

RecoverySetup::RecoverySetup(TstarterForm &form, const ItemEditorPanel &editor, Platform &platform,
                             EditorWindow editorWindow)
    : QObject(&form), m_form(form),
      m_writer(new RecoveryWriter(form.lifecycle(), m_store, recoveryIntervalSeconds(QString()), this)),
      m_locks(new GuideLockKeeper(
          form.lifecycle(), GuideLocks(stateFolder()),
          [&platform](const QString &filePath) { startReadOnly(platform, filePath); }, form)),
      m_editorWindow(std::move(editorWindow))
{
    // Each round copies the item editor's edits that are not yet applied into the copy being
    // written, not into the open guide.
    m_writer->setPendingEdits(
        [&editor](const tstarter &original, tstarter &copy) { editor.copyPendingEdits(original, copy); });
    connect(m_writer, &RecoveryWriter::roundWritten, this, &RecoverySetup::reportWriteFailure);
    // After the open or enter command has shown the guide, not in the middle of it.
    for (const auto opened : {&GuideLifecycle::replaced, &GuideLifecycle::entered}) {
        // One connection per signal, both with the same handler.
        connect(&form.lifecycle(), opened, this, [this] {
            const QString path = m_form.currentGuide().filePath;
            // m_restoring keeps restore() from triggering a question about the copy it is opening
            // itself, and a guide with no path has no copy to find. The zero-delay timer runs the
            // question after the open has finished.
            if (!m_restoring && !path.isEmpty())
                QTimer::singleShot(0, this, [this, path] { offerFor(path); });
        });
    }
}

// An empty error means the round succeeded; std::exchange sets the flag and returns its old value,
// so only the first failure shows a message.
void RecoverySetup::reportWriteFailure(const QString &error)
{
    // Once is enough: the author knows, and every round would ask again.
    if (!error.isEmpty() && !std::exchange(m_writeFailureShown, true))
        messageBox(QStringLiteral("De herstelkopie kan niet worden geschreven.\n\n") + error, QString(),
                   MessageType::Warning, QMessageBox::Ok);
}

void RecoverySetup::followEditorWindow(Trichviewform &window)
{
    // restoreDocument hands m_documentWriter to removeWhenWritten, so this must have run before
    // any text document copy is restored.
    m_documentWriter = new DocumentRecoveryWriter(window, m_store, recoveryIntervalSeconds(QString()));
    connect(m_documentWriter, &DocumentRecoveryWriter::roundWritten, this, &RecoverySetup::reportWriteFailure);
}

bool RecoverySetup::startEditing()
{
    return m_locks->startEditing();
}

void RecoverySetup::offerLeftBehind()
{
    // Holds the original paths already offered in this pass, so older copies of the same guide are
    // skipped.
    QSet<QString> asked;
    for (const RecoveryCopy &copy : m_store.copies()) {
        // Only the newest copy of a guide; a decision about it settles the older ones.
        if (copy.isOffered() && QFile::exists(copy.notePath) && !asked.contains(copy.note.originalPath)) {
            // Copies with an unreadable note or an empty original path are not recorded, so each
            // such copy is offered on its own.
            if (copy.noteReadable && !copy.note.originalPath.isEmpty())
                asked.insert(copy.note.originalPath);
            offer(copy);
        }
    }
}

void RecoverySetup::offerFor(const QString &filePath)
{
    if (const auto copy = m_store.newestFor(filePath); copy && copy->isOffered())
        offer(*copy);
}

void RecoverySetup::offer(const RecoveryCopy &copy)
{
    // A copy the author postponed is not asked about again.
    if (m_later.contains(copy.copyPath))
        return;
    if (!isReadable(copy)) {
        QString error;
        const QString where = QDir::toNativeSeparators(m_store.folder() + QStringLiteral("/apart"));
        QString message = QStringLiteral("De herstelkopie \"%1\" kan niet worden gelezen.")
                              .arg(QDir::toNativeSeparators(copy.copyPath));
        // On success the message names the folder the copy went to; on failure it carries
        // keepAside's error instead.
        message += m_store.keepAside(copy, &error) ? QStringLiteral(" Hij is bewaard in \"%1\".").arg(where)
                                                   : QLatin1Char('\n') + error;
        messageBox(message, QString(), MessageType::Warning, QMessageBox::Ok);
        return;
    }
    // Only the file name of the original is shown, with the time the copy was taken.
    switch (askAboutRecoveryCopy(QFileInfo(copy.note.originalPath).fileName(), copy.note.taken, &m_form)) {
    case RecoveryAnswer::Restore:
        restore(copy);
        break;
    case RecoveryAnswer::Discard:
        removeWithOlder(copy);
        break;
    case RecoveryAnswer::Later:
        m_later.insert(copy.copyPath);
        break;
    }
}

bool RecoverySetup::isReadable(const RecoveryCopy &copy) const
{
    return copy.noteReadable && copy.readError().isEmpty();
}

void RecoverySetup::restore(const RecoveryCopy &copy)
{
    if (copy.note.textDocument) {
        restoreDocument(copy);
        return;
    }
    // A linked guide's copy takes its place on the stack, so that "Einde" still leads back.
    const GuideLifecycle &lifecycle = m_form.lifecycle();
    // For example, with a linked guide open whose absolute path equals the copy's original path,
    // the copy replaces it on the stack. In every other case the copy opens as a new guide tied to
    // its original path.
    const bool inPlace = lifecycle.guides().isLinked() && !copy.note.originalPath.isEmpty() &&
                         QFileInfo(lifecycle.current().filePath).absoluteFilePath() == copy.note.originalPath;
    // Set only for the length of the open, so the lifecycle signals it fires do not offer the copy
    // again.
    m_restoring = true;
    const bool opened = inPlace ? m_form.commands().restoreCurrent(copy.copyPath)
                                : m_form.commands().openRecovered(copy.copyPath, copy.note.originalPath);
    m_restoring = false;
    // A failed open leaves the copy left behind in place, so it can be offered again.
    if (!opened)
        return; // the copy stays
    // Marks the guide changed so that the round writeNow forces holds the restored work, even
    // before any edit.
    m_writer->markCurrentChanged();
    removeWhenWritten(*m_writer, copy);
}

// The document takes the editor window's place of the one in it, after the question about that one's
// changes; the window shows it without waiting for it to close.
void RecoverySetup::restoreDocument(const RecoveryCopy &copy)
{
    Trichviewform *window = m_editorWindow();
    RichTextFileActions *files = window->editor()->files();
    // mayClose asks about the window's own changes first; a refusal or a failed restore leaves the
    // copy in place.
    if (!files->mayClose() || !files->restore(copy.copyPath, copy.note.originalPath))
        return; // the copy stays
    window->open();
    removeWhenWritten(*m_documentWriter, copy);
}

template <typename Writer> void RecoverySetup::removeWhenWritten(Writer &writer, const RecoveryCopy &copy)
{
    // The changes are safe in this program's own copy before the one left behind goes.
    connect(
        &writer, &Writer::roundWritten, this, [this, copy] { removeWithOlder(copy); }, Qt::SingleShotConnection);
    // The connection is made before writeNow, so a round written at once still triggers the
    // removal. SingleShotConnection disconnects after the first round.
    writer.writeNow();
}

void RecoverySetup::removeWithOlder(const RecoveryCopy &copy)
{
    // Removes the chosen copy and every readable copy of the same guide taken at the same time or
    // earlier, except those whose writer is still running. A newer copy of that guide stays.
    for (const RecoveryCopy &other : m_store.copies()) {
        const bool sameGuide = other.noteReadable && other.note.originalPath == copy.note.originalPath &&
                               !other.note.originalPath.isEmpty();
        if (other.copyPath == copy.copyPath ||
            (sameGuide && other.note.taken <= copy.note.taken && !other.writerRunning()))
            RecoveryStore::remove(other.copyPath);
    }
}

} // namespace Lesloper
