#include "document/guidefile.h"

namespace Lesloper {

namespace {

FontRecord sansSerif(int points, qint32 style = 0)
{
    return FontRecord::fromPoints(QStringLiteral("MS Sans Serif"), points, style);
}

void setDefaultTexts(tstartplanning &guide)
{
    guide.line1Text = QStringLiteral("Lesloper");
    guide.line2Text = QStringLiteral("tussentitel");
    guide.listSubtitle = QStringLiteral("Subtitel");
    guide.listTitle = QStringLiteral("KOP Hoofdtitel");
    guide.line3Text = QStringLiteral("Subtitel");
    guide.extraProgramCaption = QStringLiteral("Extra programma");
    guide.studyAdviceFile = QStringLiteral("Studieadviezen_wiskunde.htm");
    guide.extraProgramPath.clear();
}

void setDefaultFonts(tstartplanning &guide)
{
    guide.line1Font = sansSerif(23, FontRecord::Bold);
    guide.line2Font = sansSerif(8);
    guide.line3Font = sansSerif(12);
    guide.listSubtitleFont = sansSerif(10);
    guide.listTitleFont = sansSerif(12, FontRecord::Bold);
    guide.itemListFont = FontRecord::fromPoints(QStringLiteral("Arial"), 12);
    guide.commentTitleFont = sansSerif(12, FontRecord::Bold);
}

void setDefaultSizes(tstartplanning &guide)
{
    guide.listColour = 0xDFFEFF;
    guide.headerColour = 0xFFFF00;
    guide.titleBackColour = 0xDFFEFF;
    guide.listPanelWidth = 220;
    guide.legacyText = tRVF();
    guide.logbookOn = false;
    setStandardPositions(guide);
    guide.bottomBandHeight = 48;
    guide.line2Top = 51;
    guide.legacyTextIsRtf = false;
}

} // namespace

void setStandardPositions(tstartplanning &guide)
{
    guide.commentPanelHeight = 79;
    guide.belowCommentHeight = 51;
    guide.commentTopHeight = 49;
    guide.legacyWidth1 = 79;
    guide.leftBandWidth = 91;
    guide.commentColumnWidth = defaultCommentColumnWidth;
    guide.gapColumnWidth = defaultGapColumnWidth;
    guide.topBandHeight = 40;
    guide.line1Left = guide.line2Left = guide.line3Left = 201;
    guide.line1Top = 11;
    guide.line3Top = 74;
}

std::unique_ptr<tstartplanning> newGuide(qint32 initialColumnWidth, qint32 initialGapWidth, bool defaultStoreRelative)
{
    auto guide = std::make_unique<tstartplanning>();
    // The first two items take the layout the guide has at this moment, before the defaults below.
    guide->commentColumnWidth = initialColumnWidth;
    guide->gapColumnWidth = initialGapWidth;
    guide->commentTopHeight = 0;
    guide->storeRelative = defaultStoreRelative;
    guide->iconIndex = 0;
    guide->legacyInt = 1;
    guide->centerHeaderLines = true;
    guide->root = newItem(*guide, QStringLiteral("Eerste opdracht"));
    guide->root->addChild(newItem(*guide, QStringLiteral("Item 1")))->hasComment = false;
    setDefaultTexts(*guide);
    setDefaultFonts(*guide);
    setDefaultSizes(*guide);
    guide->showClock = true;
    guide->hourHandColour = 255;
    guide->minuteHandColour = 0x800000;
    guide->secondHandColour = 0;
    guide->validUntil = defaultValidUntil;
    guide->rights = allRightsGranted();
    return guide;
}

std::unique_ptr<tstartplanning> defaultNewGuide()
{
    return newGuide(defaultCommentColumnWidth, defaultGapColumnWidth, false);
}

} // namespace Lesloper
