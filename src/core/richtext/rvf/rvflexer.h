#pragma once

#include <QByteArray>
#include <QString>

namespace Lesloper {

// The three kinds of RVF data line over one block: 8-bit text lines, binary blocks (int32 length and bytes)
// and UTF-16 lines ended by U+2029. Every read stays inside the block; a short read sets failed().
class RvfLexer
{
public:
    RvfLexer(const QByteArray &data, qsizetype start = 0, qsizetype end = -1);

    bool atEnd() const { return m_position >= m_end; }
    bool failed() const { return m_failed; }
    qsizetype position() const { return m_position; }
    qsizetype remaining() const { return m_end - m_position; }
    const QByteArray &data() const { return m_data; }

    QByteArray readLine();
    QByteArray readBinaryBlock();
    QString readUtf16Line();

private:
    const QByteArray &m_data;
    qsizetype m_position;
    qsizetype m_end;
    bool m_failed = false;
};

// Hex dump lines (either letter case) to bytes; an odd digit or a non-hex character fails.
bool decodeHex(const QByteArray &hex, QByteArray &bytes);

} // namespace Lesloper
