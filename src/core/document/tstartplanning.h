#pragma once

#include "document/fontrecord.h"
#include "document/rights.h"
#include "document/tstarter.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace Lesloper {

// Pictures are carried as the bytes the file holds (a whole BMP image, or JPEG data without its count) and
// decoded only when shown, so that saving writes exactly what was loaded.
using BitmapBytes = std::optional<QByteArray>;
using JpegBytes = std::optional<QByteArray>;

constexpr double defaultValidUntil = 50000.0; // 21 November 2036, 00:00

// The comment column and gap band a guide starts with; the student view starts with them too.
constexpr qint32 defaultCommentColumnWidth = 301;
constexpr qint32 defaultGapColumnWidth = 105;

// The item list's and the list titles' background a guide starts with.
constexpr Colour defaultListColour = 0xDFFEFF;

// Guides from before the update address was stored get this one; the "Update adres" prompt shows it as
// the example.
inline constexpr QLatin1String defaultUpdateAddress("https://www.lesloper.nl/update/");

// The whole guide: the item tree under an invisible root, the student view's header, titles, colours,
// pictures and panel sizes, the validity date, the update address and the restrictions. The guide owns
// its root; parentGuide and returnItem are references to the guide this one was entered from.
class tstartplanning
{
public:
    std::unique_ptr<tstarter> root;

    QString fileName;
    QString filePath;
    QString folder;
    tstartplanning *parentGuide = nullptr;
    tstarter *returnItem = nullptr;

    QString line1Text, line2Text, line3Text, listSubtitle, listTitle;
    qint32 line1Left = 201, line1Top = 11;
    qint32 line2Left = 201, line2Top = 51;
    qint32 line3Left = 201, line3Top = 74;
    bool centerHeaderLines = true;

    FontRecord line1Font, line2Font, line3Font;
    FontRecord listSubtitleFont, listTitleFont, itemListFont, commentTitleFont;

    Colour listColour = defaultListColour;
    Colour headerColour = 0xFFFF00;
    Colour titleBackColour = defaultListColour;

    BitmapBytes leftPictureBmp, middlePictureBmp, rightPictureBmp, backgroundBmp;
    JpegBytes leftPictureJpeg, middlePictureJpeg, rightPictureJpeg, backgroundJpeg;

    bool showClock = true;
    Colour hourHandColour = 255;
    Colour minuteHandColour = 0x800000;
    Colour secondHandColour = 0;

    qint32 listPanelWidth = 220;
    qint32 leftBandWidth = 91;
    qint32 gapColumnWidth = defaultGapColumnWidth;
    qint32 commentColumnWidth = defaultCommentColumnWidth;
    qint32 commentTopHeight = 49;
    qint32 commentPanelHeight = 79;
    qint32 belowCommentHeight = 51;
    qint32 topBandHeight = 40;
    qint32 bottomBandHeight = 48;
    qint32 legacyWidth1 = 79;

    bool logbookOn = false;
    QString updateAddress;
    double validUntil = defaultValidUntil;
    bool storeRelative = false;
    Rights rights = allRightsGranted();
    qint32 iconIndex = 0;

    tRVF legacyText;
    bool legacyTextIsRtf = false;
    QString extraProgramCaption;
    QString extraProgramPath;
    QString studyAdviceFile;
    qint32 legacyInt = 1;

    bool allows(Right right) const { return rights[right]; }
};

} // namespace Lesloper
