#pragma once

#include "export/exportformat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Lesloper {

struct WrittenSite;

// The imsmanifest.xml of a package: one organization whose items mirror the pages' tree (an item with
// pages below it is a cluster holding its own page first, since SCORM 2004 lets only leaves launch), one
// web-content resource per page with the files only it uses, and one shared resource with every other file
// of the package that the pages depend on. In SCORM packages the pages are SCOs and the shared files an
// asset.
QByteArray packageManifest(const WrittenSite &site, ExportFormat format, const QString &title);

// The rules a schema cannot check, for a manifest and the entries of the zip it describes: every
// identifierref resolves, every file is in the zip and every entry (the manifest aside) is listed, no
// absolute or ".." paths, no backslashes, the default organization exists and the schema version is the
// format's. A description of each broken rule; empty when the manifest keeps them all.
QStringList manifestProblems(const QByteArray &manifest, const QStringList &entries, ExportFormat format);

} // namespace Lesloper
