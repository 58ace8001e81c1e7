#pragma once

#include "platform/platform.h"

#include <QList>
#include <QString>

namespace Lesloper {

// Records every call instead of starting or opening anything. Starts and opens succeed unless
// setSucceeds(false); an empty command line starts nothing, as on every platform.
class RecordingPlatform final : public Platform
{
public:
    enum class CallKind { Start, Open, Beep };

    struct Call
    {
        CallKind kind;
        QString target; // the command line, or the file or address opened
        QString workingFolder;
    };

    bool startCommandLine(const QString &commandLine, const QString &workingFolder) override;
    bool openWithDesktop(const QString &fileOrAddress, const QString &workingFolder) override;
    void beep() override;

    void setSucceeds(bool succeeds) { m_succeeds = succeeds; }
    const QList<Call> &calls() const { return m_calls; }
    bool isEmpty() const { return m_calls.isEmpty(); }
    void clear() { m_calls.clear(); }

private:
    QList<Call> m_calls;
    bool m_succeeds = true;
};

} // namespace Lesloper
