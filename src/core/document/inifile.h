#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace Lesloper {

// A Windows INI text held line by line, so that changing one value writes every other section, key,
// comment and line ending back exactly as read. Section and key names compare without regard to case;
// the first of two equal sections or keys counts, as on Windows.
class IniFile
{
public:
    // UTF-8 when the bytes are valid UTF-8 (files edited on this host), otherwise Windows-1252.
    static IniFile fromBytes(const QByteArray &bytes);
    QByteArray toBytes() const;

    // The value with surrounding blanks and one pair of surrounding quotes removed.
    std::optional<QString> value(const QString &section, const QString &key) const;
    // Replaces the value of an existing key in place, or adds the key at the end of its section, or adds
    // the section at the end of the file.
    void setValue(const QString &section, const QString &key, const QString &value);

private:
    struct Range
    {
        qsizetype first; // the line after the header
        qsizetype end;
    };

    std::optional<Range> findSection(const QString &section) const;
    qsizetype findKey(Range range, const QString &key) const;
    void insertLine(qsizetype index, const QString &text);
    void endWithLineBreak();

    // The file is written back as it came: same encoding, byte-order marks and line ends.
    enum class Encoding { Utf8, Windows1252, Utf16LittleEndian, Utf16BigEndian };

    QStringList m_lines;                   // split at the separator; with "\r\n" line ends a line keeps its '\r'
    QChar m_separator = QLatin1Char('\n'); // '\r' in files with only CR line ends
    bool m_crlf = false;
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_byteOrderMarks; // as they stood before the text
};

} // namespace Lesloper
