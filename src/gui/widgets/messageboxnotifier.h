#pragma once

#include "document/notifier.h"

namespace Lesloper {

// Shows the core's findings to the user, one message box each.
class MessageBoxNotifier final : public Notifier
{
public:
    void notify(Kind kind, const QString &text) override;
};

} // namespace Lesloper
