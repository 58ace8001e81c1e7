#include "document/guidecopy.h"

#include "document/storedfields.h"

namespace Lesloper {

namespace {

// The same characters at the same place are the same text: bytes shared by two copies never change, as a
// change detaches them first.
template <typename Text> void share(Text &to, const Text &from)
{
    if (to.constData() != from.constData() || to.size() != from.size() || to.isNull() != from.isNull())
        to = from;
}

// Only what differs is written: a copy brought up to date then stays clean in the cache, where writing the same
// values again would have every line of it written back to memory.
template <typename Value> void assign(Value &to, const Value &from)
{
    if (to != from)
        to = from;
}

void share(std::optional<QByteArray> &to, const std::optional<QByteArray> &from)
{
    if (from && to)
        share(*to, *from);
    else
        to = from;
}

std::unique_ptr<tstarter> copyItem(const tstarter &item, const std::function<void(const tstarter &, tstarter &)> &each)
{
    auto copy = std::make_unique<tstarter>();
    copyItemFields(item, *copy);
    copy->children.reserve(item.children.size());
    for (const auto &child : item.children)
        copy->addChild(copyItem(*child, each));
    if (each)
        each(item, *copy);
    return copy;
}

} // namespace

void copyItemFields(const tstarter &from, tstarter &to)
{
    for (QString tstarter::*text : storedItemTexts)
        share(to.*text, from.*text);
    for (qint32 tstarter::*number : storedItemNumbers)
        assign(to.*number, from.*number);
    for (bool tstarter::*flag : storedItemFlags)
        assign(to.*flag, from.*flag);
    share(to.comment, from.comment);
    for (bool tstarter::*state : {&tstarter::expanded, &tstarter::wasTopItem, &tstarter::wasSelected})
        assign(to.*state, from.*state);
}

void copyGuideFields(const tstartplanning &from, tstartplanning &to)
{
    to.fileName = from.fileName, to.filePath = from.filePath, to.folder = from.folder;
    for (QString tstartplanning::*text : storedGuideTexts)
        share(to.*text, from.*text);
    for (qint32 tstartplanning::*number : storedGuideNumbers)
        to.*number = from.*number;
    for (bool tstartplanning::*flag : storedGuideFlags)
        to.*flag = from.*flag;
    for (FontRecord tstartplanning::*font : storedGuideFonts)
        to.*font = from.*font;
    for (std::optional<QByteArray> tstartplanning::*picture : storedGuidePictures)
        share(to.*picture, from.*picture);
    share(to.legacyText, from.legacyText);
    to.validUntil = from.validUntil;
    to.rights = from.rights;
    to.iconIndex = from.iconIndex;
}

std::unique_ptr<tstartplanning> copyGuide(const tstartplanning &guide,
                                          const std::function<void(const tstarter &, tstarter &)> &eachItem)
{
    auto copy = std::make_unique<tstartplanning>();
    copyGuideFields(guide, *copy);
    copy->root = copyItem(*guide.root, eachItem);
    return copy;
}

} // namespace Lesloper
