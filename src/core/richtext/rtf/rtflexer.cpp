/*
 * Splits RTF bytes into tokens. The lexer keeps a reference to the data, not a copy, so the data
 * must outlive both the lexer and the views in its tokens. next skips line ends and NUL bytes,
 * returns braces, and hands a backslash to controlWord; any other byte starts a text run.
 * controlWord makes a hex byte, a control symbol or a control word with its parameter. readBinary
 * lets the reader take \bin data before it is tokenized. The end of the data gives an End token.
 */
#include "richtext/rtf/rtflexer.h"

#include "richtext/hexdigit.h"

namespace Lesloper {

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

RtfToken RtfLexer::next()
{
    RtfToken token;
    const char *bytes = m_data.constData();
    while (m_position < m_data.size() &&
           (bytes[m_position] == '\r' || bytes[m_position] == '\n' || bytes[m_position] == '\0'))
        ++m_position;
    if (m_position >= m_data.size())
        return token;
    const char c = bytes[m_position];
    if (c == '{' || c == '}') {
        ++m_position;
        token.kind = c == '{' ? RtfToken::Kind::GroupStart : RtfToken::Kind::GroupEnd;
        return token;
    }
    if (c == '\\')
        return controlWord();
    const qsizetype start = m_position;
    while (m_position < m_data.size()) {
        const char t = bytes[m_position];
        if (t == '\\' || t == '{' || t == '}' || t == '\r' || t == '\n' || t == '\0')
            break;
        ++m_position;
    }
    token.kind = RtfToken::Kind::Text;
    token.word = QByteArrayView(bytes + start, m_position - start);
    return token;
}

RtfToken RtfLexer::controlWord()
{
    RtfToken token;
    const char *bytes = m_data.constData();
    ++m_position; // the backslash
    // A backslash as the last byte gives End.
    if (m_position >= m_data.size())
        return token;
    const char c = bytes[m_position];
    if (!isLetter(c)) {
        ++m_position;
        // \' needs two hex digits; otherwise it is the control symbol ' and the bytes after it are
        // left for the next token.
        if (c == '\'' && m_position + 1 < m_data.size() && hexDigitValue(bytes[m_position]) >= 0 &&
            hexDigitValue(bytes[m_position + 1]) >= 0) {
            token.kind = RtfToken::Kind::HexByte;
            token.symbol = char(hexDigitValue(bytes[m_position]) * 16 + hexDigitValue(bytes[m_position + 1]));
            m_position += 2;
            return token;
        }
        token.kind = RtfToken::Kind::ControlSymbol;
        token.symbol = (c == '\r' || c == '\n') ? '\n' : c; // a backslash before a line end is \par
        return token;
    }
    token.kind = RtfToken::Kind::ControlWord;
    const qsizetype start = m_position;
    // Names are cut at 32 letters; any letters beyond that become the next text run.
    while (m_position < m_data.size() && isLetter(bytes[m_position]) && m_position - start < 32)
        ++m_position;
    token.word = QByteArrayView(bytes + start, m_position - start);
    readParameter(token);
    if (m_position < m_data.size() && bytes[m_position] == ' ')
        ++m_position; // the delimiting space belongs to the control word
    return token;
}

void RtfLexer::readParameter(RtfToken &token)
{
    const char *bytes = m_data.constData();
    // A '-' is consumed even with no digits after it; hasParameter then stays false.
    const bool negative = m_position < m_data.size() && bytes[m_position] == '-';
    if (negative)
        ++m_position;
    qint64 value = 0;
    while (m_position < m_data.size() && isDigit(bytes[m_position])) {
        token.hasParameter = true;
        // Digits past the cap are consumed but ignored, which keeps value inside qint64 until the
        // clamp below. For example, \fs99999999999999 gives INT32_MAX.
        if (value < 100000000000LL)
            value = value * 10 + (bytes[m_position] - '0');
        ++m_position;
    }
    value = negative ? -value : value;
    token.parameter = int(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

bool RtfLexer::readBinary(qint64 count, QByteArray &bytes)
{
    // On a bad count the lexer jumps to the end, so the next token is End.
    if (count < 0 || count > remaining()) {
        m_position = m_data.size();
        return false;
    }
    bytes = m_data.mid(m_position, qsizetype(count));
    m_position += qsizetype(count);
    return true;
}

} // namespace Lesloper
