#pragma once

#include "document/guidefile.h"
#include "document/tbestand.h"

#include <QString>

#include <vector>

namespace Lesloper {

// One file the zip command offers: the name as the guide stores it (the key), the local file it names, its
// reference against the guide (name, relative folder, date, size), and whether its real path (links
// resolved) lies in the guide's folder or below it; only those are ticked at first.
struct ZipFileEntry
{
    QString key;
    QString sourcePath;
    tbestand reference;
    bool insideFolder = false;
};

// The guide file first, then the files its items name, depth first, in the fields' order per kind; after a
// linked guide's row come the files that guide's items name (each linked guide once, loaded with the
// options), so that the package is whole. A file named by several items is listed once per reference,
// except the map files, which are listed once.
// Checked fields are listed only when the file exists and its name does not start with "."; the fields
// taken as they are (graphIniFile, mapFile, mapOnTopFile) must exist: when one does not, or a file cannot be
// read, nothing is listed and the error names it.
struct ZipFilesResult
{
    std::vector<ZipFileEntry> files;
    QString error; // Dutch; empty when the files were listed

    bool ok() const { return error.isEmpty(); }
};
ZipFilesResult collectZipFiles(const tstartplanning &guide, const GuideLoadOptions &loadOptions = {});

// The archive beside the guide: its file name with ".zip" for the extension, in lower case, which is the
// name the web update asks the server for. The folder keeps its letter case, as it exists on disk.
QString zipArchivePath(const QString &guideFilePath);

// The name a file is stored under: relative to the guide's folder with "/" separators. A file outside that
// folder is stored under its absolute path without the leading "/", so that no entry climbs out of the
// folder it is unpacked into.
QString archiveEntryName(const QString &sourcePath, const QString &guideFolder);

} // namespace Lesloper
