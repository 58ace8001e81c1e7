/*
 * Implements the dump subcommand. It loads one guide, keeps the load's warnings instead of
 * printing them, and writes the guide to stdout as a single JSON object. The object holds the
 * guide's own fields, then the warnings, then a "root" member with the item tree; each item gives
 * its stored fields followed by a "children" array of items in the same shape. Byte blobs such as
 * pictures and comments appear only as their size and SHA-256, so the dump stays small and two
 * dumps can be compared field by field. JsonStream sends the text out in pieces of about 64 KiB as
 * it is built, instead of building it all first.
 */
#include "toolcommand.h"

#include "document/guidefile.h"
#include "document/notifier.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace Lesloper {

namespace {

// Keeps the load's warnings for the "warnings" array instead of showing them.
class CollectingNotifier final : public Notifier
{
public:
    // The kind is dropped. Only the text goes into the array, in the order the load reports it.
    void notify(Kind, const QString &text) override { texts.append(text); }
    QJsonArray texts;
};

// An absent value becomes JSON null and a present one becomes an object with its byte count and
// lower-case hex SHA-256 digest. An empty but present array still gives size 0 and the digest of
// no bytes, so null and empty stay distinct.
QJsonValue bytesSummary(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return QJsonValue::Null;
    const QByteArray hash = QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex();
    return QJsonObject{{QStringLiteral("size"), bytes->size()}, {QStringLiteral("sha256"), QString::fromLatin1(hash)}};
}

QJsonObject fontObject(const FontRecord &font)
{
    return {{QStringLiteral("name"), font.name},
            {QStringLiteral("style"), font.style},
            {QStringLiteral("height"), font.height},
            {QStringLiteral("pitch"), font.pitch},
            {QStringLiteral("colour"), font.colour}};
}

// Every stored field of an item; its children are streamed after them.
QJsonObject itemFields(const tstarter &item)
{
    // Each key is the field's name, and the comment blob goes through bytesSummary. openObject
    // later drops the closing brace so that "children" can be appended to this object.
    return {
        {QStringLiteral("caption"), item.caption},
        {QStringLiteral("commentIsRtf"), item.commentIsRtf},
        {QStringLiteral("comment"), bytesSummary(item.comment)},
        {QStringLiteral("kind"), item.kind},
        {QStringLiteral("graphSection"), item.graphSection},
        {QStringLiteral("statSection"), item.statSection},
        {QStringLiteral("legacyInt1"), item.legacyInt1},
        {QStringLiteral("legacyInt2"), item.legacyInt2},
        {QStringLiteral("legacyInt3"), item.legacyInt3},
        {QStringLiteral("legacyInt4"), item.legacyInt4},
        {QStringLiteral("legacyInt5"), item.legacyInt5},
        {QStringLiteral("legacyInt6"), item.legacyInt6},
        {QStringLiteral("statDataFile"), item.statDataFile},
        {QStringLiteral("statIniFile"), item.statIniFile},
        {QStringLiteral("graphDataFile"), item.graphDataFile},
        {QStringLiteral("graphIniFile"), item.graphIniFile},
        {QStringLiteral("extraProgram"), item.extraProgram},
        {QStringLiteral("statOnTopFile"), item.statOnTopFile},
        {QStringLiteral("graphOnTopFile"), item.graphOnTopFile},
        {QStringLiteral("mindMapOnTopFile"), item.mindMapOnTopFile},
        {QStringLiteral("mapOnTopFile"), item.mapOnTopFile},
        {QStringLiteral("lessonsOnTopFile"), item.lessonsOnTopFile},
        {QStringLiteral("statLessonFile"), item.statLessonFile},
        {QStringLiteral("graphLessonFile"), item.graphLessonFile},
        {QStringLiteral("mindMapFile"), item.mindMapFile},
        {QStringLiteral("mapFile"), item.mapFile},
        {QStringLiteral("lessonsFile"), item.lessonsFile},
        {QStringLiteral("mapNumber"), item.mapNumber},
        {QStringLiteral("mapStartView"), item.mapStartView},
        {QStringLiteral("mapLevel"), item.mapLevel},
        {QStringLiteral("extraProgramFile"), item.extraProgramFile},
        {QStringLiteral("associationFile"), item.associationFile},
        {QStringLiteral("mediaFile"), item.mediaFile},
        {QStringLiteral("linkedGuide"), item.linkedGuide},
        {QStringLiteral("showOnTop"), item.showOnTop},
        {QStringLiteral("hasComment"), item.hasComment},
        {QStringLiteral("onTopLeft"), item.onTopLeft},
        {QStringLiteral("onTopWidth"), item.onTopWidth},
        {QStringLiteral("onTopTop"), item.onTopTop},
        {QStringLiteral("onTopHeight"), item.onTopHeight},
        {QStringLiteral("reservedText1"), item.reservedText1},
        {QStringLiteral("reservedText2"), item.reservedText2},
        {QStringLiteral("gapColumnWidth"), item.gapColumnWidth},
        {QStringLiteral("commentColumnWidth"), item.commentColumnWidth},
        {QStringLiteral("commentTopHeight"), item.commentTopHeight},
    };
}

QJsonObject headerObject(const tstartplanning &g)
{
    // The seven fonts become nested objects of five values each, and the eight picture fields are
    // reduced to size and hash.
    return {
        {QStringLiteral("line1Text"), g.line1Text},
        {QStringLiteral("line2Text"), g.line2Text},
        {QStringLiteral("line3Text"), g.line3Text},
        {QStringLiteral("listSubtitle"), g.listSubtitle},
        {QStringLiteral("listTitle"), g.listTitle},
        {QStringLiteral("line1Left"), g.line1Left},
        {QStringLiteral("line1Top"), g.line1Top},
        {QStringLiteral("line2Left"), g.line2Left},
        {QStringLiteral("line2Top"), g.line2Top},
        {QStringLiteral("line3Left"), g.line3Left},
        {QStringLiteral("line3Top"), g.line3Top},
        {QStringLiteral("centerHeaderLines"), g.centerHeaderLines},
        {QStringLiteral("line1Font"), fontObject(g.line1Font)},
        {QStringLiteral("line2Font"), fontObject(g.line2Font)},
        {QStringLiteral("line3Font"), fontObject(g.line3Font)},
        {QStringLiteral("listSubtitleFont"), fontObject(g.listSubtitleFont)},
        {QStringLiteral("listTitleFont"), fontObject(g.listTitleFont)},
        {QStringLiteral("itemListFont"), fontObject(g.itemListFont)},
        {QStringLiteral("commentTitleFont"), fontObject(g.commentTitleFont)},
        {QStringLiteral("listColour"), g.listColour},
        {QStringLiteral("headerColour"), g.headerColour},
        {QStringLiteral("titleBackColour"), g.titleBackColour},
        {QStringLiteral("leftPictureBmp"), bytesSummary(g.leftPictureBmp)},
        {QStringLiteral("leftPictureJpeg"), bytesSummary(g.leftPictureJpeg)},
        {QStringLiteral("middlePictureBmp"), bytesSummary(g.middlePictureBmp)},
        {QStringLiteral("middlePictureJpeg"), bytesSummary(g.middlePictureJpeg)},
        {QStringLiteral("rightPictureBmp"), bytesSummary(g.rightPictureBmp)},
        {QStringLiteral("rightPictureJpeg"), bytesSummary(g.rightPictureJpeg)},
        {QStringLiteral("backgroundBmp"), bytesSummary(g.backgroundBmp)},
        {QStringLiteral("backgroundJpeg"), bytesSummary(g.backgroundJpeg)},
        {QStringLiteral("showClock"), g.showClock},
        {QStringLiteral("hourHandColour"), g.hourHandColour},
        {QStringLiteral("minuteHandColour"), g.minuteHandColour},
        {QStringLiteral("secondHandColour"), g.secondHandColour},
    };
}

// Every stored field of the guide; the root item is streamed after them.
QJsonObject guideFields(const tstartplanning &g)
{
    // Starts from the header members and adds the remaining fields to the same object, so the dump
    // holds both sets at one level.
    QJsonObject object = headerObject(g);
    QJsonArray rights;
    // The rights flags keep their order, one boolean per entry of g.rights.
    for (bool right : g.rights)
        rights.append(right);
    const QJsonObject rest{
        {QStringLiteral("fileName"), g.fileName},
        {QStringLiteral("listPanelWidth"), g.listPanelWidth},
        {QStringLiteral("leftBandWidth"), g.leftBandWidth},
        {QStringLiteral("gapColumnWidth"), g.gapColumnWidth},
        {QStringLiteral("commentColumnWidth"), g.commentColumnWidth},
        {QStringLiteral("commentTopHeight"), g.commentTopHeight},
        {QStringLiteral("commentPanelHeight"), g.commentPanelHeight},
        {QStringLiteral("belowCommentHeight"), g.belowCommentHeight},
        {QStringLiteral("topBandHeight"), g.topBandHeight},
        {QStringLiteral("bottomBandHeight"), g.bottomBandHeight},
        {QStringLiteral("legacyWidth1"), g.legacyWidth1},
        {QStringLiteral("logbookOn"), g.logbookOn},
        {QStringLiteral("updateAddress"), g.updateAddress},
        {QStringLiteral("validUntil"), g.validUntil},
        {QStringLiteral("storeRelative"), g.storeRelative},
        {QStringLiteral("rights"), rights},
        {QStringLiteral("iconIndex"), g.iconIndex},
        {QStringLiteral("legacyText"), bytesSummary(g.legacyText)},
        {QStringLiteral("legacyTextIsRtf"), g.legacyTextIsRtf},
        {QStringLiteral("extraProgramCaption"), g.extraProgramCaption},
        {QStringLiteral("extraProgramPath"), g.extraProgramPath},
        {QStringLiteral("studyAdviceFile"), g.studyAdviceFile},
        {QStringLiteral("legacyInt"), g.legacyInt},
    };
    // QJsonObject::insert replaces a key that is already present, so a key found in both objects
    // takes this second value. QJsonObject keeps its keys sorted, so the members come out in key
    // order, not in the order listed here.
    for (auto it = rest.begin(); it != rest.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// Writes the JSON as it is made, so that a guide of many items is never held as one tree of JSON values
// nor as one text: memory stays at the loaded guide plus one item's fields.
class JsonStream
{
public:
    // The last piece, shorter than 65536 bytes, reaches stdout only here. In dump that happens
    // when the stream leaves scope, after the closing "}\n" has been buffered.
    ~JsonStream() { flush(); }

    // The object's members without its closing brace, so that a large member can follow.
    void openObject(const QJsonObject &fields)
    {
        // Compact JSON has no trailing newline, so chopping one byte removes just the closing
        // brace: {"a":1} becomes {"a":1, and the caller must write the matching "}" later. fields
        // must hold at least one member, or the comma written next would follow a bare brace.
        QByteArray bytes = QJsonDocument(fields).toJson(QJsonDocument::Compact);
        bytes.chop(1);
        write(bytes);
    }
    void write(const QByteArray &bytes)
    {
        m_buffer += bytes;
        // Bytes are held until the buffer reaches 65536 or more and then go out in one fwrite. For
        // example, after 70000 bytes of appends all 70000 are written and the buffer starts again
        // empty.
        if (m_buffer.size() >= 1 << 16)
            flush();
    }

    // Recursion follows the tree, one call level per depth. The output is the item's fields, then
    // "children":[ with each child written the same way and separated by commas, then "]}" closing
    // both the array and the object that openObject left open. A leaf gives "children":[].
    void item(const tstarter &item)
    {
        openObject(itemFields(item));
        write(",\"children\":[");
        bool first = true;
        for (const auto &child : item.children) {
            if (!first)
                write(",");
            first = false;
            this->item(*child);
        }
        write("]}");
    }

private:
    void flush()
    {
        // Writes straight to stdout through stdio, the same stream printOut uses.
        std::fwrite(m_buffer.constData(), 1, size_t(m_buffer.size()), stdout);
        m_buffer.clear();
    }

    QByteArray m_buffer;
};

int dump(const QStringList &arguments)
{
    // Exactly one argument, the guide path, is accepted; anything else prints the usage and exits
    // 2.
    if (arguments.size() != 1)
        return usageError("dump");
    CollectingNotifier notifier;
    // Calls loadGuide rather than loadGuideAfterPendingUpdate.
    const GuideLoadResult result = loadGuide(arguments.first(), notifier);
    if (!result.ok()) {
        printError(result.error + QLatin1Char('\n'));
        return 1;
    }
    // The warnings are complete by now because the load is over, and they are placed among the
    // guide's fields before anything is written.
    QJsonObject fields = guideFields(*result.guide);
    fields.insert(QStringLiteral("warnings"), notifier.texts);
    JsonStream out;
    // The order matters: the fields object is opened, the root item is written as its last member,
    // and the final brace closes it.
    out.openObject(fields);
    out.write(",\"root\":");
    out.item(*result.guide->root);
    out.write("}\n");
    return 0;
}

} // namespace

} // namespace Lesloper

LESLOPER_TOOL_COMMAND(dump, "dump", "GUIDE", Lesloper::dump);
