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

// Whether an adjustment changes files that lie outside the folder of the guide naming them (real paths,
// links resolved): a guide received from elsewhere may name any file of the user.
enum class OutsideFiles { Leave, Change };

// The files an adjustment could not read or write, and those it left because they lie outside, each as it was.
struct AdjustResult
{
    QStringList failedFiles;
    QStringList leftOutside;
    bool ok() const { return failedFiles.isEmpty(); }
    // One Dutch message naming every such file; empty when there are none.
    QString message() const;
};

// Adjusts the guide's comments in memory, and writes the adjusted on-top files and (when asked) linked
// guides to disk at once, each atomically and each linked guide once. The guide itself is not saved. Files
// inside the folder of the guide that names them are always adjusted; the others as `outside` says. A file
// is written at its real path, so a link in the folder stays a link.
AdjustResult adjustGuideTexts(tstartplanning &guide, const AdjustSettings &settings, Notifier &notifier,
                              const GuideLoadOptions &loadOptions = {}, OutsideFiles outside = OutsideFiles::Leave);

// The real paths of the existing files that adjustGuideTexts would write outside the folder of the guide naming
// them, each once; nothing is changed and nothing is told (the adjustment that follows tells the loader's
// warnings). The window asks about these files before it adjusts.
QStringList outsideAdjustedFiles(const tstartplanning &guide, const AdjustSettings &settings,
                                 const GuideLoadOptions &loadOptions = {});

// One rich-text block with the font name and background applied, stored back as RVF. Empty when the block
// could not be read completely, so that nothing of it is lost.
std::optional<QByteArray> adjustedRichText(const QByteArray &block, bool isRtf, const AdjustSettings &settings);

} // namespace Lesloper
