/*
 * Records each start, open and beep, then either hands starts and opens on to the Linux platform
 * or decides their outcome itself from the success setting, queueing any late failure for the
 * event loop.
 */
#include "util/recordingplatform.h"

#include <QTimer>

namespace Lesloper {

bool RecordingPlatform::recordedOutcome(bool succeeds, const LateFailure &lateFailure) const
{
    // A zero-delay timer delivers the late failure only after this call has returned true, once
    // the event loop runs; failed calls queue nothing.
    if (succeeds && !m_lateFailure.isEmpty() && lateFailure)
        QTimer::singleShot(0, [lateFailure, failure = m_lateFailure] { lateFailure(failure); });
    return succeeds;
}

bool RecordingPlatform::startProgram(const ProgramStart &start, const QString &workingFolder, QString *failure,
                                     const LateFailure &lateFailure)
{
    // Recorded before the real-start check, so calls() also lists real starts.
    m_calls.push_back({CallKind::Start, start.commandLine, workingFolder, start.arguments});
    if (m_startsForReal)
        return LinuxPlatform::startProgram(start, workingFolder, failure, lateFailure);
    if (failure && !m_succeeds && !start.program.isEmpty())
        *failure = QStringLiteral("Het programma \"%1\" kan niet worden gestart.").arg(start.program);
    // An empty program fails even with setSucceeds(true), but gets no failure text.
    return recordedOutcome(m_succeeds && !start.program.isEmpty(), lateFailure);
}

bool RecordingPlatform::openWithDesktop(const QString &fileOrAddress, const QString &workingFolder, QString *failure,
                                        const LateFailure &lateFailure)
{
    m_calls.push_back({CallKind::Open, fileOrAddress, workingFolder, {}});
    if (m_startsForReal)
        return LinuxPlatform::openWithDesktop(fileOrAddress, workingFolder, failure, lateFailure);
    const bool succeeds = m_succeeds && !fileOrAddress.isEmpty();
    if (failure && !succeeds)
        *failure = QStringLiteral("\"%1\" kan niet worden geopend.").arg(fileOrAddress);
    return recordedOutcome(succeeds, lateFailure);
}

void RecordingPlatform::beep()
{
    m_calls.push_back({CallKind::Beep, {}, {}, {}});
}

} // namespace Lesloper
