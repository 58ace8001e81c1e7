#pragma once

// The large guides the benchmarks share: 20,000 items five levels deep, each with ten file names. The file and
// recovery benchmarks give each item a 2 KiB comment and the guide four full-HD 24-bit bitmaps (about 74 MiB
// as a file); the start-up benchmark gives each item an 8 KiB RTF comment and the guide no pictures (about
// 167 MiB).
#include "document/guidefile.h"

#include <QtEndian>

namespace Lesloper::LargeGuide {

constexpr int itemCount = 20000;
constexpr int depth = 5;
constexpr int fanOut = 8;

inline QByteArray fullHdBitmap(char seed)
{
    const qint32 width = 1920, height = 1080, pixelBytes = width * 3 * height;
    QByteArray bmp(54 + pixelBytes, seed);
    char *h = bmp.data();
    const auto put32 = [h](int at, qint32 value) { qToLittleEndian(value, h + at); };
    h[0] = 'B', h[1] = 'M';
    put32(2, 54 + pixelBytes), put32(6, 0), put32(10, 54), put32(14, 40), put32(18, width), put32(22, height);
    qToLittleEndian<quint16>(1, h + 26);
    qToLittleEndian<quint16>(24, h + 28);
    put32(30, 0), put32(34, pixelBytes), put32(38, 2835), put32(42, 2835), put32(46, 0), put32(50, 0);
    return bmp;
}

enum class Comments { Plain2KiB, Rtf8KiB };

// An RTF comment as a word processor writes one: font and colour tables, then paragraphs of formatted prose
// with an accented word and a link, filled up to 8 KiB.
inline QByteArray rtfComment(int number)
{
    constexpr int size = 8192;
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman "
                     "Times New Roman;}}{\\colortbl ;\\red0\\green0\\blue255;\\red192\\green0\\blue0;}\r\n"
                     "\\pard\\sa120\\f0\\fs28\\b Opdracht " +
                     QByteArray::number(number) + "\\b0\\par\r\n";
    const QByteArray paragraph = "\\pard\\sa60\\f1\\fs22 Lees eerst de inleiding en bekijk dan de grafiek. Het "
                                 "{\\b caf\\'e9} rekent met {\\i procenten}, en de {\\cf2 rode lijn} laat de groei "
                                 "zien. Zie {\\field{\\*\\fldinst HYPERLINK \"https://www.example.com/les\"}{\\fldrslt "
                                 "\\ul\\cf1 de uitleg\\ulnone\\cf0}}.\\par\r\n";
    while (rtf.size() + paragraph.size() + 1 <= size)
        rtf += paragraph;
    rtf += QByteArray(size - 1 - rtf.size(), ' ');
    return rtf + '}';
}

inline void fillItem(tstarter &item, int number, Comments comments)
{
    item.caption = QStringLiteral("Opdracht %1").arg(number);
    item.kind = kindStatistics;
    item.hasComment = true;
    item.commentIsRtf = comments == Comments::Rtf8KiB;
    item.comment = item.commentIsRtf ? rtfComment(number) : QByteArray(2048, static_cast<char>('a' + number % 26));
    QString *const files[] = {&item.statDataFile, &item.statIniFile,      &item.graphDataFile,   &item.graphIniFile,
                              &item.extraProgram, &item.extraProgramFile, &item.associationFile, &item.mediaFile,
                              &item.linkedGuide,  &item.statOnTopFile};
    for (QString *file : files)
        *file = QStringLiteral("materiaal\\hoofdstuk%1\\bestand%2.dat").arg(number % 12).arg(number);
}

inline void addChildren(tstartplanning &guide, tstarter &parent, int level, int &made, Comments comments)
{
    for (int i = 0; i < fanOut && made < itemCount; ++i) {
        tstarter *child = parent.addChild(newItem(guide));
        fillItem(*child, ++made, comments);
        if (level < depth)
            addChildren(guide, *child, level + 1, made, comments);
    }
}

inline std::unique_ptr<tstartplanning> make(Comments comments = Comments::Plain2KiB)
{
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    int made = 0;
    while (made < itemCount)
        addChildren(*guide, *guide->root, 1, made, comments);
    if (comments == Comments::Rtf8KiB)
        return guide;
    guide->leftPictureBmp = fullHdBitmap('l');
    guide->middlePictureBmp = fullHdBitmap('m');
    guide->rightPictureBmp = fullHdBitmap('r');
    guide->backgroundBmp = fullHdBitmap('b');
    return guide;
}

} // namespace Lesloper::LargeGuide
