#pragma once

#include <QString>

namespace Lesloper {

// Core operations report non-fatal findings ("Fout bij laden", a newer file version, a settings file that
// cannot be written) through a notifier the caller passes in. The GUI shows a message box, lesloper-tool
// prints, tests record. The title follows from the kind (Waarschuwing, Fout, Informatie).
class Notifier
{
public:
    enum class Kind { Warning, Error, Information };

    virtual ~Notifier() = default;
    virtual void notify(Kind kind, const QString &text) = 0;
};

// For callers that have nobody to tell.
class SilentNotifier final : public Notifier
{
public:
    void notify(Kind, const QString &) override {}
};

} // namespace Lesloper
