/*
 * Checks the RVF reader. Each test builds an RVF byte block by hand, reads it with readRvf into a
 * QTextDocument, and compares the block texts, one character format, the image formats or the
 * whole DocumentDump description. Helpers at the top turn a document into those views and write
 * the length-prefixed strings and table object that the table rows embed. Styles come from the
 * default sheet unless a test passes one or the block saves its own. The damage rows check that a
 * failing read keeps earlier text, and the last slots check format detection.
 */
#include "documentdump.h"
#include "rvfsamples.h"

#include "richtext/richtext.h"
#include "richtext/richtextproperties.h"
#include "richtext/rvf/rvfstylesheet.h"
#include "util/testmain.h"

#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

using namespace Qt::Literals::StringLiterals;

using namespace Lesloper;
using namespace RvfSamples;

namespace {

// Block texts, a line break inside a paragraph shown as "/".
QStringList paragraphs(const QTextDocument &document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text().replace(QChar::LineSeparator, QLatin1Char('/'));
    return texts;
}

QTextCharFormat formatOf(const QTextDocument &document, const QString &text)
{
    // An absent text yields a default format with no anchor, href or tool tip, so the callers'
    // checks then fail plainly.
    const QTextCursor found = document.find(text);
    if (found.isNull())
        return {};
    QTextCursor cursor(found);
    // A cursor reports the format of the character before it, so moving one past the match start
    // reads the match's first character, not what precedes it.
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

QList<QTextImageFormat> images(const QTextDocument &document)
{
    QList<QTextImageFormat> found;
    // Walks the fragments of every block, table cells included, and keeps each image format in
    // document order.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                found << it.fragment().charFormat().toImageFormat();
        }
    }
    return found;
}

// Delphi streaming pieces, written out here so the samples do not depend on our own writer.
QByteArray shortString(const QByteArray &text)
{
    // One length byte, then the bytes, so the text must stay under 256 bytes.
    return char(text.size()) + text;
}

QByteArray tableStream(int rows, int columns, const QList<std::pair<int, QByteArray>> &cells)
{
    // TPF0 opens the stream, followed by the class name and an empty object name.
    QByteArray stream = "TPF0" + shortString("TRVTableSW") + shortString("");
    stream += shortString("T.BorderWidth") + QByteArray("\x02\x01", 2);
    // The C property holds the row and column counts that the reader checks the cells against.
    stream += shortString("C") + char(2) + char(rows) + char(2) + char(columns) + char(1);
    // Cells go in row order, and a cell spanning n columns takes n grid slots, which the
    // merged-cell row relies on.
    for (const auto &[columnSpan, rvf] : cells) {
        stream += char(2) + QByteArray(1, char(columnSpan)) + char(2) + char(1);
        stream += shortString("TD") + shortString("");
        // Each cell's complete RVF block is stored under C.Data.
        stream += shortString("C.Data") + char(0x0A) + binary(binary(rvf)).mid(0, 4) + binary(rvf);
        stream += QByteArray(2, '\0');
    }
    // Trailing zero bytes close the cell list and the object.
    stream += QByteArray(3, '\0');
    return stream;
}

} // namespace

class TestRvfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsText_data();
    void readsText();
    void readsTagsAsLinkTargets_data();
    void readsTagsAsLinkTargets();
    void readsDefaultStyleSheet();
    void readsWithTheCallersStyleSheet();
    void readsSavedStylesBackgroundAndLayout();
    void decodesAnsiTextInTheStyleCodePage();
    void readsPictures_data();
    void readsPictures();
    void readsTables_data();
    void readsTables();
    void readsBreakCheckpointAndList();
    void keepsWhatWasReadBeforeDamage_data();
    void keepsWhatWasReadBeforeDamage();
    void detectsFormat_data();
    void detectsFormat();
};

void TestRvfReader::readsText_data()
{
    // Each row is a whole RVF block and the paragraphs it must produce, with line breaks shown as
    // '/'.
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("expected");

    // v13 is the version line most rows start with; '-8 1 3 1' is the 1.3.1 form that the Unicode
    // rows use.
    const QByteArray v13 = "-8 1 3\r\n";
    QTest::newRow("text mode") << v13 + "0 1 0 0 0 0\r\nHello, world!\r\n" << QStringList{u"Hello, world!"_s};
    // The text is UTF-16 written as hex digits, four per character.
    QTest::newRow("unicode as hex") << QByteArray("-8 1 3 1\r\n0 1 0 8 3 0\r\n480065006c006C006F00\r\n")
                                    << QStringList{u"Hello"_s};
    // Raw UTF-16 follows the header directly, with no CR LF before the bytes that come after it.
    QTest::newRow("raw unicode") << "-8 1 3 1\r\n0 1 0 8 0 0\r\n" + utf16(QStringLiteral("H\u00E9\u20AC\u0416")) +
                                        "\x29\x20"
                                 << QStringList{u"H\u00E9\u20AC\u0416"_s};
    // Two zero bytes end the raw Unicode text early, and reading resumes with the next item
    // header. The explicit length 4 keeps the embedded NULs in the QByteArray.
    QTest::newRow("raw unicode ended by NUL") << "-8 1 3 1\r\n0 1 0 8 0 0\r\n" + utf16(QStringLiteral("Ab")) +
                                                     QByteArray("\0\0\x29\x20", 4) + "0 1 0 0 0 0\r\nC\r\n"
                                              << QStringList{u"Ab"_s, u"C"_s};
    // Without a Unicode flag, text bytes are decoded as windows-1252.
    QTest::newRow("windows-1252") << v13 + "0 1 0 0 0 0\r\ncaf\xE9 \x80\r\n" << QStringList{u"caf\u00E9 \u20AC"_s};
    // The second header number counts the lines that follow, and each becomes its own paragraph,
    // empty ones included.
    QTest::newRow("one paragraph per line") << v13 + "0 3 0 0 0 0\r\nA\r\n\r\nC\r\n"
                                            << QStringList{u"A"_s, u""_s, u"C"_s};
    // The second item continues the paragraph, so A and B share one block; its first number picks
    // another text style, which only the text check here ignores.
    QTest::newRow("runs continue") << v13 + "0 1 0 0 0 0\r\nA\r\n1 1 -1 1 0 0\r\nB\r\n" << QStringList{u"AB"_s};
    // These rows differ from 'text mode' items only in the fourth header number, which decides
    // between a break inside the block and a new block.
    QTest::newRow("line break stays in paragraph") << v13 + "0 1 0 0 0 0\r\nA\r\n0 1 0 4 0 0\r\nB\r\n"
                                                   << QStringList{u"A/B"_s};
    // With two lines under one header, only the first gets the line break; C still starts a new
    // paragraph.
    QTest::newRow("line break applies to first line only") << v13 + "0 1 0 0 0 0\r\nA\r\n0 2 0 4 0 0\r\nB\r\nC\r\n"
                                                           << QStringList{u"A/B"_s, u"C"_s};
    QTest::newRow("page break starts paragraph") << v13 + "0 1 0 0 0 0\r\nA\r\n0 1 0 2 0 0\r\nB\r\n"
                                                 << QStringList{u"A"_s, u"B"_s};
    // A continuation on the very first item has nothing to join, so it still makes one paragraph.
    QTest::newRow("first item cannot continue") << v13 + "0 1 -1 1 0 0\r\nA\r\n" << QStringList{u"A"_s};
    // Without a version line, five-number headers are read, and the leading space of ' text' is
    // kept when it continues Old.
    QTest::newRow("version 1.0 has no options")
        << QByteArray("0 1 0 0 0\r\nOld\r\n0 1 -1 0 0\r\n text\r\n") << QStringList{u"Old text"_s};
    // A lone LF or a lone CR also ends a line.
    QTest::newRow("lone line feeds") << QByteArray("-8 1 3\n0 1 0 0 0 0\nX\n0 1 0 0 0 0\rY\r")
                                     << QStringList{u"X"_s, u"Y"_s};
    // The -12 item carries no lines yet adds a tab between A and B.
    QTest::newRow("tab item") << v13 + "0 1 0 0 0 0\r\nA\r\n-12 0 -1 1 0 0 0\r\n0 1 -1 1 0 0\r\nB\r\n"
                              << QStringList{u"A\tB"_s};
    // The -11 markers only change list membership; the texts stay A and B in separate blocks.
    QTest::newRow("marker moves a paragraph to another list")
        << v13 + "-11 0 0 0 0 0 0 0 1 1\r\n0 1 -1 1 0 0\r\nA\r\n-11 0 -1 1 0 0 1 0 1 1\r\n"
                 "-11 0 0 0 0 0 0 0 1 0\r\n0 1 -1 1 0 0\r\nB\r\n"
        << QStringList{u"A"_s, u"B"_s};
    // Empty input still gives the single empty block that every QTextDocument has.
    QTest::newRow("empty") << QByteArray() << QStringList{u""_s};
}

void TestRvfReader::readsText()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, expected);
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    QCOMPARE(paragraphs(document), expected);
}

void TestRvfReader::readsTagsAsLinkTargets_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("target");

    // Style 4 is a link in the default sheet, so the quoted tag becomes its href, spaces kept.
    QTest::newRow("quoted") << QByteArray("-8 1 3\r\n4 1 0 0 0 \"https://www.example.com/a b\"\r\nlink\r\n")
                            << u"https://www.example.com/a b"_s;
    // A doubled quote stands for one quote, and before 1.3.1 the tag's bytes are decoded as ANSI.
    QTest::newRow("doubled quote, ANSI") << QByteArray("-8 1 3\r\n4 1 0 0 0 \"a\"\"b\xE9\"\r\nlink\r\n")
                                         << QStringLiteral("a\"b\u00E9");
    QTest::newRow("UTF-8 from 1.3.1") << QByteArray("-8 1 3 1\r\n4 1 0 0 0 \"\xC3\xA9\xE2\x82\xAC\"\r\nlink\r\n")
                                      << QStringLiteral("\u00E9\u20AC");
    // The bytes 1 and 2 inside a tag come back as CR and LF, as the expected target shows.
    QTest::newRow("line break escapes") << QByteArray("-8 1 3\r\n4 1 0 0 0 \"a\x01\x02z\"\r\nlink\r\n") << u"a\r\nz"_s;
    // A numeric tag is kept as its digits.
    QTest::newRow("integer tag") << QByteArray("-8 1 3\r\n4 1 0 0 0 17\r\nlink\r\n") << u"17"_s;
    // Version 1.2 tags have no quotes.
    QTest::newRow("old unquoted string") << QByteArray("-8 1 2\r\n4 1 0 0 0 page.htm\r\nlink\r\n") << u"page.htm"_s;
    // Style 0 is not a link, so its tag is dropped and the run is no anchor.
    QTest::newRow("tag on a text style that is no link")
        << QByteArray("-8 1 3\r\n0 1 0 0 0 \"x\"\r\nlink\r\n") << QString();
}

void TestRvfReader::readsTagsAsLinkTargets()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, target);
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    const QTextCharFormat format = formatOf(document, QStringLiteral("link"));
    QCOMPARE(format.isAnchor(), !target.isEmpty());
    QCOMPARE(format.anchorHref(), target);
}

void TestRvfReader::readsDefaultStyleSheet()
{
    // Under the default sheet, style 1 is bold blue, style 3 italic maroon with the trailing
    // quoted string as tool tip, and style 4 an underlined green link. The last item, the only one
    // whose third number is 1, gives a centred paragraph.
    const QByteArray block = "-8 1 3\r\n0 1 0 0 0 0\r\nThis is \r\n1 1 -1 1 0 0\r\nbold\r\n0 1 -1 1 0 0\r\n"
                             " text and a \r\n4 1 -1 1 0 \"https://www.example.com/\"\r\nlink\r\n"
                             "3 1 -1 1 0 0 \"a hint\"\r\n.\r\n0 1 1 0 0 0\r\ncentred\r\n";
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    QCOMPARE(DocumentDump::describe(document),
             QStringLiteral("P[left,0,0,0,0,0] 'This is '{Arial,10,fg=#000000} 'bold'{Arial,10,b,fg=#0000ff}"
                            " ' text and a '{Arial,10,fg=#000000}"
                            " 'link'{Arial,10,u,fg=#008000,href=https://www.example.com/} '.'{Arial,10,i,fg=#800000}\n"
                            "P[center,0,0,0,0,0] 'centred'{Arial,10,fg=#000000}"));
    QCOMPARE(formatOf(document, QStringLiteral(".")).toolTip(), QStringLiteral("a hint"));
    // The link keeps the sheet's name for its style as a property.
    QCOMPARE(formatOf(document, QStringLiteral("link")).stringProperty(RichTextProperty::StyleName),
             QStringLiteral("Jump 1"));
}

void TestRvfReader::readsWithTheCallersStyleSheet()
{
    // In the editor window sheet, styles 2 and 1 are blue and magenta, unlike what the default
    // sheet gives them.
    const QByteArray block = "-8 1 3\r\n2 1 0 0 0 0\r\nCaption\r\n1 1 0 0 0 0\r\nRVF file x.rvf\r\n";
    QTextDocument document;
    QVERIFY(readRvf(block, document, editorWindowStyleSheet()));
    QCOMPARE(DocumentDump::describe(document), u"P[left,0,0,0,0,0] 'Caption'{Arial,10,fg=#0000ff}\n"
                                               "P[left,0,0,0,0,0] 'RVF file x.rvf'{Arial,10,fg=#ff00ff}"_s);
}

void TestRvfReader::readsSavedStylesBackgroundAndLayout()
{
    // The layout bytes are not interpreted here; they must come back unchanged on the root frame.
    const QByteArray layout = QByteArray::fromHex("00000000190000000500000005000000050000000500000000000000000000000"
                                                  "0");
    // Text style 0 made red and 14 pt, so the saved sheet visibly wins over the default one.
    QByteArray styles = QByteArray::fromHex("0E01095374796C654E616D650604426F6479") + shortString("FontName") +
                        char(6) + shortString("Courier New") + shortString("Size") + QByteArray("\x02\x0E", 2) +
                        shortString("Color") + char(7) + shortString("clRed") + QByteArray(2, '\0');
    // The -7 item sets the background: 14679807 is 0xDFFEFF, and with red in the low byte that is
    // #fffedf. Each following -9 item carries one saved collection as binary data, and the last
    // one before the text is the layout block.
    const QByteArray block = "-8 1 3\r\n-7 0 -1 0 0 0 0 14679807\r\n-9 2 0 0 2 0 1\r\nRVStyle1\r\n" + binary(styles) +
                             "-9 2 0 0 2 0 2\r\nRVStyle1\r\n" + binary(defaultParaStyles()) +
                             "-9 2 0 0 2 0 4\r\nRVStyle1\r\n" + binary(QByteArray("\x0E\x00", 2)) +
                             "-9 0 0 0 0 0 7\r\n-9 2 0 0 2 0 3\r\n\r\n" + binary(layout) + "0 1 1 0 0 0\r\nTitle\r\n";
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    // Title uses saved text style 0, so Courier New 14 red replaces Arial 10, while the saved
    // paragraph styles still centre it.
    QCOMPARE(DocumentDump::describe(document),
             QStringLiteral("background #fffedf\nP[center,0,0,0,0,0] 'Title'{Courier New,14,fg=#ff0000}"));
    // The layout block is kept verbatim as a root frame property, so it can be written back
    // unchanged.
    QCOMPARE(document.rootFrame()->frameFormat().property(RichTextProperty::LayoutBlock).toByteArray(), layout);
}

void TestRvfReader::decodesAnsiTextInTheStyleCodePage()
{
    // A saved text style 0 whose Charset is RUSSIAN_CHARSET, written as hex text rather than
    // binary.
    const QByteArray styles =
        "\x0E\x01" + shortString("Charset") + char(7) + shortString("RUSSIAN_CHARSET") + QByteArray(2, '\0');
    const QByteArray block =
        "-8 1 3\r\n-9 2 0 0 0 0 1\r\nRVStyle1\r\n" + styles.toHex() + "\r\n0 1 0 0 0 0\r\n\xCF\xF0\xE8\r\n";
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    // The ANSI bytes are decoded in the style's Russian code page, not windows-1252.
    QCOMPARE(document.toPlainText(), QStringLiteral("\u041F\u0440\u0438"));
}

void TestRvfReader::readsPictures_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("description");

    // Every row must yield exactly one image whose PictureBytes equal the source bytes.
    const QByteArray jpeg = picture("JPEG");
    const QByteArray png = picture("PNG");
    const QByteArray bmp = picture("BMP");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    // The width and height lines set the shown size of 200x150, and a Unicode caption paragraph
    // follows the picture.
    QTest::newRow("binary JPEG stretched")
        << "-8 1 3 1\r\n-3 5 0 0 2 0 0\r\n\r\nTJPEGImage\r\nwidth=200\r\nheight=150\r\n" + binary(jpeg) +
               "0 1 0 8 0 0\r\n" + utf16(QStringLiteral("Caption")) + "\x29\x20"
        << jpeg << u"P[left,0,0,0,0,0] [image 200x150]\nP[left,0,0,0,0,0] 'Caption'{Arial,10,fg=#000000}"_s;
    // Like the continuing text item in 'runs continue', this hex-coded picture item joins A's
    // paragraph after the text.
    QTest::newRow("hex PNG in a paragraph")
        << "-8 1 3\r\n0 1 0 0 0 0\r\nA\r\n-3 3 -1 1 0 0 2\r\n\r\nTPngImage\r\n" + png.toHex() + "\r\n"
        << png << u"P[left,0,0,0,0,0] 'A'{Arial,10,fg=#000000} [image 4x3]"_s;
    // The quoted tag of the -10 item becomes the picture's link.
    QTest::newRow("bitmap hot picture") << "-8 1 3\r\n-10 3 0 0 2 \"https://x.nl/\" 0\r\n\r\nTBitmap\r\n" + binary(bmp)
                                        << bmp << u"P[left,0,0,0,0,0] [image 4x3 href=https://x.nl/]"_s;
    // A picture class the reader does not know still keeps its bytes as an image.
    QTest::newRow("unknown kind kept") << "-8 1 3\r\n-3 3 0 0 2 0 0\r\n\r\nTSVGGraphic\r\n" + binary(svg) << svg
                                       << u"P[left,0,0,0,0,0] [image 32x32]"_s;
}

void TestRvfReader::readsPictures()
{
    QFETCH(QByteArray, block);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, description);
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    QCOMPARE(DocumentDump::describe(document), description);
    const QList<QTextImageFormat> found = images(document);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().property(RichTextProperty::PictureBytes).toByteArray(), bytes);
    // The image format's name must resolve to a document resource that loads as a QImage, even for
    // the unknown kind.
    QVERIFY(!document.resource(QTextDocument::ImageResource, QUrl(found.first().name())).value<QImage>().isNull());
}

void TestRvfReader::readsTables_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("description");

    // Each cell holds a complete RVF block of its own, version line included.
    const QByteArray a1 = "-8 1 3\r\n0 1 0 0 0 0\r\nA1\r\n";
    const QByteArray b1 = "-8 1 3\r\n0 1 0 0 0 0\r\nB1\r\n";
    const QByteArray c = "-8 1 3\r\n0 1 0 0 0 0\r\nC\r\n";
    // Here the table data is written as hex; the other rows use binary.
    QTest::newRow("text mode 1x2") << "-8 1 3\r\n-60 3 0 0 0 0 \r\n\r\n1\r\n" +
                                          tableStream(1, 2, {{1, a1}, {1, b1}}).toHex() + "\r\n"
                                   << u"table 1x2\ncell 0,0 1x1 bg=-\n  P[left,0,0,0,0,0] 'A1'{Arial,10,fg=#000000}\n"
                                      "cell 0,1 1x1 bg=-\n  P[left,0,0,0,0,0] 'B1'{Arial,10,fg=#000000}"_s;
    // A1 spans both columns of row 0, so B1 and C fill row 1. The continuing 'after' item still
    // starts a new paragraph after the table.
    QTest::newRow("merged cell, text after")
        << "-8 1 3\r\n-60 3 0 0 2 0 \r\n\r\n1\r\n" + binary(tableStream(2, 2, {{2, a1}, {1, b1}, {1, c}})) +
               "0 1 -1 1 0 0\r\nafter\r\n"
        << u"table 2x2\ncell 0,0 1x2 bg=-\n  P[left,0,0,0,0,0] 'A1'{Arial,10,fg=#000000}\n"
           "cell 1,0 1x1 bg=-\n  P[left,0,0,0,0,0] 'B1'{Arial,10,fg=#000000}\n"
           "cell 1,1 1x1 bg=-\n  P[left,0,0,0,0,0] 'C'{Arial,10,fg=#000000}\n"
           "P[left,0,0,0,0,0] 'after'{Arial,10,fg=#000000}"_s;
    // The -1 item after a table gives an empty paragraph marked as a line.
    QTest::newRow("line after a table")
        << "-8 1 3\r\n-60 3 0 0 2 0 \r\n\r\n1\r\n" + binary(tableStream(1, 1, {{1, c}})) +
               "-1 0 0 0 0 0 255 0 2\r\n0 1 0 0 0 0\r\nafter\r\n"
        << u"table 1x1\ncell 0,0 1x1 bg=-\n  P[left,0,0,0,0,0] 'C'{Arial,10,fg=#000000}\n"
           "P[left,0,0,0,0,0,line]\nP[left,0,0,0,0,0] 'after'{Arial,10,fg=#000000}"_s;
    // Two table items in a row make two tables with no paragraph between them in the dump.
    QTest::newRow("table after a table")
        << "-8 1 3\r\n-60 3 0 0 2 0 \r\n\r\n1\r\n" + binary(tableStream(1, 1, {{1, a1}})) +
               "-60 3 0 0 2 0 \r\n\r\n1\r\n" + binary(tableStream(1, 1, {{1, b1}}))
        << u"table 1x1\ncell 0,0 1x1 bg=-\n  P[left,0,0,0,0,0] 'A1'{Arial,10,fg=#000000}\n"
           "table 1x1\ncell 0,0 1x1 bg=-\n  P[left,0,0,0,0,0] 'B1'{Arial,10,fg=#000000}"_s;
}

void TestRvfReader::readsTables()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, description);
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    QCOMPARE(DocumentDump::describe(document), description);
}

void TestRvfReader::readsBreakCheckpointAndList()
{
    // 255 is red in the low byte, hence background #ff0000. The -2 item names a checkpoint called
    // start, -1 draws a line, and each -11 marker sets the list of the item after it.
    const QByteArray block = "-8 1 3\r\n-7 0 -1 0 0 0 0 255\r\n-2 1 0 0 0 0 0 0\r\nstart\r\n0 1 0 0 0 0\r\nA\r\n"
                             "-1 0 0 0 0 0 255 0 2\r\n-11 0 0 0 0 0 0 0 1 1\r\n0 1 -1 1 0 0\r\nItem\r\n"
                             "-11 0 0 0 0 0 0 0 1 0\r\n0 1 -1 1 0 0\r\nNext\r\n";
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    QCOMPARE(DocumentDump::describe(document),
             QStringLiteral("background #ff0000\nP[left,0,0,0,0,0] 'A'{Arial,10,fg=#000000}\nP[left,0,0,0,0,0,line]\n"
                            "P[left,0,0,0,0,0,list=-1/1] 'Item'{Arial,10,fg=#000000}\n"
                            "P[left,0,0,0,0,0,list=-1/1] 'Next'{Arial,10,fg=#000000}"));
    // The checkpoint name becomes an anchor name on the text that follows it.
    QCOMPARE(formatOf(document, QStringLiteral("A")).anchorNames(), QStringList{u"start"_s});
    // The blocks run A, line, Item, Next, so the third and the last must share one QTextList.
    QCOMPARE(document.begin().next().next().textList(), document.lastBlock().textList());
}

void TestRvfReader::keepsWhatWasReadBeforeDamage_data()
{
    QTest::addColumn<QByteArray>("damage");

    // Each row appends damage after a good paragraph; the read must fail yet keep Kept.
    QTest::newRow("binary block longer than the data")
        << "-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n" + QByteArray("\xFF\xFF\xFF\x7F", 4);
    QTest::newRow("negative binary length") << "-3 3 0 0 2 0 0\r\n\r\nTBitmap\r\n" + QByteArray("\xFE\xFF\xFF\xFF", 4);
    QTest::newRow("header is not numbers") << QByteArray("x y z\r\n");
    QTest::newRow("more lines than the data") << QByteArray("0 999999999 0 0 0 0\r\nA\r\n");
    // 99999999999 does not fit in a 32-bit int.
    QTest::newRow("line count beyond any input") << QByteArray("0 99999999999 0 0 0 0\r\nA\r\nB\r\n");
    // The explicit length 13 keeps the NUL and the byte after it in the data.
    QTest::newRow("unicode line without end") << QByteArray("0 1 0 8 0 0\r\nA\0B", 13);
    QTest::newRow("odd hex") << QByteArray("0 1 0 8 3 0\r\n410\r\n");
    // Both rows give the styles item too few or wrong bytes for a style collection.
    QTest::newRow("style collection without its marker") << "-9 2 0 0 2 0 1\r\nRVStyle1\r\n" + binary("\x01\x02");
    QTest::newRow("truncated style collection")
        << "-9 2 0 0 2 0 1\r\nRVStyle1\r\n" + binary(defaultTextStyles().left(60));
    // The grid sizes written here are far beyond anything the data could fill.
    QTest::newRow("absurd table grid") << "-60 3 0 0 2 0 \r\n\r\n1\r\n" +
                                              binary("TPF0" + shortString("T") + shortString("") + shortString("C") +
                                                     "\x04\xFF\xFF\xFF\x7F\x04\xFF\xFF\xFF\x7F\x01");
    // Two cells are given for a 1x1 grid, and the second also lacks an RVF header.
    QTest::newRow("table cell beyond the grid")
        << "-60 3 0 0 2 0 \r\n\r\n1\r\n" + binary(tableStream(1, 1, {{1, "0 1 0 0 0 0\r\nX\r\n"}, {1, "Y"}}));
}

void TestRvfReader::keepsWhatWasReadBeforeDamage()
{
    QFETCH(QByteArray, damage);
    QTextDocument document;
    // readRvf must return false, and the check below shows the text read before the damage stays.
    QVERIFY(!readRvf("-8 1 3\r\n0 1 0 0 0 0\r\nKept\r\n" + damage, document));
    QCOMPARE(document.begin().text(), QStringLiteral("Kept"));
}

void TestRvfReader::detectsFormat_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<int>("format");

    // Empty input has its own result, separate from Unknown.
    QTest::newRow("empty") << QByteArray() << int(RichTextFormat::Empty);
    QTest::newRow("version line") << QByteArray("-8 1 3\r\n") << int(RichTextFormat::Rvf);
    // A five-number header is enough to recognise RVF without the version line.
    QTest::newRow("old item header") << QByteArray("0 1 0 0 0\r\nA\r\n") << int(RichTextFormat::Rvf);
    QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi x}") << int(RichTextFormat::Rtf);
    // White space and a UTF-8 byte-order mark before {\rtf are skipped.
    QTest::newRow("rtf after white space") << QByteArray("\r\n {\\rtf1 x}") << int(RichTextFormat::Rtf);
    QTest::newRow("rtf after a byte-order mark") << QByteArray("\xEF\xBB\xBF{\\rtf1 x}") << int(RichTextFormat::Rtf);
    // Numbers that do not form an item header are not taken for RVF.
    QTest::newRow("plain text") << QByteArray("Hello 1 2 3") << int(RichTextFormat::Unknown);
}

void TestRvfReader::detectsFormat()
{
    QFETCH(QByteArray, block);
    QFETCH(int, format);
    QCOMPARE(int(detectRichTextFormat(block)), format);
}

LESLOPER_TEST_MAIN(TestRvfReader)
#include "tst_rvfreader.moc"
