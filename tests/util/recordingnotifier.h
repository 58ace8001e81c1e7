#pragma once

#include "document/notifier.h"

#include <QStringList>

namespace Lesloper {

// Records every message. A test that does not expect messages checks isEmpty() (or uses
// expect() for the ones it does), so an unexpected warning fails it.
class RecordingNotifier final : public Notifier
{
public:
    struct Message
    {
        Kind kind;
        QString text;
    };

    void notify(Kind kind, const QString &text) override { m_messages.push_back({kind, text}); }

    const QList<Message> &messages() const { return m_messages; }
    QStringList texts() const;
    bool isEmpty() const { return m_messages.isEmpty(); }
    void clear() { m_messages.clear(); }

private:
    QList<Message> m_messages;
};

} // namespace Lesloper
