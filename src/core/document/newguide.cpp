/*
 * Builds a new guide in memory. newGuide starts from tstartplanning's own defaults and applies the
 * caller's comment column and gap widths. It then creates a root item with one child and fills in
 * the default header and list texts and the fonts. setStandardPositions runs last and overwrites
 * the layout fields, including the widths set at the start. defaultNewGuide passes the default
 * widths and leaves names stored as they are given.
 */
#include "document/guidefile.h"

namespace Lesloper {

namespace {

// A point-sized font in the header's sans-serif face; style stays 0 unless the caller passes a
// flag such as FontRecord::Bold.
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
    // Emptied so that a new guide points at no extra program, even though it has a caption for
    // one.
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

} // namespace

// Copies only the size and position fields from a default-constructed guide, so texts, fonts,
// colours and items keep their values and only the layout is reset.
void setStandardPositions(tstartplanning &guide)
{
    // A guide's standard layout is the one a guide is made with.
    const tstartplanning standard;
    guide.commentPanelHeight = standard.commentPanelHeight;
    guide.belowCommentHeight = standard.belowCommentHeight;
    guide.commentTopHeight = standard.commentTopHeight;
    guide.legacyWidth1 = standard.legacyWidth1;
    guide.leftBandWidth = standard.leftBandWidth;
    guide.commentColumnWidth = standard.commentColumnWidth;
    guide.gapColumnWidth = standard.gapColumnWidth;
    guide.topBandHeight = standard.topBandHeight;
    guide.line1Left = standard.line1Left;
    guide.line2Left = standard.line2Left;
    guide.line3Left = standard.line3Left;
    guide.line1Top = standard.line1Top;
    guide.line3Top = standard.line3Top;
}

std::unique_ptr<tstartplanning> newGuide(qint32 initialColumnWidth, qint32 initialGapWidth, bool defaultStoreRelative)
{
    // Colours, clock, validity, rights and the other sizes are the class's own defaults.
    auto guide = std::make_unique<tstartplanning>();
    // The first two items take the layout the guide has at this moment, before its standard layout.
    guide->commentColumnWidth = initialColumnWidth;
    guide->gapColumnWidth = initialGapWidth;
    guide->commentTopHeight = 0;
    guide->storeRelative = defaultStoreRelative;
    guide->root = newItem(*guide, QStringLiteral("Eerste opdracht"));
    // hasComment is cleared through the pointer addChild returns, so only the child loses its
    // comment; the root keeps what newItem gave it.
    guide->root->addChild(newItem(*guide, QStringLiteral("Item 1")))->hasComment = false;
    setDefaultTexts(*guide);
    setDefaultFonts(*guide);
    // Must follow the two newItem calls: it replaces the caller's widths and the zero comment-top
    // height that those items were made with.
    setStandardPositions(*guide);
    return guide;
}

std::unique_ptr<tstartplanning> defaultNewGuide()
{
    return newGuide(defaultCommentColumnWidth, defaultGapColumnWidth, false);
}

} // namespace Lesloper
