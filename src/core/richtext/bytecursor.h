#pragma once

#include <QByteArray>

namespace Lesloper {

// Clamps a number read from outside data; qBound cannot mix the literal bounds with a 64-bit value.
constexpr qint64 boundedInt(qint64 low, qint64 value, qint64 high)
{
    return value < low ? low : value > high ? high : value;
}

// Bounded reading over a byte block. The first short read or impossible count sets a sticky failure; later
// reads return zeros and empty arrays, so a reader checks failed() once per record, never reads outside the
// block and never allocates more than the block holds.
class ByteCursor
{
public:
    explicit ByteCursor(const QByteArray &data, qsizetype start = 0, qsizetype end = -1);

    bool atEnd() const { return m_position >= m_end; }
    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }
    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_end - m_position; }

    quint8 peekU8() const;
    quint8 readU8();
    qint32 readI8();
    qint32 readI16();
    qint32 readI32();
    qint64 readI64();
    QByteArray readBytes(qint64 count);
    void skip(qint64 count);

private:
    bool ensure(qint64 count);

    const QByteArray &m_data;
    qsizetype m_position;
    qsizetype m_end;
    bool m_failed = false;
};

} // namespace Lesloper
