#pragma once

#include "richtext/rvf/rvfconstants.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Lesloper {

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

// The version record, "-8 1 3" or with a third number.
QByteArray versionLine(const RvfVersion &version);
// True when the tokens are a version record; version then holds its numbers.
bool readVersion(const QList<QByteArray> &tokens, RvfVersion &version);
// Numbers separated by single spaces, as a header line holds them.
QByteArray headerNumbers(std::initializer_list<qint64> values);
// Splits a header line into tokens at spaces; a double-quoted token is one token, spaces included.
QList<QByteArray> headerTokens(const QByteArray &line);
// Reads a header line split by headerTokens; false when a required field is missing or not a number.
bool parseHeader(const QList<QByteArray> &tokens, const RvfVersion &version, RvfHeader &header);

// Special strings: 0x01 stands for CR and 0x02 for LF; UTF-8 from RVF 1.3.1 on, Windows-1252 before.
QString decodeSpecialString(const QByteArray &bytes, const RvfVersion &version);
QByteArray encodeSpecialString(const QString &text, bool utf8);
// A quoted token ("...", quotes doubled inside) without its quotes.
QByteArray unquote(const QByteArray &token);
QByteArray quote(const QByteArray &text);
// A binary block: int32 little-endian length, then the bytes.
void appendRvfBinary(QByteArray &out, const QByteArray &bytes);

} // namespace Lesloper
