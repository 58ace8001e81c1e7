#pragma once

#include "document/notifier.h"
#include "toolcommand.h"

namespace Lesloper {

// What a core operation tells along the way goes to stderr, one message a line, so stdout keeps only the
// subcommand's own output.
class ErrorStreamNotifier final : public Notifier
{
public:
    void notify(Kind, const QString &text) override { printError(text + QLatin1Char('\n')); }
};

} // namespace Lesloper
