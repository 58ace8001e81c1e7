#pragma once

#include "platform/linuxplatform.h"

#include <QList>
#include <QString>

namespace Lesloper {

// Records every call and never beeps. By default it starts and opens nothing: a start or open succeeds
// unless setSucceeds(false) (or fails later, setLateFailure), and an empty command line starts nothing, as
// on every platform. Made with
// Starts::ForReal it hands starts and opens on to the Linux platform, for tests that follow a command line
// into a real process.
class RecordingPlatform final : public LinuxPlatform
{
public:
    enum class Starts { Recorded, ForReal };
    enum class CallKind { Start, Open, Beep };

    struct Call
    {
        CallKind kind;
        QString target; // the command line, or the file or address opened
        QString workingFolder;
        QStringList arguments; // what a started program receives
    };

    explicit RecordingPlatform(Starts starts = Starts::Recorded) : m_startsForReal(starts == Starts::ForReal) {}

    bool startProgram(const ProgramStart &start, const QString &workingFolder, QString *failure = nullptr,
                      const LateFailure &lateFailure = {}) override;
    bool openWithDesktop(const QString &fileOrAddress, const QString &workingFolder, QString *failure = nullptr,
                         const LateFailure &lateFailure = {}) override;
    void beep() override;

    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    // Recorded starts and opens that succeed report this failure from the event loop, as Wine or the
    // desktop do when they find only after the start that they cannot run or open it. Empty: none.
    void setLateFailure(const QString &failure) { m_lateFailure = failure; }
    void setStartsForReal(bool forReal) { m_startsForReal = forReal; }
    const QList<Call> &calls() const { return m_calls; }
    bool isEmpty() const { return m_calls.isEmpty(); }
    void clear() { m_calls.clear(); }

private:
    QList<Call> m_calls;
    bool m_startsForReal;
    bool m_succeeds = true;
    QString m_lateFailure;

    bool recordedOutcome(bool succeeds, const LateFailure &lateFailure) const;
};

} // namespace Lesloper
