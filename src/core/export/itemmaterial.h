#pragma once

#include <QString>
#include <QStringList>

namespace Lesloper {

class ExportFiles;
class tstarter;
class tstartplanning;

// Where one page's material goes: the export's files, the way from the page to the export's root, and what
// the page uses and what was left out, both filled in as the material is written.
struct MaterialContext
{
    const tstartplanning &guide;
    ExportFiles &files;
    QString pathPrefix;
    QStringList used;    // paths in the export
    QStringList leftOut; // report lines
};

// The HTML of what an item starts, as a reader of the exported page can use it: pictures, video and sound
// in place; web addresses as links; documents and the files of companion programs as links to their copies,
// with a sentence naming the program that opens them on a school computer; on-top texts as HTML. A file that
// is missing is a visible note and a report line. Linked guides and "Einde" items are the site's business.
QString itemMaterial(const tstarter &item, MaterialContext &context);

} // namespace Lesloper
