#pragma once

#include "document/guidefile.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace Lesloper {

class tstartplanning;

// Where a guide names something: the guide as it was opened and the item's caption (empty for the guide's
// own header and lists).
struct GuidePlace
{
    QString guide;
    QString item;
};

// A companion program an item starts through the settings (by the settings' member) or a program an extra
// program item names, resolved as starting it resolves it.
struct UsedProgram
{
    QString stored;   // as the item or the settings name it
    QString resolved; // the file it starts; empty when there is none
    GuidePlace firstPlace;
};

// A file or web address that an item opens through the desktop, grouped by its MIME type.
struct OpenedDocument
{
    QString mimeType;
    QString example; // the first file or address of that type, as the item names it
    GuidePlace firstPlace;
};

struct NamedFont
{
    QString family;
    GuidePlace firstPlace;
};

// Everything the given guides and the guides they link to (each once) need from a computer, each thing once,
// in the order first met.
struct GuideInventory
{
    QList<qint32> companionKinds; // the item kinds of companion programs that some item starts
    QList<GuidePlace> companionPlaces;
    QList<UsedProgram> extraPrograms;
    QList<OpenedDocument> documents;
    QList<NamedFont> fonts;
};

// Where a thing is named, as the report says it: "gids.lsr, item "Rekenen"", or the guide alone for its header
// and lists.
QString placeText(const GuidePlace &place);
// Adds that to a report line's facts as "usedBy"; nothing for a thing no guide names.
void addUsedBy(QJsonObject &facts, const GuidePlace &place);

// Walks the guides without telling anything: the file check, which walks them too, tells what is wrong with
// their files.
GuideInventory takeInventory(const QList<const tstartplanning *> &guides, const GuideLoadOptions &options);

// The MIME type the desktop opens a file or address with: an address by its scheme (x-scheme-handler/...),
// a file by its name.
QString documentMimeType(const QString &fileOrAddress);

} // namespace Lesloper
