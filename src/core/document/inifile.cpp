/*
 * Holds an INI text as lines plus the form it came in, so untouched lines go back byte for byte.
 * fromBytes picks the encoding (UTF-16 by its mark, else UTF-8, else Windows-1252), sets leading
 * byte-order marks aside and splits at the file's own separator; toBytes joins, encodes and puts
 * the marks back. findSection bounds a section's lines, findKey searches them, and value and
 * setValue build on both.
 */
#include "document/inifile.h"

#include "document/windows1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace Lesloper {

namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

std::optional<QString> sectionName(const QString &line)
{
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    // Text between '[' and the first ']', trimmed: "[ Colors ]" gives "Colors"; with no ']'
    // everything after '[' counts, so "[Abc" gives "Abc".
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

QString keyOf(const QString &line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

QString unquoted(const QString &value)
{
    // Only a matching pair is removed: a value in double quotes or in single quotes loses them,
    // while a lone quote, or one kind at the start and the other at the end, is kept.
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

} // namespace

IniFile IniFile::fromBytes(const QByteArray &bytes)
{
    IniFile file;
    QString text;
    // Notepad's "Unicode"; an odd size cannot be UTF-16 and reads as 8-bit text.
    if ((bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) && bytes.size() % 2 == 0) {
        file.m_encoding = bytes.startsWith("\xFF") ? Encoding::Utf16LittleEndian : Encoding::Utf16BigEndian;
        // A doubled mark is kept aside like the first, or the decoder would swallow it and the file would
        // not be written back as it came.
        const QByteArray mark = bytes.left(2);
        qsizetype start = 0;
        while (bytes.mid(start).startsWith(mark))
            start += mark.size();
        file.m_byteOrderMarks = bytes.left(start);
        QStringDecoder decoder(file.m_encoding == Encoding::Utf16LittleEndian ? QStringConverter::Utf16LE
                                                                              : QStringConverter::Utf16BE,
                               QStringConverter::Flag::ConvertInitialBom);
        text = decoder(bytes.mid(start));
    } else {
        // Byte-order marks are kept aside as bytes, also before text that then turns out not to be UTF-8;
        // some editors add one before the one already there.
        qsizetype start = 0;
        while (bytes.mid(start).startsWith(utf8Bom))
            start += utf8Bom.size();
        file.m_byteOrderMarks = bytes.left(start);
        const QByteArray body = bytes.mid(start);
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        text = utf8(body);
        // Any invalid UTF-8 sends the whole body to Windows-1252; otherwise the encoding stays at
        // its Utf8 default.
        if (utf8.hasError()) {
            file.m_encoding = Encoding::Windows1252;
            text = decodeWindows1252(body);
        }
    }
    // One CRLF is enough; the separator stays '\n', so each line of such a file keeps its '\r',
    // and lines that ended in a bare '\n' stay without one.
    file.m_crlf = text.contains(QLatin1String("\r\n"));
    // Only CR ends, with no '\n' anywhere, make '\r' the separator; a text with no line break at
    // all keeps '\n' and becomes one line.
    if (!text.contains(QLatin1Char('\n')) && text.contains(QLatin1Char('\r')))
        file.m_separator = QLatin1Char('\r');
    // A text ending with its separator gives a last empty line: "a=1\n" splits to "a=1" and "",
    // and the join in toBytes restores it exactly.
    file.m_lines = text.split(file.m_separator);
    return file;
}

QByteArray IniFile::toBytes() const
{
    const QString text = m_lines.join(m_separator);
    switch (m_encoding) {
    case Encoding::Windows1252:
        return m_byteOrderMarks + encodeWindows1252(text);
    case Encoding::Utf16LittleEndian:
        return m_byteOrderMarks + QByteArray(QStringEncoder(QStringConverter::Utf16LE)(text));
    case Encoding::Utf16BigEndian:
        return m_byteOrderMarks + QByteArray(QStringEncoder(QStringConverter::Utf16BE)(text));
    case Encoding::Utf8:
        break;
    }
    return m_byteOrderMarks + QByteArray(QStringEncoder(QStringConverter::Utf8)(text));
}

std::optional<IniFile::Range> IniFile::findSection(const QString &section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const auto name = sectionName(m_lines[i]);
        if (!name || name->compare(section, Qt::CaseInsensitive) != 0)
            continue;
        qsizetype end = i + 1;
        while (end < m_lines.size() && !sectionName(m_lines[end]))
            ++end;
        return Range{i + 1, end};
    }
    return std::nullopt;
}

qsizetype IniFile::findKey(Range range, const QString &key) const
{
    for (qsizetype i = range.first; i < range.end; ++i) {
        if (!m_lines[i].trimmed().startsWith(QLatin1Char(';')) &&
            keyOf(m_lines[i]).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString &section, const QString &key) const
{
    const auto range = findSection(section);
    const qsizetype line = range ? findKey(*range, key) : -1;
    if (line < 0)
        return std::nullopt;
    const QString &text = m_lines[line];
    // Everything after the first '=' is the value, so "k=a=b" gives "a=b"; trimming also drops the
    // '\r' a CRLF line keeps.
    return unquoted(text.mid(text.indexOf(QLatin1Char('=')) + 1).trimmed());
}

void IniFile::insertLine(qsizetype index, const QString &text)
{
    m_lines.insert(index, m_crlf ? text + QLatin1Char('\r') : text);
}

void IniFile::endWithLineBreak()
{
    if (m_lines.constLast().isEmpty())
        return;
    if (m_crlf)
        m_lines.last() += QLatin1Char('\r');
    m_lines.append(QString());
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    // A line break inside a value would turn the rest of it into lines of their own.
    QString flat = value;
    flat.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const auto range = findSection(section);
    if (!range) {
        endWithLineBreak();
        // Both go in before the final empty line, so the file still ends with a break: "a=1", ""
        // becomes "a=1", "[S]", "k=v", "".
        insertLine(m_lines.size() - 1, QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(m_lines.size() - 1, key + QLatin1Char('=') + flat);
        return;
    }
    const qsizetype line = findKey(*range, key);
    if (line >= 0) {
        QString &text = m_lines[line];
        const bool hadCr = text.endsWith(QLatin1Char('\r'));
        text = text.left(text.indexOf(QLatin1Char('=')) + 1) + flat + (hadCr ? QStringLiteral("\r") : QString());
        return;
    }
    // Starting at the header puts a key into an empty section right below it; otherwise the key
    // follows the last non-blank line, leaving blank lines before the next header where they were.
    qsizetype after = range->first - 1;
    for (qsizetype i = range->first; i < range->end; ++i) {
        if (!m_lines[i].trimmed().isEmpty())
            after = i;
    }
    // When the last non-blank line is the file's last, it has no break yet; one is added first and
    // the key then goes before the new empty line.
    if (after == m_lines.size() - 1)
        endWithLineBreak();
    insertLine(after + 1, key + QLatin1Char('=') + flat);
}

} // namespace Lesloper
