#pragma once

#include "platform/platform.h"

#include <QStringList>

namespace Lesloper {

// Records what the authoring widgets ask of the operating system.
class FakePlatform final : public Platform
{
public:
    bool startCommandLine(const QString &commandLine, const QString &) override
    {
        started.append(commandLine);
        return true;
    }
    bool openWithDesktop(const QString &target, const QString &) override
    {
        opened.append(target);
        return true;
    }
    void beep() override { ++beeps; }

    QStringList started;
    QStringList opened;
    int beeps = 0;
};

} // namespace Lesloper
