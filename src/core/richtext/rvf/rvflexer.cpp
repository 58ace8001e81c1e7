/*
 * Reads the data lines of one RVF block out of a shared byte array, between a start and an end
 * offset kept inside the array, and turns hex dump text into bytes. Every read starts where the
 * previous one stopped and moves one shared position forward. A read that finds no line, or that
 * runs past the block's end, sets a failure flag, and no later read clears it.
 */
#include "richtext/rvf/rvflexer.h"

#include "richtext/bytecursor.h"
#include "richtext/hexdigit.h"

#include <QtEndian>

namespace Lesloper {

RvfLexer::RvfLexer(const QByteArray &data, qsizetype start, qsizetype end)
    : m_data(data), m_position(qBound<qsizetype>(0, start, data.size())),
      m_end(end < 0 ? data.size() : qBound<qsizetype>(m_position, end, data.size()))
{
}

QByteArray RvfLexer::readLine()
{
    // Reading past the block is a failure rather than an empty line.
    if (atEnd()) {
        m_failed = true;
        return {};
    }
    const char *bytes = m_data.constData();
    qsizetype stop = m_position;
    while (stop < m_end && bytes[stop] != '\r' && bytes[stop] != '\n' && bytes[stop] != '\0')
        ++stop;
    const QByteArray line = m_data.mid(m_position, stop - m_position);
    m_position = stop;
    if (m_position < m_end && bytes[m_position] == '\r')
        ++m_position;
    // A NUL is consumed only when it ended the line itself: after "ab\r" the CR is skipped and a
    // NUL right after it is left, so the next call returns an empty line.
    if (m_position < m_end && (bytes[m_position] == '\n' || (bytes[m_position] == '\0' && stop == m_position)))
        ++m_position;
    return line;
}

QByteArray RvfLexer::readBinaryBlock()
{
    ByteCursor cursor(m_data, m_position, m_end);
    const qint64 size = cursor.readI32();
    QByteArray block = cursor.readBytes(size);
    if (cursor.failed()) {
        m_failed = true;
        m_position = m_end;
        return {};
    }
    m_position = cursor.position();
    return block;
}

QString RvfLexer::readUtf16Line()
{
    // The line's end is found first and its units are then converted at once.
    const char *bytes = m_data.constData();
    qsizetype end = m_position;
    char16_t unit = 0;
    bool ended = false;
    // Two bytes form one little-endian unit: 41 00 29 20 gives "A" and moves the position four
    // bytes on. An odd last byte is never read.
    for (; end + 1 < m_end; end += 2) {
        unit = char16_t(quint8(bytes[end]) | (quint8(bytes[end + 1]) << 8));
        if (unit == 0x2029 || unit == 0) {
            ended = true;
            break;
        }
    }
    QString text((end - m_position) / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(bytes + m_position, text.size(), text.data());
    // Without a terminator the units up to the block's end are still returned, and failure is set.
    if (!ended) {
        m_failed = true;
        m_position = m_end;
        return text;
    }
    m_position = end + 2;
    // A NUL ends the line too; the terminator that usually follows it belongs to this line.
    if (unit == 0 && m_position + 1 < m_end && bytes[m_position] == 0x29 && bytes[m_position + 1] == 0x20)
        m_position += 2;
    return text;
}

bool decodeHex(const QByteArray &hex, QByteArray &bytes)
{
    bytes.clear();
    // Each digit pair becomes one byte: "4a0F" gives 0x4A and 0x0F.
    if (hex.size() % 2 != 0)
        return false;
    bytes.reserve(hex.size() / 2);
    for (qsizetype index = 0; index < hex.size(); index += 2) {
        const int high = hexDigitValue(hex[index]);
        const int low = hexDigitValue(hex[index + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.append(char(high * 16 + low));
    }
    return true;
}

} // namespace Lesloper
