#pragma once

#include "document/guidefile.h"
#include "export/exportformat.h"

#include <QString>
#include <QStringList>

namespace Lesloper {

class Notifier;

struct ExportOptions
{
    ExportFormat format = ExportFormat::Site;
    bool linkedGuides = true;
    bool comments = true;
};

// What an export did: error when nothing usable was written (a Dutch message naming the file), leftOut with
// a line for each thing the export goes without (a missing file, a linked guide that could not be read).
struct ExportResult
{
    QString error;
    QStringList leftOut;

    bool ok() const { return error.isEmpty(); }
    bool complete() const { return ok() && leftOut.isEmpty(); }
};

// Exports the guide (and, when asked, the guides it links to) for a browser or a learning platform. A site
// goes into the folder output, created when missing; a folder that holds anything but an earlier export of
// this guide is refused, and files of the earlier export that the new one no longer has are removed. A
// package is written as the zip output, which it replaces only once complete.
ExportResult exportGuide(const tstartplanning &guide, const QString &output, const ExportOptions &options,
                         Notifier &notifier, const GuideLoadOptions &loadOptions = {});

} // namespace Lesloper
