#pragma once

#include "document/fontrecord.h"
#include "document/guidefile.h"

#include <QStringList>

#include <optional>

namespace Lesloper {

class Notifier;

// What one font and background adjustment does; the defaults are the dialog's initial state.
struct AdjustSettings
{
    bool doComments = true;      // the items' comments
    bool doOnTopFiles = true;    // on-top files of statistics and graphing items
    bool doLessons = false;      // carried along; no text of a guide depends on it
    bool doLinkedGuides = false; // linked guides, which are then saved
    QString fontName;            // empty: every text keeps its font
    Colour backColour = clWindow;
};

// The files an adjustment could not read or write, each left as it was.
struct AdjustResult
{
    QStringList failedFiles;
    bool ok() const { return failedFiles.isEmpty(); }
    // One Dutch message naming every such file; empty when there are none.
    QString message() const;
};

// Adjusts the guide's comments in memory, and writes the adjusted on-top files and (when asked) linked
// guides to disk at once, each atomically and each linked guide once. The guide itself is not saved.
AdjustResult adjustGuideTexts(tstartplanning &guide, const AdjustSettings &settings, Notifier &notifier,
                              const GuideLoadOptions &loadOptions = {});

// One rich-text block with the font name and background applied, stored back as RVF. Empty when the block
// could not be read completely, so that nothing of it is lost.
std::optional<QByteArray> adjustedRichText(const QByteArray &block, bool isRtf, const AdjustSettings &settings);

} // namespace Lesloper
