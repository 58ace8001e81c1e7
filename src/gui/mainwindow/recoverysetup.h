#pragma once

#include "recovery/recoverystore.h"

#include <QObject>
#include <QSet>

namespace Lesloper {

class GuideLockKeeper;
class ItemEditorPanel;
class Platform;
class RecoveryWriter;
class TstarterForm;

// Recovery after a crash in author mode: the writer of recovery copies (with the comment being edited),
// the lock notes of the guides being edited, and the question about copies that a crashed program left
// behind: at start-up about all of them, and about a guide's own copy when it is opened. A copy that
// cannot be read is reported and moved aside, never removed.
class RecoverySetup : public QObject
{
    Q_OBJECT

public:
    RecoverySetup(TstarterForm &form, const ItemEditorPanel &editor, Platform &platform);

    RecoveryWriter &writer() const { return *m_writer; }
    // At start-up, for the guide from the command line: false when the author chose not to edit it here.
    bool startEditing();
    // Asks about every copy left behind.
    void offerLeftBehind();

private:
    void offerFor(const QString &filePath);
    void offer(const RecoveryCopy &copy);
    bool isReadable(const RecoveryCopy &copy) const;
    void restore(const RecoveryCopy &copy);
    // The copies of the same guide that a decision about copy settles too.
    void removeWithOlder(const RecoveryCopy &copy);

    TstarterForm &m_form;
    RecoveryStore m_store;
    RecoveryWriter *m_writer;
    GuideLockKeeper *m_locks;
    QSet<QString> m_later;
    bool m_restoring = false;
    bool m_writeFailureShown = false;
};

} // namespace Lesloper
