#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace Lesloper {

// A rich-text block: one complete RVF or RTF document as raw bytes.
using tRVF = QByteArray;

enum ItemKind : qint32 {
    kindNone = 0,
    kindStatistics = 1,
    kindGraphing = 2,
    kindAssociation = 3,
    kindMedia = 4,
    kindExtraProgram = 5,
    kindGuide = 6,
    kindMindMap = 7,
    kindLessons = 8,
    kindMap = 9,
    kindEnd = 100,
};

class tstartplanning;

// Items nest at most this deep, the invisible root counting as the first level: the reader takes a deeper
// file for damaged, the writer refuses a deeper tree and editing never makes one. No real guide comes near
// it, and it bounds every walk that follows the tree, the destruction of a tree included.
constexpr int maxItemDepth = 1000;

// One node of a guide's item tree. An item owns its comment and its children; `parent` is a plain back
// pointer kept by the mutation functions so that the tree model can walk upwards. The guide owns the root.
class tstarter
{
public:
    QString caption;
    std::vector<std::unique_ptr<tstarter>> children;
    tstarter *parent = nullptr;

    bool commentIsRtf = false;
    std::optional<tRVF> comment;
    qint32 kind = kindNone;
    qint32 graphSection = -1;
    qint32 statSection = -1;
    qint32 legacyInt1 = 6, legacyInt2 = 6, legacyInt3 = 6, legacyInt4 = 6;
    qint32 legacyInt5 = -1, legacyInt6 = -1;

    QString statDataFile, statIniFile, graphDataFile, graphIniFile, extraProgram;
    QString statOnTopFile, graphOnTopFile, mindMapOnTopFile, mapOnTopFile, lessonsOnTopFile;
    QString statLessonFile, graphLessonFile;
    QString mindMapFile, mapFile, lessonsFile;
    QString extraProgramFile, associationFile, mediaFile, linkedGuide;
    QString reservedText1, reservedText2;

    // Tree state carried across a refill of a tree view; never stored.
    bool expanded = false;
    bool wasTopItem = false;
    bool wasSelected = false;

    qint32 mapNumber = -1;
    qint32 mapStartView = 3;
    qint32 mapLevel = 0;
    bool showOnTop = true;
    bool hasComment = false;
    qint32 onTopLeft = 23, onTopWidth = 40, onTopTop = 15, onTopHeight = 35;

    qint32 gapColumnWidth = 0;
    qint32 commentColumnWidth = 0;
    qint32 commentTopHeight = 0;

    tstarter() = default;
    tstarter(tstarter &&) = default;
    tstarter &operator=(tstarter &&) = default;
    // Frees the descendants without recursion, however deep the tree.
    ~tstarter();

    tstarter *addChild(std::unique_ptr<tstarter> child);
    tstarter *insertChild(std::size_t index, std::unique_ptr<tstarter> child);
    std::unique_ptr<tstarter> takeChild(std::size_t index);
    // Position in the parent's child list; 0 for the root.
    std::size_t row() const;
};

// A new item with the "new" values; the three layout values come from the guide's current ones.
std::unique_ptr<tstarter> newItem(const tstartplanning &guide, const QString &caption = QString());

void setItemLayout(tstarter &item, qint32 gap, qint32 column, qint32 top);

// The number of levels of the item and its descendants: 1 for an item without children.
int subtreeDepth(const tstarter &item);
// The level the item is on: 1 for a root.
int itemLevel(const tstarter &item);
// True when subtree, made a child of parent, keeps the tree within maxItemDepth.
bool fitsBelow(const tstarter &parent, const tstarter &subtree);
// The message for an edit or save that would nest items deeper than that.
QString nestingLimitText();

} // namespace Lesloper
