#pragma once

#include "document/tstarter.h"

#include <memory>

namespace Lesloper {

class Notifier;
class StreamReader;
class StreamWriter;

// Reads one item record with all its descendants as a file of the given version stores it. A record whose
// position check fails is given up (with the warning "Fout bij laden") and reading goes on; anything the
// stream cannot hold sets the stream's error and yields nullptr.
std::unique_ptr<tstarter> readItem(StreamReader &in, qint32 version, Notifier &notifier);

// Writes the item and its descendants in the current layout, without recursion. The caller has checked that
// the tree nests no deeper than maxItemDepth.
void writeItem(StreamWriter &out, const tstarter &item);

// The kind an item of an older file means today.
qint32 convertKind(qint32 kind, qint32 version);

} // namespace Lesloper
