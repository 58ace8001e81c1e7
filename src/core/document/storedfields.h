/*
 * Lists, as pointers to members, each stored field of tstarter and tstartplanning, grouped by
 * type: texts, 32-bit numbers, flags, fonts and optional pictures. A routine can loop over one
 * array and reach each field through object.*member, so it handles every field of that type
 * without naming any. The arrays are inline constexpr, so every file that includes this header
 * sees the same objects. Their order is the order such a loop meets the fields in.
 */
#pragma once

#include "document/tstartplanning.h"

#include <optional>

namespace Lesloper {

// The fields of an item and of a guide that a guide file stores, grouped by type, apart from the item tree
// itself: what copying and comparing guides go through, so that a field added to the file is added here
// once. The file's own order is the writer's business.
inline constexpr QString tstarter::*storedItemTexts[] = {
    &tstarter::caption,          &tstarter::statDataFile,    &tstarter::statIniFile,      &tstarter::graphDataFile,
    &tstarter::graphIniFile,     &tstarter::extraProgram,    &tstarter::statOnTopFile,    &tstarter::graphOnTopFile,
    &tstarter::mindMapOnTopFile, &tstarter::mapOnTopFile,    &tstarter::lessonsOnTopFile, &tstarter::statLessonFile,
    &tstarter::graphLessonFile,  &tstarter::mindMapFile,     &tstarter::mapFile,          &tstarter::lessonsFile,
    &tstarter::extraProgramFile, &tstarter::associationFile, &tstarter::mediaFile,        &tstarter::linkedGuide,
    &tstarter::reservedText1,    &tstarter::reservedText2};

// The item's qint32 fields, kind and the legacy slots included. A stored number left out here is
// skipped by every loop over this array, whatever the file holds.
inline constexpr qint32 tstarter::*storedItemNumbers[] = {
    &tstarter::kind,           &tstarter::graphSection,       &tstarter::statSection,     &tstarter::legacyInt1,
    &tstarter::legacyInt2,     &tstarter::legacyInt3,         &tstarter::legacyInt4,      &tstarter::legacyInt5,
    &tstarter::legacyInt6,     &tstarter::mapNumber,          &tstarter::mapStartView,    &tstarter::mapLevel,
    &tstarter::onTopLeft,      &tstarter::onTopWidth,         &tstarter::onTopTop,        &tstarter::onTopHeight,
    &tstarter::gapColumnWidth, &tstarter::commentColumnWidth, &tstarter::commentTopHeight};

// The item's bool fields; a new flag in the file needs one more entry here.
inline constexpr bool tstarter::*storedItemFlags[] = {&tstarter::commentIsRtf, &tstarter::showOnTop,
                                                      &tstarter::hasComment};

// A pointer to a tstartplanning member has a different type from one to a tstarter member. So the
// guide's own fields get arrays of their own.
inline constexpr QString tstartplanning::*storedGuideTexts[] = {
    &tstartplanning::line1Text,        &tstartplanning::line2Text,       &tstartplanning::line3Text,
    &tstartplanning::listSubtitle,     &tstartplanning::listTitle,       &tstartplanning::extraProgramCaption,
    &tstartplanning::extraProgramPath, &tstartplanning::studyAdviceFile, &tstartplanning::updateAddress};

// Colours are numbers too.
inline constexpr qint32 tstartplanning::*storedGuideNumbers[] = {
    &tstartplanning::line1Left,          &tstartplanning::line1Top,         &tstartplanning::line2Left,
    &tstartplanning::line2Top,           &tstartplanning::line3Left,        &tstartplanning::line3Top,
    &tstartplanning::listColour,         &tstartplanning::headerColour,     &tstartplanning::titleBackColour,
    &tstartplanning::hourHandColour,     &tstartplanning::minuteHandColour, &tstartplanning::secondHandColour,
    &tstartplanning::listPanelWidth,     &tstartplanning::leftBandWidth,    &tstartplanning::gapColumnWidth,
    &tstartplanning::commentColumnWidth, &tstartplanning::commentTopHeight, &tstartplanning::commentPanelHeight,
    &tstartplanning::belowCommentHeight, &tstartplanning::topBandHeight,    &tstartplanning::bottomBandHeight,
    &tstartplanning::legacyWidth1,       &tstartplanning::legacyInt};

// The guide's bool fields, legacy ones included, so they are carried along like the rest.
inline constexpr bool tstartplanning::*storedGuideFlags[] = {
    &tstartplanning::centerHeaderLines, &tstartplanning::showClock, &tstartplanning::logbookOn,
    &tstartplanning::storeRelative, &tstartplanning::legacyTextIsRtf};

// Each entry is a whole FontRecord, so a font's name, style, height, pitch and colour travel
// together through one pointer.
inline constexpr FontRecord tstartplanning::*storedGuideFonts[] = {
    &tstartplanning::line1Font,        &tstartplanning::line2Font,     &tstartplanning::line3Font,
    &tstartplanning::listSubtitleFont, &tstartplanning::listTitleFont, &tstartplanning::itemListFont,
    &tstartplanning::commentTitleFont};

// An empty optional means no picture at that place, which differs from an empty byte array. The
// BMP and JPEG forms of each place are separate members.
inline constexpr std::optional<QByteArray> tstartplanning::*storedGuidePictures[] = {
    &tstartplanning::leftPictureBmp,   &tstartplanning::middlePictureBmp, &tstartplanning::rightPictureBmp,
    &tstartplanning::backgroundBmp,    &tstartplanning::leftPictureJpeg,  &tstartplanning::middlePictureJpeg,
    &tstartplanning::rightPictureJpeg, &tstartplanning::backgroundJpeg};

} // namespace Lesloper
