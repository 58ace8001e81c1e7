#include "document/guidecopy.h"

namespace Lesloper {

namespace {

// Every field but the tree links; the children are copied by the caller.
void copyItemFields(const tstarter &from, tstarter &to)
{
    to.caption = from.caption;
    to.commentIsRtf = from.commentIsRtf;
    to.comment = from.comment;
    to.kind = from.kind;
    to.graphSection = from.graphSection;
    to.statSection = from.statSection;
    to.legacyInt1 = from.legacyInt1, to.legacyInt2 = from.legacyInt2, to.legacyInt3 = from.legacyInt3;
    to.legacyInt4 = from.legacyInt4, to.legacyInt5 = from.legacyInt5, to.legacyInt6 = from.legacyInt6;
    QString tstarter::*const texts[] = {
        &tstarter::statDataFile,    &tstarter::statIniFile,      &tstarter::graphDataFile,  &tstarter::graphIniFile,
        &tstarter::extraProgram,    &tstarter::statOnTopFile,    &tstarter::graphOnTopFile, &tstarter::mindMapOnTopFile,
        &tstarter::mapOnTopFile,    &tstarter::lessonsOnTopFile, &tstarter::statLessonFile, &tstarter::graphLessonFile,
        &tstarter::mindMapFile,     &tstarter::mapFile,          &tstarter::lessonsFile,    &tstarter::extraProgramFile,
        &tstarter::associationFile, &tstarter::mediaFile,        &tstarter::linkedGuide,    &tstarter::reservedText1,
        &tstarter::reservedText2};
    for (QString tstarter::*text : texts)
        to.*text = from.*text;
    to.expanded = from.expanded, to.wasTopItem = from.wasTopItem, to.wasSelected = from.wasSelected;
    to.mapNumber = from.mapNumber, to.mapStartView = from.mapStartView, to.mapLevel = from.mapLevel;
    to.showOnTop = from.showOnTop;
    to.hasComment = from.hasComment;
    to.onTopLeft = from.onTopLeft, to.onTopWidth = from.onTopWidth;
    to.onTopTop = from.onTopTop, to.onTopHeight = from.onTopHeight;
    to.gapColumnWidth = from.gapColumnWidth, to.commentColumnWidth = from.commentColumnWidth;
    to.commentTopHeight = from.commentTopHeight;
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

void copyGuideFields(const tstartplanning &from, tstartplanning &to)
{
    to.fileName = from.fileName, to.filePath = from.filePath, to.folder = from.folder;
    to.line1Text = from.line1Text, to.line2Text = from.line2Text, to.line3Text = from.line3Text;
    to.listSubtitle = from.listSubtitle, to.listTitle = from.listTitle;
    to.line1Left = from.line1Left, to.line1Top = from.line1Top, to.line2Left = from.line2Left;
    to.line2Top = from.line2Top, to.line3Left = from.line3Left, to.line3Top = from.line3Top;
    to.centerHeaderLines = from.centerHeaderLines;
    to.line1Font = from.line1Font, to.line2Font = from.line2Font, to.line3Font = from.line3Font;
    to.listSubtitleFont = from.listSubtitleFont, to.listTitleFont = from.listTitleFont;
    to.itemListFont = from.itemListFont, to.commentTitleFont = from.commentTitleFont;
    to.listColour = from.listColour, to.headerColour = from.headerColour, to.titleBackColour = from.titleBackColour;
    to.leftPictureBmp = from.leftPictureBmp, to.middlePictureBmp = from.middlePictureBmp;
    to.rightPictureBmp = from.rightPictureBmp, to.backgroundBmp = from.backgroundBmp;
    to.leftPictureJpeg = from.leftPictureJpeg, to.middlePictureJpeg = from.middlePictureJpeg;
    to.rightPictureJpeg = from.rightPictureJpeg, to.backgroundJpeg = from.backgroundJpeg;
    to.showClock = from.showClock;
    to.hourHandColour = from.hourHandColour, to.minuteHandColour = from.minuteHandColour;
    to.secondHandColour = from.secondHandColour;
    to.listPanelWidth = from.listPanelWidth, to.leftBandWidth = from.leftBandWidth;
    to.gapColumnWidth = from.gapColumnWidth, to.commentColumnWidth = from.commentColumnWidth;
    to.commentTopHeight = from.commentTopHeight, to.commentPanelHeight = from.commentPanelHeight;
    to.belowCommentHeight = from.belowCommentHeight, to.topBandHeight = from.topBandHeight;
    to.bottomBandHeight = from.bottomBandHeight, to.legacyWidth1 = from.legacyWidth1;
    to.logbookOn = from.logbookOn;
    to.updateAddress = from.updateAddress;
    to.validUntil = from.validUntil;
    to.storeRelative = from.storeRelative;
    to.rights = from.rights;
    to.iconIndex = from.iconIndex;
    to.legacyText = from.legacyText, to.legacyTextIsRtf = from.legacyTextIsRtf;
    to.extraProgramCaption = from.extraProgramCaption, to.extraProgramPath = from.extraProgramPath;
    to.studyAdviceFile = from.studyAdviceFile;
    to.legacyInt = from.legacyInt;
}

} // namespace

std::unique_ptr<tstartplanning> copyGuide(const tstartplanning &guide,
                                          const std::function<void(const tstarter &, tstarter &)> &eachItem)
{
    auto copy = std::make_unique<tstartplanning>();
    copyGuideFields(guide, *copy);
    copy->root = copyItem(*guide.root, eachItem);
    return copy;
}

} // namespace Lesloper
