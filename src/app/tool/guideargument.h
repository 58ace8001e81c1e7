#pragma once

#include "document/guidefile.h"

#include <QStringList>

#include <memory>
#include <optional>

namespace Lesloper {

class Notifier;

// Takes "--name" out of the arguments; true when it was there.
bool takeFlag(QStringList &arguments, const char *name);
// Takes "--name VALUE" out of the arguments: the value, an empty optional when the option is absent, and
// *missingValue set when the option has no value after it.
std::optional<QString> takeOption(QStringList &arguments, const char *name, bool *missingValue);

// Loads a guide as opening it does: what a killed update left in its folder is finished or undone first.
GuideLoadResult loadGuideAfterPendingUpdate(const QString &path, Notifier &notifier,
                                            const GuideLoadOptions &options = {});
// Loads the guide a subcommand works on; a guide that cannot be read gives its message on stderr and nothing.
std::unique_ptr<tstartplanning> loadGuideArgument(const QString &path, Notifier &notifier,
                                                  const GuideLoadOptions &options = {});

} // namespace Lesloper
