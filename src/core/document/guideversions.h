#pragma once

#include <QtGlobal>

namespace Lesloper {

// The first guide-file version that stores a field (or changes how it is read). The reader gates every
// field on one of these; the writer always writes the current version.
namespace GuideVersion {
constexpr qint32 first = 1;
constexpr qint32 associationFile = 2;
constexpr qint32 headerFontsAndColours = 3;
constexpr qint32 legacyText = 4;
constexpr qint32 jpegPictures = 5;
constexpr qint32 listFonts = 6;
constexpr qint32 panelSizes = 7;
constexpr qint32 countedJpegs = 7;
constexpr qint32 linkedGuide = 8;
constexpr qint32 studyAdviceFile = 9;
constexpr qint32 hasCommentFlag = 10;
constexpr qint32 headerPositions = 11; // also the first whose belowCommentHeight is kept as stored
constexpr qint32 withoutDiscardedStrings = 12;
constexpr qint32 mediaKind = 13; // kinds above 4 moved up by one
constexpr qint32 mediaKindSettled = 14;
constexpr qint32 mindMapFile = 15;
constexpr qint32 centerHeaderLines = 16;
constexpr qint32 legacyInt = 17;
constexpr qint32 onTopFiles = 18;
constexpr qint32 commentFormatFlag = 19;
constexpr qint32 legacyTextFormatFlag = 20;
constexpr qint32 mindMapOnTopFile = 21;
constexpr qint32 lessons = 22; // lessons files and the map values
constexpr qint32 clock = 23;
constexpr qint32 middlePicture = 24;
constexpr qint32 rightPicture = 25;
constexpr qint32 updateAddress = 26;
constexpr qint32 commentTitleFont = 27;
constexpr qint32 iconIndex = 28;
constexpr qint32 onTopPosition = 29; // also the first with the map kind 9 and the end kind 100
constexpr qint32 mapFiles = 30;
constexpr qint32 reservedTexts = 31;
constexpr qint32 showOnTop = 32;
constexpr qint32 validUntil = 33;
constexpr qint32 storeRelative = 34;
constexpr qint32 rights = 35;
constexpr qint32 lessonFiles = 36;
constexpr qint32 storedCommentColumn = 37;
constexpr qint32 itemLayout = 38;
constexpr qint32 current = 38;
// No file can be of a higher version: the layout changed 38 times in its whole life, while any file that
// starts with four printable characters (a text file renamed to a guide) reads as 538976288 or more.
constexpr qint32 highestPossible = 1000;
} // namespace GuideVersion

} // namespace Lesloper
