#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace Lesloper {

struct RtfToken
{
    enum class Kind { End, GroupStart, GroupEnd, ControlWord, ControlSymbol, Text, HexByte };

    Kind kind = Kind::End;
    QByteArrayView word; // control word name; the bytes of a text run, inside the lexer's data
    bool hasParameter = false;
    int parameter = 0;
    char symbol = 0; // control symbol character; the byte of \'hh
};

// Splits RTF into tokens. Text runs stop at any of \ { } and at line ends, which RTF ignores.
class RtfLexer
{
public:
    explicit RtfLexer(const QByteArray &data) : m_data(data) {}

    RtfToken next();
    // The raw bytes after \binN; false when fewer remain.
    bool readBinary(qint64 count, QByteArray &bytes);
    qsizetype remaining() const { return m_data.size() - m_position; }

private:
    RtfToken controlWord();
    void readParameter(RtfToken &token);

    const QByteArray &m_data;
    qsizetype m_position = 0;
};

} // namespace Lesloper
