/*
 * Reads little-endian integers and byte runs from a borrowed array between two bounds. Each read
 * calls ensure for its full width first, so a multi-byte read takes all its bytes or none.
 */
#include "richtext/bytecursor.h"

namespace Lesloper {

// Both bounds are clamped into the array and end never falls before start; a negative end means
// the array's end. The array is held by reference and must outlive the cursor.
ByteCursor::ByteCursor(const QByteArray &data, qsizetype start, qsizetype end)
    : m_data(data), m_position(qBound<qsizetype>(0, start, data.size())),
      m_end(end < 0 ? data.size() : qBound<qsizetype>(m_position, end, data.size()))
{
}

bool ByteCursor::ensure(qint64 count)
{
    if (m_failed || count < 0 || count > remaining()) {
        m_failed = true;
        return false;
    }
    return true;
}

quint8 ByteCursor::peekU8() const
{
    return (m_failed || atEnd()) ? 0 : quint8(m_data.at(m_position));
}

quint8 ByteCursor::readU8()
{
    if (!ensure(1))
        return 0;
    return quint8(m_data.at(m_position++));
}

qint32 ByteCursor::readI8()
{
    return qint8(readU8());
}

qint32 ByteCursor::readI16()
{
    if (!ensure(2))
        return 0;
    // The low byte comes first and the sign comes from the 16-bit cast, so FF FF reads as -1.
    const quint16 low = readU8();
    return qint16(quint16(low | (readU8() << 8)));
}

qint32 ByteCursor::readI32()
{
    if (!ensure(4))
        return 0;
    quint32 value = 0;
    for (int shift = 0; shift < 32; shift += 8)
        value |= quint32(readU8()) << shift;
    return qint32(value);
}

qint64 ByteCursor::readI64()
{
    if (!ensure(8))
        return 0;
    const quint64 low = quint32(readI32());
    return qint64(low | (quint64(quint32(readI32())) << 32));
}

QByteArray ByteCursor::readBytes(qint64 count)
{
    if (!ensure(count))
        return {};
    const QByteArray bytes = m_data.mid(m_position, qsizetype(count));
    m_position += qsizetype(count);
    return bytes;
}

void ByteCursor::skip(qint64 count)
{
    if (ensure(count))
        m_position += qsizetype(count);
}

} // namespace Lesloper
