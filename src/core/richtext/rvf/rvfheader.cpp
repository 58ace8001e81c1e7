/*
 * Splits RVF record header lines into tokens and parses them, and builds version lines, number
 * lines, binary blocks and escaped strings for the writer. Tokens are separated by spaces, and a
 * quoted token keeps its spaces and writes an inner quote twice. parseHeader reads four or five
 * numbers, depending on whether the version has options, and then an optional tag and the
 * remaining tokens. Strings in headers have CR and LF replaced by bytes 01 and 02 so that they
 * stay on one line.
 */
#include "richtext/rvf/rvfheader.h"

#include "richtext/bytecursor.h"

#include "document/windows1252.h"

namespace Lesloper {

// For example, the line -9 1 0 0 "a ""b"" c" x gives six tokens, the fifth being the whole quoted
// text with its quotes. A quote that is never closed runs to the end of the line.
QList<QByteArray> headerTokens(const QByteArray &line)
{
    QList<QByteArray> tokens;
    qsizetype index = 0;
    while (index < line.size()) {
        if (line[index] == ' ') {
            ++index;
            continue;
        }
        qsizetype end = index;
        if (line[index] == '"') {
            ++end;
            while (end < line.size()) {
                if (line[end] == '"' && (end + 1 >= line.size() || line[end + 1] != '"'))
                    break;
                // A doubled quote is stepped over as a pair so that it does not end the token.
                end += line[end] == '"' ? 2 : 1;
            }
            end = qMin(end + 1, line.size());
        } else {
            while (end < line.size() && line[end] != ' ')
                ++end;
        }
        tokens.append(line.mid(index, end - index));
        index = end;
    }
    return tokens;
}

QByteArray unquote(const QByteArray &token)
{
    // Drops the opening quote, and the closing one if present, then turns each doubled quote into
    // a single one.
    QByteArray inner = token.mid(1);
    if (inner.endsWith('"'))
        inner.chop(1);
    return inner.replace("\"\"", "\"");
}

QByteArray quote(const QByteArray &text)
{
    return '"' + QByteArray(text).replace("\"", "\"\"") + '"';
}

namespace {

// Returns false when the token is not an integer; value is overwritten in either case.
bool toInt(const QByteArray &token, qint64 &value)
{
    bool ok = false;
    value = token.toLongLong(&ok);
    return ok;
}

// Narrows a parsed number to int through boundedInt with the 32-bit limits.
int clampedInt(qint64 value)
{
    return int(boundedInt(qint64(INT32_MIN), value, qint64(INT32_MAX)));
}

} // namespace

bool parseHeader(const QList<QByteArray> &tokens, const RvfVersion &version, RvfHeader &header)
{
    // With options, the numbers are type, line count, paragraph number, options and read type;
    // without them, the options number is absent.
    const int fieldCount = version.hasOptions() ? 6 : 5;
    qint64 numbers[5] = {};
    const int numberCount = fieldCount - 1;
    if (tokens.size() < numberCount)
        return false;
    // An obsolete writer put a quoted style name where the type or paragraph number stands; style 0 stands in.
    for (int field = 0; field < numberCount; ++field) {
        // A quoted token is accepted in place of a number and leaves that number at 0.
        if (!toInt(tokens[field], numbers[field]) && !tokens[field].startsWith('"'))
            return false;
    }
    header.type = clampedInt(numbers[0]);
    header.lineCount = numbers[1];
    header.paraNo = clampedInt(numbers[2]);
    // Only the four RvfOption bits are kept.
    header.options = version.hasOptions() ? clampedInt(numbers[3]) & 0x0F : 0;
    // The read type is always the last number; for example, "5 2 0 0" without options gives type
    // 5, two lines, paragraph 0 and read type 0.
    header.readType = clampedInt(numbers[numberCount - 1]);
    header.tag.clear();
    header.tail.clear();
    if (tokens.size() > numberCount) {
        const QByteArray &tag = tokens[numberCount];
        // The tag may be quoted or bare, and a bare "0" means no tag.
        if (tag.startsWith('"'))
            header.tag = decodeSpecialString(unquote(tag), version);
        else if (tag != "0")
            header.tag = decodeSpecialString(tag, version);
        header.tail = tokens.mid(numberCount + 1);
    }
    // A negative line count makes the header invalid.
    return header.lineCount >= 0;
}

QByteArray versionLine(const RvfVersion &version)
{
    // For example, version 1.3 with patch 0 gives "-8 1 3\r\n"; a patch number is added only when
    // it is non-zero.
    QByteArray line = headerNumbers({RvfRecord::Version, version.major, version.minor});
    if (version.patch != 0)
        line += ' ' + QByteArray::number(version.patch);
    return line + "\r\n";
}

bool readVersion(const QList<QByteArray> &tokens, RvfVersion &version)
{
    // The first token must be exactly the Version record type; missing later tokens read as 0.
    if (tokens.value(0) != QByteArray::number(RvfRecord::Version))
        return false;
    version.major = tokens.value(1).toInt();
    version.minor = tokens.value(2).toInt();
    version.patch = tokens.value(3).toInt();
    return true;
}

QByteArray headerNumbers(std::initializer_list<qint64> values)
{
    QByteArray line;
    for (qint64 value : values) {
        if (!line.isEmpty())
            line.append(' ');
        line.append(QByteArray::number(value));
    }
    return line;
}

void appendRvfBinary(QByteArray &out, const QByteArray &bytes)
{
    // A 32-bit length, low byte first, followed by the bytes themselves.
    const qint32 size = qint32(bytes.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((size >> shift) & 0xFF));
    out.append(bytes);
}

QString decodeSpecialString(const QByteArray &bytes, const RvfVersion &version)
{
    QByteArray raw = bytes;
    // Turns the bytes 01 and 02 back into CR and LF before decoding as UTF-8 or Windows-1252, as
    // the version requires.
    raw.replace('\x01', '\r').replace('\x02', '\n');
    return version.utf8Strings() ? QString::fromUtf8(raw) : decodeWindows1252(raw);
}

QByteArray encodeSpecialString(const QString &text, bool utf8)
{
    QByteArray raw = utf8 ? text.toUtf8() : encodeWindows1252(text);
    // Line breaks become the bytes 01 and 02 so that the string stays on its header line.
    raw.replace('\r', '\x01').replace('\n', '\x02');
    raw.removeIf([](char byte) { return byte == '\0'; }); // it would end the line it stands in
    return raw;
}

} // namespace Lesloper
