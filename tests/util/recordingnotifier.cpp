/*
 * Gives the recorded messages' texts in arrival order, dropping their kinds.
 */
#include "util/recordingnotifier.h"

namespace Lesloper {

QStringList RecordingNotifier::texts() const
{
    QStringList result;
    for (const Message &message : m_messages)
        result << message.text;
    return result;
}

} // namespace Lesloper
