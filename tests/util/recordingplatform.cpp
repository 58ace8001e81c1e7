#include "util/recordingplatform.h"

namespace Lesloper {

bool RecordingPlatform::startProgram(const ProgramStart &start, const QString &workingFolder, QString *failure)
{
    m_calls.push_back({CallKind::Start, start.commandLine, workingFolder, start.arguments});
    if (m_startsForReal)
        return LinuxPlatform::startProgram(start, workingFolder, failure);
    if (m_succeeds && !start.program.isEmpty())
        return true;
    if (failure && !start.program.isEmpty())
        *failure = QStringLiteral("Het programma \"%1\" kan niet worden gestart.").arg(start.program);
    return false;
}

bool RecordingPlatform::openWithDesktop(const QString &fileOrAddress, const QString &workingFolder, QString *failure)
{
    m_calls.push_back({CallKind::Open, fileOrAddress, workingFolder, {}});
    if (m_startsForReal)
        return LinuxPlatform::openWithDesktop(fileOrAddress, workingFolder, failure);
    if (m_succeeds && !fileOrAddress.isEmpty())
        return true;
    if (failure)
        *failure = QStringLiteral("\"%1\" kan niet worden geopend.").arg(fileOrAddress);
    return false;
}

void RecordingPlatform::beep()
{
    m_calls.push_back({CallKind::Beep, {}, {}, {}});
}

} // namespace Lesloper
