#pragma once

#include "recovery/recoverystore.h"

#include <QObject>
#include <QSet>

#include <functional>

namespace Lesloper {

class GuideLockKeeper;
class ItemEditorPanel;
class Platform;
class DocumentRecoveryWriter;
class RecoveryWriter;
class Trichviewform;
class TstarterForm;

// Recovery after a crash in author mode: the writers of recovery copies (with the comment being edited, and
// the text document in the editor window), the lock notes of the guides being edited, and the question
// about copies that a crashed program left behind: at start-up about all of them, and about a guide's own
// copy when it is opened or entered. A copy that cannot be read is reported and moved aside, never removed.
class RecoverySetup : public QObject
{
    Q_OBJECT

public:
    // editorWindow gives the editor window, made when it is first needed.
    using EditorWindow = std::function<Trichviewform *()>;

    RecoverySetup(TstarterForm &form, const ItemEditorPanel &editor, Platform &platform, EditorWindow editorWindow);

    RecoveryWriter &writer() const { return *m_writer; }
    // Keeps copies of the window's text document from now on.
    void followEditorWindow(Trichviewform &window);
    // At start-up, for the guide from the command line: false when the author chose not to edit it here.
    bool startEditing();
    // Asks about every copy left behind.
    void offerLeftBehind();

private:
    void reportWriteFailure(const QString &error);
    void offerFor(const QString &filePath);
    void offer(const RecoveryCopy &copy);
    bool isReadable(const RecoveryCopy &copy) const;
    void restore(const RecoveryCopy &copy);
    void restoreDocument(const RecoveryCopy &copy);
    // Once the copy of this program holds the restored work, the copies left behind go.
    template <typename Writer> void removeWhenWritten(Writer &writer, const RecoveryCopy &copy);
    // The copies of the same guide that a decision about copy settles too.
    void removeWithOlder(const RecoveryCopy &copy);

    TstarterForm &m_form;
    RecoveryStore m_store;
    RecoveryWriter *m_writer;
    GuideLockKeeper *m_locks;
    EditorWindow m_editorWindow;
    DocumentRecoveryWriter *m_documentWriter = nullptr;
    QSet<QString> m_later;
    bool m_restoring = false;
    bool m_writeFailureShown = false;
};

} // namespace Lesloper
