#pragma once

// The large guide the file and recovery benchmarks share: 20,000 items five levels deep, each with a 2 KiB
// comment and ten file names, and four full-HD 24-bit bitmaps (about 74 MiB as a file).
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

inline void fillItem(tstarter &item, int number)
{
    item.caption = QStringLiteral("Opdracht %1").arg(number);
    item.kind = kindStatistics;
    item.hasComment = true;
    item.comment = QByteArray(2048, static_cast<char>('a' + number % 26));
    QString *const files[] = {&item.statDataFile, &item.statIniFile,      &item.graphDataFile,   &item.graphIniFile,
                              &item.extraProgram, &item.extraProgramFile, &item.associationFile, &item.mediaFile,
                              &item.linkedGuide,  &item.statOnTopFile};
    for (QString *file : files)
        *file = QStringLiteral("materiaal\\hoofdstuk%1\\bestand%2.dat").arg(number % 12).arg(number);
}

inline void addChildren(tstartplanning &guide, tstarter &parent, int level, int &made)
{
    for (int i = 0; i < fanOut && made < itemCount; ++i) {
        tstarter *child = parent.addChild(newItem(guide));
        fillItem(*child, ++made);
        if (level < depth)
            addChildren(guide, *child, level + 1, made);
    }
}

inline std::unique_ptr<tstartplanning> make()
{
    auto guide = defaultNewGuide();
    guide->root->children.clear();
    int made = 0;
    while (made < itemCount)
        addChildren(*guide, *guide->root, 1, made);
    guide->leftPictureBmp = fullHdBitmap('l');
    guide->middlePictureBmp = fullHdBitmap('m');
    guide->rightPictureBmp = fullHdBitmap('r');
    guide->backgroundBmp = fullHdBitmap('b');
    return guide;
}

} // namespace Lesloper::LargeGuide
