#pragma once

#include "document/guidefile.h"

#include <QStringList>

#include <vector>

namespace Lesloper {

class Notifier;
class tstarter;

// "Bestanden verzamelen": what makes a guide's folder a whole package. Every existing file the guide names
// outside its folder (real paths, links resolved) is copied into a folder beside the guide, and the items
// name the copies relative to the guide; names of files already in the folder become relative too. Nothing
// is moved, deleted or overwritten.
struct CollectOptions
{
    QString folderName = QStringLiteral("materiaal");
    // Linked guides too: their files are collected into the same folder, a linked guide outside the folder
    // is written there as a copy naming its collected files, one inside it is saved with its new names, and
    // the item names the guide relative to its own.
    bool linkedGuides = false;
};

// One name of the guide's items as it was before the collection changed it; swapping puts it back (and a
// second swap does the change again).
struct NameChange
{
    tstarter *item;
    QString tstarter::*field;
    QString other;
};
void swapNames(std::vector<NameChange> &changes);

struct CollectedFile
{
    QString source;
    QString copy;
    bool copied = false; // false: a file with the same content was there already
};

struct CollectResult
{
    std::vector<CollectedFile> files;
    QStringList savedGuides;         // linked guides written with their new names
    QStringList failures;            // Dutch, one a file that could not be copied or guide that could not be written
    std::vector<NameChange> changes; // the guide's own names that changed

    bool ok() const { return failures.isEmpty(); }
    // What happened, for the author: a Dutch line per file and guide, the failures last; names in the guide's
    // folder are shown relative to it.
    QStringList report(const QString &guideFolder) const;
};

// Changes the guide's names in memory (the caller saves it) and writes the copies and linked guides to disk.
// Copies come first and each guide's file after the files it names, so a failure at any point leaves every
// name pointing at a file that is there: an item whose copy or guide could not be written keeps its name.
// The guide must have been saved (a filePath).
CollectResult collectFiles(tstartplanning &guide, const CollectOptions &options, Notifier &notifier,
                           const GuideLoadOptions &loadOptions = {});

// The real paths of the files that collectFiles would copy, each once, in the order met; nothing is written.
QStringList filesToCollect(const tstartplanning &guide, const CollectOptions &options,
                           const GuideLoadOptions &loadOptions = {});

} // namespace Lesloper
