#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Lesloper {

class ExportFiles;

// A rich-text block (RVF or RTF) as an HTML fragment for an exported page. Only what cannot harm or leave the
// page is carried: paragraphs with their alignment, lists, tables, bold, italic, underline, strike-out,
// colours and sizes, links to web and mail addresses. Pictures become files of the export, linked from
// pathPrefix (the way from the page to the export's root). An unreadable block gives the part read before
// the fault. The pictures' paths in the export are added to used.
QString richTextHtml(const QByteArray &block, ExportFiles &files, const QString &pathPrefix, QStringList &used);

} // namespace Lesloper
