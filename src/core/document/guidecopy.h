#pragma once

#include "document/tstartplanning.h"

#include <functional>
#include <memory>

namespace Lesloper {

// A copy of the guide that another thread may write while the original goes on being edited: every stored
// field and the whole item tree. Texts, comments and pictures share their bytes with the original until one
// side changes them, so copying even a guide of many megabytes takes only moments. The copy is top-level
// (no parent guide, no return item). eachItem, when given, sees every original item beside its copy.
std::unique_ptr<tstartplanning> copyGuide(const tstartplanning &guide,
                                          const std::function<void(const tstarter &, tstarter &)> &eachItem = {});

// Every field of an item but its tree links, and every field of a guide but its items and its place on the
// stack. A text or block that already shares from's bytes is left alone, so bringing a copy up to date
// costs only what changed: on a large guide, touching every shared text would cost more than the rest.
void copyItemFields(const tstarter &from, tstarter &to);
void copyGuideFields(const tstartplanning &from, tstartplanning &to);

} // namespace Lesloper
