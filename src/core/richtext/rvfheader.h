#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lesloper {

// RVF record types (negative header types; a type >= 0 is a text item in that text style).
namespace RvfRecord {
enum : int {
    Break = -1,
    Checkpoint = -2,
    Picture = -3,
    Hotspot = -4,
    Control = -5,
    Bullet = -6,
    Background = -7,
    Version = -8,
    DocProperty = -9,
    HotPicture = -10,
    ListMarker = -11,
    Tab = -12,
    Table = -60
};
}

namespace RvfOption {
enum : int { SameAsPrevious = 1, PageBreakBefore = 2, LineBreak = 4, Unicode = 8 };
}

namespace RvfReadType {
enum : int { Text = 0, NoBody = 1, Binary = 2, UnicodeHex = 3 };
}

struct RvfVersion
{
    int major = 1;
    int minor = 0;
    int patch = 0;

    bool hasOptions() const { return major > 1 || minor >= 2; }
    bool utf8Strings() const { return patch >= 1 && (major > 1 || minor >= 3); }
};

struct RvfHeader
{
    int type = 0;
    qint64 lineCount = 0;
    int paraNo = -1;
    int options = 0;
    int readType = 0;
    QString tag;            // empty for none; an integer tag keeps its decimal text
    QList<QByteArray> tail; // raw tokens after the tag; a quoted token keeps its quotes
};

// Splits a header line into tokens at spaces; a double-quoted token is one token, spaces included.
QList<QByteArray> headerTokens(const QByteArray &line);
// False when a required field is missing or not a number.
bool parseHeader(const QByteArray &line, const RvfVersion &version, RvfHeader &header);

// Special strings: 0x01 stands for CR and 0x02 for LF; UTF-8 from RVF 1.3.1 on, Windows-1252 before.
QString decodeSpecialString(const QByteArray &bytes, const RvfVersion &version);
QByteArray encodeSpecialString(const QString &text, bool utf8);
// A quoted token ("...", quotes doubled inside) without its quotes.
QByteArray unquote(const QByteArray &token);
QByteArray quote(const QByteArray &text);
// A binary block: int32 little-endian length, then the bytes.
void appendRvfBinary(QByteArray &out, const QByteArray &bytes);

} // namespace Lesloper
