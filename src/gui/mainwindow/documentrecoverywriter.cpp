/*
 * Keeps a recovery copy in step with the editor window's document. followDocument recomputes the
 * copy path whenever the editor reports another file. The timer writes a round while the window is
 * visible and modified, and closing the window removes the copy. Writes and removals run on a pool
 * limited to one thread, so they happen in the order they were started: a removal queued after a
 * write cannot be overtaken by it.
 */
#include "mainwindow/documentrecoverywriter.h"

#include "dialogs/trichviewform.h"
#include "editor/richtexteditor.h"
#include "editor/richtextfileactions.h"

#include <QFileInfo>

#include <utility>

namespace Lesloper {

namespace {

// One editor window per program, so a fixed identity keeps its copy apart from those of unsaved guides.
const QString unsavedDocument = QStringLiteral("tekst-nieuw");

} // namespace

DocumentRecoveryWriter::DocumentRecoveryWriter(Trichviewform &window, RecoveryStore store, int intervalSeconds)
    : QObject(&window), m_window(window), m_store(std::move(store))
{
    m_worker.setMaxThreadCount(1);
    RichTextFileActions *files = window.editor()->files();
    connect(files, &RichTextFileActions::documentFileChanged, this, &DocumentRecoveryWriter::followDocument);
    connect(&window, &QDialog::finished, this, &DocumentRecoveryWriter::removeCopy);
    // Called once at construction so a copy path exists before the first timer tick.
    followDocument(files->fileName(), window.editor()->isModified());
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (m_window.isVisible() && m_window.editor()->isModified())
            writeNow();
    });
    m_timer.start(intervalSeconds * 1000);
}

DocumentRecoveryWriter::~DocumentRecoveryWriter()
{
    removeCopy();
    m_worker.waitForDone();
}

void DocumentRecoveryWriter::waitForWorker()
{
    m_worker.waitForDone();
}

void DocumentRecoveryWriter::followDocument(const QString &fileName, bool modified)
{
    const RichTextFileActions *files = m_window.editor()->files();
    const QString original = files->hasFileOnDisk() ? QFileInfo(fileName).absoluteFilePath() : QString();
    // An unsaved document uses the fixed identity; a saved one uses its absolute path.
    const QString copyPath = m_store.copyPathFor(original.isEmpty() ? unsavedDocument : original, true);
    // The old copy goes when the document is no longer modified, as after a save or load, or when
    // its path changed, so no stale copy of another file remains.
    if (!modified || copyPath != m_copyPath)
        removeCopy();
    m_copyPath = copyPath;
    m_originalPath = original;
}

void DocumentRecoveryWriter::removeCopy()
{
    if (!m_copyPath.isEmpty())
        m_worker.start([copyPath = m_copyPath] { RecoveryStore::remove(copyPath); });
}

void DocumentRecoveryWriter::writeNow()
{
    // The store, path, note and encoded bytes are all captured on the GUI thread, so the worker
    // touches no editor state. The result is sent back queued to this object, so listeners hear
    // roundWritten on the GUI thread.
    m_worker.start([this, store = m_store, copyPath = m_copyPath, note = noteForThisProgram(m_originalPath, true),
                    bytes = m_window.editor()->rvfBlock()] {
        QString error;
        store.write(copyPath, note, bytes, &error);
        QMetaObject::invokeMethod(
            this, [this, error] { Q_EMIT roundWritten(error); }, Qt::QueuedConnection);
    });
}

} // namespace Lesloper
