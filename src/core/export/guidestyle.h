#pragma once

#include <QString>

namespace Lesloper {

class ExportFiles;
class tstartplanning;

// What every page of one exported guide shares: its look as a style sheet (colours, fonts, the background
// picture) and its header (the three title lines and the pictures). Pictures become files of the export.
struct GuideFrame
{
    QString styleSheet; // the content of the guide's own style sheet, with paths from its folder
    QString header;     // HTML, with paths from a page of the guide
    QStringList files;  // the export's files they use
};

// pathPrefix leads from the guide's folder in the export to the export's root.
GuideFrame guideFrame(const tstartplanning &guide, ExportFiles &files, const QString &pathPrefix);

} // namespace Lesloper
