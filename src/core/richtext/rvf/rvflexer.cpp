#include "richtext/rvf/rvflexer.h"

#include "richtext/bytecursor.h"
#include "richtext/hexdigit.h"

namespace Lesloper {

RvfLexer::RvfLexer(const QByteArray &data, qsizetype start, qsizetype end)
    : m_data(data), m_position(qBound<qsizetype>(0, start, data.size())),
      m_end(end < 0 ? data.size() : qBound<qsizetype>(m_position, end, data.size()))
{
}

QByteArray RvfLexer::readLine()
{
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
    QString text;
    const char *bytes = m_data.constData();
    while (m_position + 1 < m_end) {
        const char16_t unit = char16_t(quint8(bytes[m_position]) | (quint8(bytes[m_position + 1]) << 8));
        m_position += 2;
        if (unit == 0x2029)
            return text;
        if (unit == 0) {
            // A NUL ends the line too; the terminator that usually follows it belongs to this line.
            if (m_position + 1 < m_end && bytes[m_position] == 0x29 && bytes[m_position + 1] == 0x20)
                m_position += 2;
            return text;
        }
        text.append(QChar(unit));
    }
    m_failed = true;
    m_position = m_end;
    return text;
}

bool decodeHex(const QByteArray &hex, QByteArray &bytes)
{
    bytes.clear();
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
