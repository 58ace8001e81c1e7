#pragma once

#include "document/guidefile.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace Lesloper {

class Notifier;

// What the pages of an export are written with.
struct SiteOptions
{
    bool linkedGuides = true;
    bool comments = true;
    QString scormVersion; // "1.2" or "2004" in a SCORM package: every page then reports to the platform
};

// One page of an export: its item's caption, its path in the export, the page above it in the combined tree
// of the guide and its linked guides (-1 for the top level), and every file of the export it uses besides
// itself.
struct ExportedPage
{
    QString title;
    QString path;
    int parent = -1;
    QStringList files;
};

struct WrittenSite
{
    std::vector<ExportedPage> pages; // in tree order, a linked guide's pages after the item that links it
    QStringList files;               // every file written, relative to the folder
    QStringList leftOut;             // a report line for everything that could not go along
    QString error;                   // the first file that could not be written; the export is then unusable
};

// The name an export gives a guide: its first header line, or else its file name.
QString exportTitle(const tstartplanning &guide);

// Writes the guide as a web site into the folder: a page per item ("index.html" for the first), its linked
// guides each once in "leslopers/NAME/", their files in "bestanden/", the style sheets and the platform's
// script in "stijl/".
WrittenSite writeSite(const tstartplanning &guide, const QString &folder, const SiteOptions &options,
                      Notifier &notifier, const GuideLoadOptions &loadOptions = {});

} // namespace Lesloper
