#include "lifecycle/recoverywriter.h"

#include "document/guidecompare.h"
#include "document/guidecopy.h"
#include "document/guidewriter.h"
#include "lifecycle/guidelifecycle.h"
#include "lifecycle/usersettings.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace Lesloper {

namespace {

constexpr int defaultIntervalSeconds = 60;

// One guide of a round: written unless it equals its baseline, in which case any copy of it goes.
struct CopyJob
{
    QString copyPath;
    RecoveryNote note;
    std::shared_ptr<const tstartplanning> snapshot;
    std::shared_ptr<const tstartplanning> baseline;
};

} // namespace

RecoveryWriter::RecoveryWriter(GuideLifecycle &lifecycle, RecoveryStore store, int intervalSeconds, QObject *parent)
    : QObject(parent), m_lifecycle(lifecycle), m_store(std::move(store))
{
    m_worker.setMaxThreadCount(1);
    for (const auto changed : {&GuideLifecycle::replaced, &GuideLifecycle::entered, &GuideLifecycle::left})
        connect(&lifecycle, changed, this, &RecoveryWriter::followStack);
    connect(&lifecycle, &GuideLifecycle::saved, this, &RecoveryWriter::guideSaved);
    followStack();
    connect(&m_timer, &QTimer::timeout, this, &RecoveryWriter::writeNow);
    m_timer.start(intervalSeconds * 1000);
}

RecoveryWriter::~RecoveryWriter()
{
    for (const Tracked &tracked : m_tracked)
        removeCopy(tracked.copyPath);
    m_worker.waitForDone();
}

void RecoveryWriter::markCurrentChanged()
{
    m_tracked.back().baseline.reset();
}

void RecoveryWriter::waitForWorker()
{
    m_worker.waitForDone();
}

RecoveryWriter::Tracked RecoveryWriter::track(const tstartplanning &guide, GuideSnapshot snapshot) const
{
    const QString identity = guide.filePath.isEmpty() ? QStringLiteral("nieuw-%1").arg(m_unsavedSerial)
                                                      : QFileInfo(guide.filePath).absoluteFilePath();
    // The first snapshot is the one full copy, made now rather than in a round: the rounds copy only changes.
    static_cast<void>(snapshot.take(guide));
    return {&guide, m_store.copyPathFor(identity), copyGuide(guide), std::move(snapshot)};
}

// A guide stays tracked as long as it is on the stack: every guide on it was alive when the one above it
// or in its place was made, so a guide that is new there cannot have the address of one still tracked.
void RecoveryWriter::followStack()
{
    const GuideStack &guides = m_lifecycle.guides();
    std::vector<Tracked> next;
    for (std::size_t level = 0; level < guides.depth(); ++level) {
        const tstartplanning &guide = guides.at(level);
        if (level < m_tracked.size() && m_tracked[level].guide == &guide) {
            next.push_back(std::move(m_tracked[level]));
        } else {
            ++m_unsavedSerial;
            next.push_back(track(guide));
        }
    }
    for (const Tracked &gone : m_tracked) {
        if (gone.guide &&
            std::none_of(next.begin(), next.end(), [&](const Tracked &t) { return t.guide == gone.guide; }))
            removeCopy(gone.copyPath);
    }
    m_tracked = std::move(next);
}

void RecoveryWriter::guideSaved()
{
    Tracked &saved = m_tracked.back();
    removeCopy(saved.copyPath);
    // Still the same guide: its snapshot needs only the changes after the save.
    saved = track(m_lifecycle.current(), std::move(saved.snapshot));
}

void RecoveryWriter::removeCopy(const QString &copyPath)
{
    m_worker.start([copyPath] { RecoveryStore::remove(copyPath); });
}

void RecoveryWriter::writeNow()
{
    if (m_writing) {
        m_roundWaiting = true;
        return;
    }
    std::vector<CopyJob> jobs;
    const GuideStack &guides = m_lifecycle.guides();
    for (std::size_t level = 0; level < m_tracked.size(); ++level) {
        const bool current = level + 1 == m_tracked.size();
        const tstartplanning &guide = guides.at(level);
        Tracked &tracked = m_tracked[level];
        std::shared_ptr<const tstartplanning> snapshot =
            tracked.snapshot.take(guide, current && m_pendingEdits ? m_pendingEdits : PendingEdits());
        jobs.push_back({tracked.copyPath, noteForThisProgram(guide.filePath), std::move(snapshot), tracked.baseline});
    }
    m_writing = true;
    m_worker.start([this, store = m_store, jobs = std::move(jobs)]() mutable {
        QString error;
        for (const CopyJob &job : jobs) {
            if (job.baseline && writesSameGuide(*job.snapshot, *job.baseline)) {
                RecoveryStore::remove(job.copyPath);
                continue;
            }
            QString failure;
            const auto writeSnapshot = [&job](QIODevice &device) { return writeGuide(device, *job.snapshot); };
            if (!store.write(job.copyPath, job.note, writeSnapshot, &failure) && error.isEmpty())
                error = failure;
        }
        // The snapshots go before the round is reported done, so that the next round may bring them up to
        // date in place instead of copying the guides again.
        jobs.clear();
        QMetaObject::invokeMethod(
            this, [this, error] { roundDone(error); }, Qt::QueuedConnection);
    });
}

void RecoveryWriter::roundDone(const QString &error)
{
    m_writing = false;
    Q_EMIT roundWritten(error);
    if (std::exchange(m_roundWaiting, false))
        writeNow();
}

int recoveryIntervalSeconds(const QString &settingsFile)
{
    bool valid = false;
    if (const int seconds = qEnvironmentVariableIntValue("LESLOPER_RECOVERY_SECONDS", &valid); valid && seconds > 0)
        return seconds;
    const int setting = openUserSettings(settingsFile)->value(QStringLiteral("herstel/seconden")).toInt();
    return setting > 0 ? setting : defaultIntervalSeconds;
}

} // namespace Lesloper
