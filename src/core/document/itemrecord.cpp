/*
 * Reads and writes one item record with its whole subtree. A record is a head (caption, child
 * count and a check holding the stream position just past itself), then the children's records,
 * then the item's own fields. ItemReader reads this recursively with a depth limit, gating each
 * field on the file's version, while writeItem writes it without recursion, opening each item with
 * its head and closing it with its tail after its last child. convertKind turns the kind numbers
 * of older versions into current ones.
 */
#include "document/itemrecord.h"

#include "document/guideversions.h"
#include "document/itemwalk.h"
#include "document/notifier.h"
#include "document/streamreader.h"
#include "document/streamwriter.h"

#include <algorithm>
#include <vector>

namespace Lesloper {

namespace {

// A caption count, a children count and a position check: no record is smaller.
constexpr qint64 smallestItemRecord = 12;

// What is left of a record after a failed position check: only the caption survives.
std::unique_ptr<tstarter> abandonedItem(const QString &caption)
{
    auto item = std::make_unique<tstarter>();
    item->caption = caption;
    item->graphSection = item->statSection = 0;
    item->legacyInt1 = item->legacyInt2 = item->legacyInt3 = item->legacyInt4 = 0;
    item->legacyInt5 = item->legacyInt6 = 0;
    item->mapNumber = item->mapStartView = item->mapLevel = 0;
    item->showOnTop = false;
    item->onTopLeft = item->onTopWidth = item->onTopTop = item->onTopHeight = 0;
    return item;
}

class ItemReader
{
public:
    ItemReader(StreamReader &in, qint32 version, Notifier &notifier)
        : m_in(in), m_version(version), m_notifier(notifier)
    {
    }

    // Gives null when the stream fails, and an item holding only its caption when the head's check
    // does not match.
    std::unique_ptr<tstarter> read(int depth);

private:
    // True when the file's version is at least the one a field first appeared in; a version-38
    // file opens every gate.
    bool has(qint32 since) const { return m_version >= since; }
    // A field older files lack reads as empty and consumes no bytes.
    QString textSince(qint32 since) { return has(since) ? m_in.readText() : QString(); }
    void readComment(tstarter &item);
    void readFileNames(tstarter &item);
    void readOnTopValues(tstarter &item);

    StreamReader &m_in;
    qint32 m_version;
    Notifier &m_notifier;
};

std::unique_ptr<tstarter> ItemReader::read(int depth)
{
    // readItem starts the root at depth 1; past maxItemDepth the stream is failed, so the hasError
    // check after the head gives null.
    if (depth > maxItemDepth)
        m_in.fail();
    const QString caption = m_in.readText();
    const qint32 childCount = m_in.readInt32();
    // The check holds the position just after itself, as writeItemHead writes it: a head reaching
    // byte 100 before the check expects 104.
    const qint64 expectedCheck = m_in.position() + 4;
    const qint32 check = m_in.readInt32();
    if (m_in.hasError())
        return nullptr;
    if (check != expectedCheck) {
        m_notifier.notify(Notifier::Kind::Warning, QStringLiteral("Fout bij laden"));
        // Neither children nor fields of this record are read; the caller goes on reading from
        // just after this head.
        return abandonedItem(caption);
    }
    auto item = std::make_unique<tstarter>();
    item->caption = caption;
    // expect gets the count with the smallest record size, so a count the remaining bytes could
    // not hold ends the read with null before any child is made.
    if (childCount > 0 && !m_in.expect(childCount, smallestItemRecord))
        return nullptr;
    // Room for the usual number of children at once; a forged count nested a thousand deep must not reserve
    // more than the file could fill.
    item->children.reserve(std::min(childCount, 256));
    for (qint32 i = 0; i < childCount; ++i) {
        std::unique_ptr<tstarter> child = read(depth + 1);
        if (!child)
            return nullptr;
        item->addChild(std::move(child));
    }
    readComment(*item);
    // The item's own fields come only after its whole subtree, in the order writeItemTail writes
    // them.
    item->kind = convertKind(m_in.readInt32(), m_version);
    item->legacyInt1 = m_in.readInt32();
    item->legacyInt2 = m_in.readInt32();
    item->legacyInt3 = m_in.readInt32();
    item->legacyInt4 = m_in.readInt32();
    item->legacyInt5 = m_in.readInt32();
    item->legacyInt6 = m_in.readInt32();
    readFileNames(*item);
    readOnTopValues(*item);
    // One check after all the field reads decides whether the item is kept.
    if (m_in.hasError())
        return nullptr;
    return item;
}

void ItemReader::readComment(tstarter &item)
{
    if (has(GuideVersion::commentFormatFlag)) {
        item.commentIsRtf = m_in.readBool();
        item.comment = m_in.readOptionalBlock();
        return;
    }
    // Older records end the comment part with two bytes nobody knows the meaning of, block or not.
    item.comment = m_in.readOptionalBlock();
    // Before version 19 every comment counts as RTF, as no flag says otherwise.
    m_in.skip(2);
    item.commentIsRtf = true;
}

void ItemReader::readFileNames(tstarter &item)
{
    item.statDataFile = m_in.readText();
    item.statIniFile = m_in.readText();
    item.graphDataFile = m_in.readText();
    item.graphIniFile = m_in.readText();
    item.extraProgram = m_in.readText();
    item.graphSection = m_in.readInt32();
    item.statSection = m_in.readInt32();
    item.extraProgramFile = m_in.readText();
    item.associationFile = textSince(GuideVersion::associationFile);
    item.linkedGuide = textSince(GuideVersion::linkedGuide);
    // Files before version 10 have no flag, and every item counts as having a comment.
    item.hasComment = has(GuideVersion::hasCommentFlag) ? m_in.readBool() : true;
    item.mediaFile = textSince(GuideVersion::mediaKind);
    item.mindMapFile = textSince(GuideVersion::mindMapFile);
    item.graphOnTopFile = textSince(GuideVersion::onTopFiles);
    item.statOnTopFile = textSince(GuideVersion::onTopFiles);
    item.mindMapOnTopFile = textSince(GuideVersion::mindMapOnTopFile);
    item.lessonsOnTopFile = textSince(GuideVersion::lessons);
    item.lessonsFile = textSince(GuideVersion::lessons);
    item.mapOnTopFile = textSince(GuideVersion::mapFiles);
    item.mapFile = textSince(GuideVersion::mapFiles);
}

void ItemReader::readOnTopValues(tstarter &item)
{
    const bool hasMap = has(GuideVersion::lessons);
    // Before version 22 an item gets map number -2, start view 2 and level 0.
    item.mapNumber = hasMap ? m_in.readInt32() : -2;
    item.mapStartView = hasMap ? m_in.readInt32() : 2;
    item.mapLevel = hasMap ? m_in.readInt32() : 0;
    const bool hasPosition = has(GuideVersion::onTopPosition);
    // Files before version 29 have no position; all four become -1.
    item.onTopLeft = hasPosition ? m_in.readInt32() : -1;
    item.onTopWidth = hasPosition ? m_in.readInt32() : -1;
    item.onTopTop = hasPosition ? m_in.readInt32() : -1;
    item.onTopHeight = hasPosition ? m_in.readInt32() : -1;
    item.reservedText1 = textSince(GuideVersion::reservedTexts);
    item.reservedText2 = textSince(GuideVersion::reservedTexts);
    item.showOnTop = has(GuideVersion::showOnTop) ? m_in.readBool() : true;
    item.graphLessonFile = textSince(GuideVersion::lessonFiles);
    item.statLessonFile = textSince(GuideVersion::lessonFiles);
    // Files before version 38 leave these three at whatever tstarter starts them with.
    if (has(GuideVersion::itemLayout)) {
        item.gapColumnWidth = m_in.readInt32();
        item.commentColumnWidth = m_in.readInt32();
        item.commentTopHeight = m_in.readInt32();
    }
}

// Same order as readFileNames and readOnTopValues but without their gates, since every file
// written here is of the current version.
void writeFileNames(StreamWriter &out, const tstarter &item)
{
    out.writeText(item.statDataFile, "statDataFile");
    out.writeText(item.statIniFile, "statIniFile");
    out.writeText(item.graphDataFile, "graphDataFile");
    out.writeText(item.graphIniFile, "graphIniFile");
    out.writeText(item.extraProgram, "extraProgram");
    out.writeInt32(item.graphSection);
    out.writeInt32(item.statSection);
    out.writeText(item.extraProgramFile, "extraProgramFile");
    out.writeText(item.associationFile, "associationFile");
    out.writeText(item.linkedGuide, "linkedGuide");
    out.writeBool(item.hasComment);
    out.writeText(item.mediaFile, "mediaFile");
    out.writeText(item.mindMapFile, "mindMapFile");
    out.writeText(item.graphOnTopFile, "graphOnTopFile");
    out.writeText(item.statOnTopFile, "statOnTopFile");
    out.writeText(item.mindMapOnTopFile, "mindMapOnTopFile");
    out.writeText(item.lessonsOnTopFile, "lessonsOnTopFile");
    out.writeText(item.lessonsFile, "lessonsFile");
    out.writeText(item.mapOnTopFile, "mapOnTopFile");
    out.writeText(item.mapFile, "mapFile");
}

void writeOnTopValues(StreamWriter &out, const tstarter &item)
{
    out.writeInt32(item.mapNumber);
    out.writeInt32(item.mapStartView);
    out.writeInt32(item.mapLevel);
    out.writeInt32(item.onTopLeft);
    out.writeInt32(item.onTopWidth);
    out.writeInt32(item.onTopTop);
    out.writeInt32(item.onTopHeight);
    out.writeText(item.reservedText1, "reservedText1");
    out.writeText(item.reservedText2, "reservedText2");
    out.writeBool(item.showOnTop);
    out.writeText(item.graphLessonFile, "graphLessonFile");
    out.writeText(item.statLessonFile, "statLessonFile");
    out.writeInt32(item.gapColumnWidth);
    out.writeInt32(item.commentColumnWidth);
    out.writeInt32(item.commentTopHeight);
}

void writeItemHead(StreamWriter &out, const tstarter &item)
{
    // The owner is set again in writeItemTail, because the heads of this item's children set it to
    // their own captions in between.
    out.setOwner(&item.caption);
    out.writeText(item.caption, "caption");
    out.writeInt32(static_cast<qint32>(item.children.size()));
    // The position just after this int itself, which the reader compares with where it stands
    // after reading the check.
    out.writeInt32(static_cast<qint32>(out.position() + 4));
}

void writeItemTail(StreamWriter &out, const tstarter &item)
{
    out.setOwner(&item.caption);
    // Flag before block, the layout readComment expects from version 19 on.
    out.writeBool(item.commentIsRtf);
    out.writeOptionalBlock(item.comment);
    out.writeInt32(item.kind);
    for (qint32 value :
         {item.legacyInt1, item.legacyInt2, item.legacyInt3, item.legacyInt4, item.legacyInt5, item.legacyInt6})
        out.writeInt32(value);
    writeFileNames(out, item);
    writeOnTopValues(out, item);
}

} // namespace

// The steps run in this order, each feeding the next: in a file before version 15, a kind reaching
// the third step as kindMindMap becomes kindLessons, then kindMap, then kindEnd.
qint32 convertKind(qint32 kind, qint32 version)
{
    // Old files were read with wrap-around arithmetic: the largest kind becomes the smallest.
    if (version < GuideVersion::mediaKind && kind > kindMedia)
        kind = static_cast<qint32>(static_cast<quint32>(kind) + 1u);
    if (version < GuideVersion::mediaKindSettled && kind > kindAssociation)
        --kind;
    if (version < GuideVersion::mindMapFile && kind == kindMindMap)
        kind = kindLessons;
    if (version < GuideVersion::lessons && kind == kindLessons)
        kind = kindMap;
    if (version < GuideVersion::onTopPosition && kind == kindMap)
        kind = kindEnd;
    return kind;
}

std::unique_ptr<tstarter> readItem(StreamReader &in, qint32 version, Notifier &notifier)
{
    return ItemReader(in, version, notifier).read(1);
}

void writeItem(StreamWriter &out, const tstarter &root)
{
    // A parent's fields follow its whole subtree, so each item is opened, its children written, then closed.
    struct Open
    {
        const tstarter *item;
        std::size_t nextChild;
    };
    // An explicit stack of open items, each with the index of the child to write next, so tree
    // depth does not use the call stack.
    std::vector<Open> open;
    const auto begin = [&](const tstarter &item) {
        writeItemHead(out, item);
        open.push_back({&item, 0});
    };
    begin(root);
    while (!open.empty()) {
        Open &top = open.back();
        if (top.nextChild < top.item->children.size()) {
            const tstarter &child = *top.item->children[top.nextChild++];
            // The sibling after this child is prefetched while this child's subtree is written.
            if (top.nextChild < top.item->children.size())
                prefetchItem(top.item->children[top.nextChild].get());
            begin(child);
            continue;
        }
        // An item is closed only once its last child's tail is out, as the reader reads all
        // children before the item's own fields.
        writeItemTail(out, *top.item);
        open.pop_back();
    }
}

} // namespace Lesloper
