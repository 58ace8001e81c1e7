#pragma once

#include "document/guidefile.h"

class QTextDocument;

namespace Lesloper {

class Notifier;
class tstarter;

// What goes into an overview besides the captions; the defaults are those the options dialog starts with.
struct OverviewOptions
{
    bool comments = true;      // "Tekstvenster"
    bool kindLines = false;    // "Gelinkte bestanden"
    bool onTopTexts = true;    // "On-top teksten"
    bool linkedGuides = false; // "Gelinkte leslopers"
};

// Writes the guide's items, depth first, into the document in the editor window's three text styles:
// captions in blue, on-top file names in fuchsia, everything else plain. Linked guides are written in place
// when asked, each once. False when a linked guide could not be read; its message went to the notifier.
bool writeOverview(const tstartplanning &guide, const OverviewOptions &options, QTextDocument &document,
                   Notifier &notifier, const GuideLoadOptions &loadOptions = {});

// The line naming an item's kind and files; empty for kinds that have none.
QString overviewKindLine(const tstarter &item);

} // namespace Lesloper
