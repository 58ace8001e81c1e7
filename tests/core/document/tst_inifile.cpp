/*
 * Tests IniFile, which reads an INI file's bytes with fromBytes and looks keys up with value, or
 * changes one with setValue and writes the result back with toBytes. Each value row decodes bytes
 * and asks for one key in the LESLOPER section. Each setValue row compares the rewritten file with
 * the expected bytes, so every line that was not changed must come back byte for byte. The rows
 * cover UTF-8 with zero, one or two byte-order marks, Windows-1252 text, UTF-16 in both byte
 * orders, CR, LF and CRLF line ends, comments, repeated keys and sections, and any mix of upper
 * and lower case in names.
 */
#include "document/inifile.h"
#include "util/testmain.h"

#include <QTest>

using namespace Qt::StringLiterals;

using namespace Lesloper;

class TestIniFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void value_data();
    void value();
    void setValueKeepsTheRest_data();
    void setValueKeepsTheRest();
};

namespace {

// Notepad's "Unicode": UTF-16 after its byte-order mark.
QByteArray utf16(const QString &text, bool littleEndian)
{
    // FF FE marks little-endian UTF-16 and FE FF marks big-endian.
    QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    for (const QChar c : text) {
        // Each UTF-16 code unit becomes two bytes in the chosen order; for example ö, U+00F6,
        // gives F6 00 little-endian and 00 F6 big-endian.
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += littleEndian ? QByteArray{&low, 1} + high : QByteArray{&high, 1} + low;
    }
    return bytes;
}

} // namespace

void TestIniFile::value_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // null: absent

    // The section name has blanks inside the brackets and differs in case, the key differs in
    // case, and the blanks and double quotes around the value are stripped.
    QTest::newRow("any case, blanks and quotes")
        << QByteArray("[ lesloper ]\r\n  gc = \"C:\\Program Files\\p.exe\" \r\n") << QStringLiteral("GC")
        << QStringLiteral("C:\\Program Files\\p.exe");
    QTest::newRow("empty value is a value")
        << QByteArray("[LESLOPER]\nGC=\n") << QStringLiteral("GC") << QStringLiteral("");
    // A repeated key inside the section and a repeated section header both lose to the first
    // occurrence.
    QTest::newRow("first of two wins") << QByteArray("[LESLOPER]\nGC=a\nGC=b\n[LESLOPER]\nGC=c\n")
                                       << QStringLiteral("GC") << QStringLiteral("a");
    // A key that exists only under another section counts as absent, even though the LESLOPER
    // section exists.
    QTest::newRow("other section") << QByteArray("[OTHER]\nGC=a\n[LESLOPER]\n") << QStringLiteral("GC") << QString();
    QTest::newRow("comment") << QByteArray("[LESLOPER]\n;GC=a\n") << QStringLiteral("GC") << QString();
    // C3 B6 is ö in UTF-8.
    QTest::newRow("utf-8") << QByteArray("[LESLOPER]\nGC=/opt/pl\xC3\xB6tta\n") << QStringLiteral("GC")
                           << QStringLiteral("/opt/pl\u00F6tta");
    QTest::newRow("utf-16 with byte-order mark") << utf16(u"[LESLOPER]\r\nGC=/pl\u00F6tta\r\n"_s, true)
                                                 << QStringLiteral("GC") << QStringLiteral("/pl\u00F6tta");
    QTest::newRow("only CR line ends") << QByteArray("[LESLOPER]\rGC=a\r") << QStringLiteral("GC")
                                       << QStringLiteral("a");
    // Both UTF-8 marks are skipped before the section header is recognised.
    QTest::newRow("two utf-8 byte-order marks")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[LESLOPER]\nGC=a\n") << QStringLiteral("GC") << QStringLiteral("a");
    // F6 on its own is not valid UTF-8, so the text must be read as Windows-1252, where F6 is ö.
    QTest::newRow("windows-1252") << QByteArray("[LESLOPER]\nGC=C:\\pl\xF6tta\n") << QStringLiteral("GC")
                                  << QStringLiteral("C:\\pl\u00F6tta");
}

void TestIniFile::value()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const std::optional<QString> value = IniFile::fromBytes(bytes).value(QStringLiteral("LESLOPER"), key);
    // QStringLiteral("") is empty but not null, so the empty-value row expects a value that is
    // present and empty.
    QCOMPARE(value.has_value(), !expected.isNull());
    if (value)
        QCOMPARE(*value, expected);
}

void TestIniFile::setValueKeepsTheRest_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // With no input the section is created with LF line ends.
    QTest::newRow("new file") << QByteArray() << QStringLiteral("GC") << QStringLiteral("x")
                              << QByteArray("[LESLOPER]\nGC=x\n");
    // The existing key keeps its lowercase spelling and the file's CRLF; only the text after '='
    // changes.
    QTest::newRow("key keeps its spelling and line end")
        << QByteArray("[lesloper]\r\nmenulesloper=0\r\nGC=a\r\n") << QStringLiteral("MENULESLOPER")
        << QStringLiteral("1") << QByteArray("[lesloper]\r\nmenulesloper=1\r\nGC=a\r\n");
    // The new key goes after the section's last non-blank line, here the "; note" comment, and
    // before the blank line that precedes [Z].
    QTest::newRow("new key after the section's last line")
        << QByteArray("[A]\nk=1\n\n[LESLOPER]\nGC=x\n; note\n\n[Z]\nz=1\n") << QStringLiteral("TELLIX")
        << QStringLiteral("t") << QByteArray("[A]\nk=1\n\n[LESLOPER]\nGC=x\n; note\nTELLIX=t\n\n[Z]\nz=1\n");
    // The missing break after the last line is added using the file's own CRLF, so the new line
    // does not run on from GC=x.
    QTest::newRow("no final line break") << QByteArray("[LESLOPER]\r\nGC=x") << QStringLiteral("TELLIX")
                                         << QStringLiteral("t") << QByteArray("[LESLOPER]\r\nGC=x\r\nTELLIX=t\r\n");
    // A new section is appended at the end and uses the file's CRLF.
    QTest::newRow("section added at the end")
        << QByteArray("[Other]\r\na=1\r\n") << QStringLiteral("GC") << QStringLiteral("x")
        << QByteArray("[Other]\r\na=1\r\n[LESLOPER]\r\nGC=x\r\n");
    // A commented-out key does not count as the key, so it stays and a real line is added after
    // it.
    QTest::newRow("commented key stays") << QByteArray("[LESLOPER]\n;GC=old\n") << QStringLiteral("GC")
                                         << QStringLiteral("x") << QByteArray("[LESLOPER]\n;GC=old\nGC=x\n");
    // The E9 byte in the comment is not valid UTF-8, yet it is written back unchanged.
    QTest::newRow("windows-1252 comment kept") << QByteArray("; caf\xE9\n[LESLOPER]\nGC=a\n") << QStringLiteral("GC")
                                               << QStringLiteral("x") << QByteArray("; caf\xE9\n[LESLOPER]\nGC=x\n");
    // With a UTF-8 mark present, the new value is encoded as UTF-8 (C3 B6 for ö) and the mark is
    // kept.
    QTest::newRow("utf-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF[LESLOPER]\nGC=a\n") << QStringLiteral("GC") << QStringLiteral("/pl\u00F6tta")
        << QByteArray("\xEF\xBB\xBF[LESLOPER]\nGC=/pl\xC3\xB6tta\n");
    // The mark stays even though the rest of the file is not valid UTF-8.
    QTest::newRow("byte-order mark before windows-1252 text")
        << QByteArray("\xEF\xBB\xBF[LESLOPER]\nGC=caf\xE9\n") << QStringLiteral("GC") << QStringLiteral("x")
        << QByteArray("\xEF\xBB\xBF[LESLOPER]\nGC=x\n");
    // [L] is a different section, so LESLOPER is appended after it, and both marks are kept.
    QTest::newRow("two byte-order marks")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[L]\n") << QStringLiteral("GC") << QStringLiteral("x")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[L]\n[LESLOPER]\nGC=x\n");
    QTest::newRow("two byte-order marks, section first")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[LESLOPER]\r\nGC=a\r\n") << QStringLiteral("GC") << QStringLiteral("x")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[LESLOPER]\r\nGC=x\r\n");
    QTest::newRow("utf-16 little-endian")
        << utf16(u"[LESLOPER]\r\nGC=a\r\n"_s, true) << QStringLiteral("GC") << QStringLiteral("/pl\u00F6tta")
        << utf16(u"[LESLOPER]\r\nGC=/pl\u00F6tta\r\n"_s, true);
    QTest::newRow("utf-16 big-endian, new key")
        << utf16(u"[LESLOPER]\r\nGC=a\r\n"_s, false) << QStringLiteral("TELLIX") << QStringLiteral("t")
        << utf16(u"[LESLOPER]\r\nGC=a\r\nTELLIX=t\r\n"_s, false);
    // The second mark is kept, and a swapped one after the first is text, not a change of byte order.
    QTest::newRow("utf-16, two byte-order marks")
        << QByteArray("\xFF\xFE") + utf16(u"[LESLOPER]\r\nGC=a\r\n"_s, true) << QStringLiteral("GC")
        << QStringLiteral("x") << QByteArray("\xFF\xFE") + utf16(u"[LESLOPER]\r\nGC=x\r\n"_s, true);
    // The big-endian mark is followed by the character U+FFFE, whose bytes look like a
    // little-endian mark; it must be kept as text and the file must stay big-endian.
    QTest::newRow("utf-16, swapped mark after the first")
        << utf16(u"\uFFFE[L]\r\n"_s, false) << QStringLiteral("GC") << QStringLiteral("x")
        << utf16(u"\uFFFE[L]\r\n[LESLOPER]\r\nGC=x\r\n"_s, false);
    // With CR-only line ends the new key is inserted before [Z] and ends with CR.
    QTest::newRow("only CR line ends") << QByteArray("[LESLOPER]\rGC=a\r[Z]\rz=1\r") << QStringLiteral("TELLIX")
                                       << QStringLiteral("t") << QByteArray("[LESLOPER]\rGC=a\rTELLIX=t\r[Z]\rz=1\r");
    // CR and LF are removed from the value, so it stays on one line and cannot open an [X]
    // section.
    QTest::newRow("line break in value cannot add lines")
        << QByteArray("[LESLOPER]\n") << QStringLiteral("GC") << QStringLiteral("a\n[X]\r\nb")
        << QByteArray("[LESLOPER]\nGC=a[X]b\n");
}

void TestIniFile::setValueKeepsTheRest()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    IniFile ini = IniFile::fromBytes(before);
    ini.setValue(QStringLiteral("LESLOPER"), key, value);
    // The whole file is compared, so any change outside the one key makes the row fail.
    QCOMPARE(ini.toBytes(), after);
}

LESLOPER_TEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
