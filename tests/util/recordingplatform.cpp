#include "util/recordingplatform.h"

namespace Lesloper {

bool RecordingPlatform::startCommandLine(const QString &commandLine, const QString &workingFolder)
{
    m_calls.push_back({CallKind::Start, commandLine, workingFolder});
    if (m_startsForReal)
        return LinuxPlatform::startCommandLine(commandLine, workingFolder);
    return m_succeeds && !commandLine.trimmed().isEmpty();
}

bool RecordingPlatform::openWithDesktop(const QString &fileOrAddress, const QString &workingFolder)
{
    m_calls.push_back({CallKind::Open, fileOrAddress, workingFolder});
    if (m_startsForReal)
        return LinuxPlatform::openWithDesktop(fileOrAddress, workingFolder);
    return m_succeeds && !fileOrAddress.isEmpty();
}

void RecordingPlatform::beep()
{
    m_calls.push_back({CallKind::Beep, {}, {}});
}

} // namespace Lesloper
