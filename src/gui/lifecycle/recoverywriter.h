#pragma once

#include "document/guidesnapshot.h"
#include "recovery/recoverystore.h"

#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

namespace Lesloper {

class GuideLifecycle;
class tstarter;
class tstartplanning;

// Writes recovery copies of the guides on the stack that hold changes their files do not, every interval
// while the author works, so that a crash or a power cut loses at most that much work. Each round takes a
// copy of every guide on the GUI thread (their bytes are shared and only what changed since the last round is
// copied again, so this is quick) and leaves comparing with the guide as it was opened or saved, and writing
// the files, to one worker thread, which does the rounds and removals in order. A guide's copy goes when it is saved or
// leaves the stack (after the closing question, so its changes were saved or discarded on purpose), and all of them
// when the writer is destroyed with the window.
class RecoveryWriter : public QObject
{
    Q_OBJECT

public:
    // Puts edits the window holds and the guide does not have yet (the comment being edited) into the
    // copy of the current guide: called with every original item beside its copy.
    using PendingEdits = GuideSnapshot::EachItem;

    RecoveryWriter(GuideLifecycle &lifecycle, RecoveryStore store, int intervalSeconds, QObject *parent = nullptr);
    ~RecoveryWriter() override;

    void setPendingEdits(PendingEdits edits) { m_pendingEdits = std::move(edits); }
    // The current guide holds changes whatever its content is (it was recovered): copies are written until
    // it is saved.
    void markCurrentChanged();
    // A round now, or right after the one in progress.
    void writeNow();
    // Until the rounds and removals handed to the worker are done.
    void waitForWorker();

Q_SIGNALS:
    // A round has been written; error is empty unless a copy could not be written.
    void roundWritten(const QString &error);

private:
    struct Tracked
    {
        const tstartplanning *guide = nullptr;
        QString copyPath;
        // The guide as it was opened or last saved; none: changed whatever it holds.
        std::shared_ptr<const tstartplanning> baseline;
        GuideSnapshot snapshot;
    };

    void followStack();
    void guideSaved();
    Tracked track(const tstartplanning &guide, GuideSnapshot snapshot = {}) const;
    void removeCopy(const QString &copyPath);
    void roundDone(const QString &error);

    GuideLifecycle &m_lifecycle;
    RecoveryStore m_store;
    PendingEdits m_pendingEdits;
    std::vector<Tracked> m_tracked;
    QTimer m_timer;
    QThreadPool m_worker;
    bool m_writing = false;
    bool m_roundWaiting = false;
    int m_unsavedSerial = 0;
};

// The seconds between recovery copies: LESLOPER_RECOVERY_SECONDS when set to a positive number, else the
// user's setting "herstel/seconden" in settingsFile (the user's own settings when empty), else 60.
int recoveryIntervalSeconds(const QString &settingsFile);

} // namespace Lesloper
