#pragma once

#include "util/recordingplatform.h"

#include <QStringList>

namespace Lesloper {

// What the authoring widgets asked the recording platform to open, in order.
inline QStringList openedTargets(const RecordingPlatform &platform)
{
    QStringList targets;
    for (const RecordingPlatform::Call &call : platform.calls()) {
        if (call.kind == RecordingPlatform::CallKind::Open)
            targets.append(call.target);
    }
    return targets;
}

inline qsizetype beepCount(const RecordingPlatform &platform)
{
    return std::count_if(platform.calls().begin(), platform.calls().end(),
                         [](const auto &call) { return call.kind == RecordingPlatform::CallKind::Beep; });
}

} // namespace Lesloper
