#pragma once

#include "document/tstartplanning.h"

#include <QString>

#include <memory>

class QIODevice;

namespace Lesloper {

class Notifier;

struct GuideLoadOptions
{
    bool defaultStoreRelative = false; // installation setting BEWAARRELATIEF
    double now = -1;                   // the moment of loading as a date-time; below 0: the current time
};

// Either a guide or a Dutch message naming the file; never a partly loaded guide.
struct GuideLoadResult
{
    std::unique_ptr<tstartplanning> guide;
    QString error;
    // The file was written by a later version of the program: guide is the default guide, and a window
    // that already shows a guide keeps that one instead.
    bool newerVersion = false;

    bool ok() const { return guide != nullptr; }
};

// The default guide; the main window passes the widths of its comment area and gap band.
std::unique_ptr<tstartplanning> newGuide(qint32 initialColumnWidth, qint32 initialGapWidth, bool defaultStoreRelative);
// The default guide before any window or setting is there: its first items take the default widths, and its
// file names are not stored relative to it.
std::unique_ptr<tstartplanning> defaultNewGuide();

// The band, column and header-line positions that a new guide, "Reset posities" and the oldest files share.
// Each sets the list width, the bottom band and the second line's top itself, as they differ.
void setStandardPositions(tstartplanning &guide);

// Reads a guide file of any version. Warnings ("Fout bij laden", a newer version) go to the notifier.
GuideLoadResult loadGuide(const QString &fileName, Notifier &notifier, const GuideLoadOptions &options = {});

// Writes the guide in the newest layout to its filePath, atomically. On failure the old file is untouched,
// false is returned and *error holds a Dutch message naming the file.
bool saveGuide(tstartplanning &guide, Notifier &notifier, QString *error);

// The folder of a guide file as the guide keeps it: absolute, ending in the host's separator.
QString guideFolder(const QString &filePath);

} // namespace Lesloper
