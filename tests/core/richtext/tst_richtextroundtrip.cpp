/*
 * Checks that the rich-text readers and writers keep documents intact. Each builder function fills
 * a QTextDocument with one kind of content, and editorDocumentsSurvive passes it through RVF and
 * RTF, comparing DocumentDump descriptions and rewritten bytes. The other slots check that
 * hand-written RVF records the document cannot show are written back byte for byte, that written
 * RVF holds given literal lines, that awkward characters do not break either format, that unrtf
 * reads the RTF, and that plain text gets list labels. describeRvf and describeRtf read bytes into
 * a fresh document and return its description or 'read failed'.
 */
#include "documentdump.h"
#include "rvfsamples.h"

#include "richtext/pictures.h"
#include "richtext/richtext.h"
#include "richtext/richtextproperties.h"
#include "util/testmain.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

using namespace Lesloper;
using namespace Qt::Literals::StringLiterals;

namespace {

using Build = void (*)(QTextDocument &);

// Names only the family and size and leaves every other property unset, so the description takes
// colour and weight from their defaults.
QTextCharFormat font(const QString &family, qreal points)
{
    QTextCharFormat format;
    format.setFontFamilies(QStringList{family});
    format.setFontPointSize(points);
    return format;
}

// Builds one paragraph of five runs. The same format is changed between inserts, so 'bold italic
// underlined' is still bold. DocumentDump does not print vertical alignment, so the superscript is
// covered only by the comparison of rewritten RVF bytes.
void formattedRuns(QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextCharFormat format = font(u"Arial"_s, 10);
    cursor.insertText(u"plain "_s, format);
    format.setFontWeight(QFont::Bold);
    cursor.insertText(u"bold "_s, format);
    format.setFontItalic(true);
    format.setFontUnderline(true);
    cursor.insertText(u"bold italic underlined "_s, format);
    QTextCharFormat other = font(u"Courier New"_s, 14);
    other.setFontStrikeOut(true);
    other.setForeground(QColor(0xFF, 0, 0));
    other.setBackground(QColor(0xFF, 0xFF, 0));
    cursor.insertText(u"struck red on yellow"_s, other);
    // Assigning a fresh format drops the strike-out and colours of the previous run.
    other = font(u"Times New Roman"_s, 8);
    other.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(u"2"_s, other);
}

// Three paragraphs: a centred one, a right-aligned one that describes as 'P[right,0,0,0,6,8]', and
// a justified one that describes as 'P[justify,24,12,-12,0,0]' because the format is reset before
// it. The tab position is not printed by DocumentDump.
void paragraphFormats(QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    cursor.setBlockFormat(format);
    cursor.insertText(u"centred"_s, font(u"Arial"_s, 12));
    format.setAlignment(Qt::AlignRight);
    format.setTopMargin(6);
    format.setBottomMargin(8);
    cursor.insertBlock(format);
    cursor.insertText(u"right, spaced"_s);
    format = QTextBlockFormat();
    format.setAlignment(Qt::AlignJustify);
    format.setLeftMargin(24);
    format.setRightMargin(12);
    format.setTextIndent(-12);
    format.setTabPositions({QTextOption::Tab(96, QTextOption::RightTab)});
    cursor.insertBlock(format);
    cursor.insertText(u"justified\tindented"_s);
}

// A text link whose target holds quotes and has a tooltip, plus an 8x6 PNG linked to '#top'. The
// tooltip is not described, but writesWhatTheOriginalEditorLoads finds it in the RVF bytes.
void hyperlinks(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.insertText(u"see "_s, font(u"Arial"_s, 10));
    QTextCharFormat link = font(u"Arial"_s, 10);
    link.setAnchor(true);
    link.setAnchorHref(u"https://www.example.com/a?b=\"c\""_s);
    link.setFontUnderline(true);
    link.setForeground(QColor(0, 0x80, 0));
    link.setToolTip(u"Open de site"_s);
    cursor.insertText(u"the site"_s, link);
    cursor.insertText(u" or "_s, font(u"Arial"_s, 10));
    QTextImageFormat picture = pictureFormat(document, RvfSamples::picture("PNG", QSize(8, 6)));
    picture.setAnchor(true);
    picture.setAnchorHref(u"#top"_s);
    cursor.insertImage(picture);
}

// U+2028 stays inside the first paragraph as a line break, and the two insertBlock calls leave one
// empty paragraph between the texts.
void breaksAndEmptyParagraphs(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.insertText(u"line one\u2028line two\tafter a tab"_s, font(u"Arial"_s, 10));
    cursor.insertBlock();
    cursor.insertBlock();
    cursor.insertText(u"after two paragraph ends"_s);
    QTextBlockFormat line;
    line.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    cursor.insertBlock(line);
    // insertBlock() without a format copies the current block format, so a plain format is passed
    // to keep the rule off the next paragraph.
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(u"below the line"_s);
}

// Three images in one paragraph: a 10x5 JPEG at its own size, and a 4x3 BMP whose format asks for
// 40x30, which DocumentDump prints from the format.
void pictures(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.insertImage(pictureFormat(document, RvfSamples::picture("JPEG", QSize(10, 5))));
    QTextImageFormat stretched = pictureFormat(document, RvfSamples::picture("BMP"));
    stretched.setWidth(40);
    stretched.setHeight(30);
    cursor.insertImage(stretched);
    // A picture the editor pasted: only a resource, no original bytes.
    QImage pasted(6, 6, QImage::Format_RGB32);
    pasted.fill(Qt::blue);
    document.addResource(QTextDocument::ImageResource, QUrl(u"pasted"_s), pasted);
    QTextImageFormat format;
    format.setName(u"pasted"_s);
    // The size is set in the format because DocumentDump reads only the format and would print 0x0
    // for unset values.
    format.setWidth(6);
    format.setHeight(6);
    cursor.insertImage(format);
}

// Text, a 2x3 table of single letters and text after it, with cell (1,2) given a grey background.
void table(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.insertText(u"before"_s, font(u"Arial"_s, 10));
    QTextTable *table = cursor.insertTable(2, 3);
    const char16_t *texts[] = {u"a", u"b", u"c", u"d", u"e", u"f"};
    // index / 3 and index % 3 map 0..5 to rows and columns; for example, index 5 goes to row 1,
    // column 2 and gets 'f'.
    for (int index = 0; index < 6; ++index)
        table->cellAt(index / 3, index % 3)
            .firstCursorPosition()
            .insertText(QString::fromUtf16(texts[index]), font(u"Arial"_s, 10));
    QTextTableCell cell = table->cellAt(1, 2);
    QTextTableCellFormat coloured = cell.format().toTableCellFormat();
    coloured.setBackground(QColor(0xC0, 0xC0, 0xC0));
    cell.setFormat(coloured);
    // lastCursorPosition is inside the last cell, and moving to the next block lands in the block
    // after the table, which then gets 'after'.
    QTextCursor after = table->lastCursorPosition();
    after.movePosition(QTextCursor::NextBlock);
    after.insertText(u"after"_s, font(u"Arial"_s, 10));
}

// Qt keeps an empty block after every table; one that holds a line is content, not that block.
void lineAfterTable(QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextTable *table = cursor.insertTable(1, 1);
    table->cellAt(0, 0).firstCursorPosition().insertText(u"cel"_s, font(u"Arial"_s, 10));
    QTextCursor after = table->lastCursorPosition();
    after.movePosition(QTextCursor::NextBlock);
    QTextBlockFormat line;
    line.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::PercentageLength, 100));
    after.setBlockFormat(line);
}

// The top row becomes one 1x2 cell while row 1 keeps two cells. The row for this builder skips the
// RTF legs.
void mergedCells(QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextTable *table = cursor.insertTable(2, 2);
    table->mergeCells(0, 0, 1, 2);
    table->cellAt(0, 0).firstCursorPosition().insertText(u"wide"_s, font(u"Arial"_s, 10));
    table->cellAt(1, 1).firstCursorPosition().insertText(u"x"_s, font(u"Arial"_s, 10));
}

// A disc list of two items, a plain paragraph, then a decimal list of two items. insertBlock()
// copies the block format, list membership included, so 'bullet two' stays in the list, while the
// plain format passed before 'between' takes that paragraph out.
void lists(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.insertText(u"intro"_s, font(u"Arial"_s, 10));
    cursor.insertBlock();
    cursor.createList(QTextListFormat::ListDisc);
    cursor.insertText(u"bullet one"_s);
    cursor.insertBlock();
    cursor.insertText(u"bullet two"_s);
    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText(u"between"_s);
    cursor.insertBlock();
    cursor.createList(QTextListFormat::ListDecimal);
    cursor.insertText(u"first"_s);
    cursor.insertBlock();
    cursor.insertText(u"second"_s);
}

// Covers Latin-1, symbols, Greek, CJK, a character outside the BMP and the braces and backslash
// RTF treats as syntax, plus a link target with a non-ASCII character.
void unicodeText(QTextDocument &document)
{
    QTextCursor cursor(&document);
    cursor.insertText(u"caf\u00E9 \u20AC \u03B1\u03B2\u03B3 \u4E2D\u6587 \U0001F600 {braces} back\\slash"_s,
                      font(u"Arial"_s, 10));
    QTextCharFormat link = font(u"Arial"_s, 10);
    link.setAnchor(true);
    link.setAnchorHref(u"https://example.com/\u03B1"_s);
    cursor.insertText(u" \u03B1-link"_s, link);
}

// Overline and a root frame background, which reaches the description as its first line. This row
// checks only the RVF trip.
void overlineAndBackground(QTextDocument &document)
{
    QTextCursor cursor(&document);
    QTextCharFormat format = font(u"Arial"_s, 10);
    format.setFontOverline(true);
    cursor.insertText(u"over"_s, format);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setBackground(QColor(0xFF, 0xFE, 0xDF));
    document.rootFrame()->setFrameFormat(root);
}

// A failed read returns a fixed text instead of a description, so QCOMPARE shows the failure
// against the expected description.
QString describeRvf(const QByteArray &rvf)
{
    QTextDocument document;
    return readRvf(rvf, document) ? DocumentDump::describe(document) : u"read failed"_s;
}

QString describeRtf(const QByteArray &rtf)
{
    QTextDocument document;
    return readRtf(rtf, document) ? DocumentDump::describe(document) : u"read failed"_s;
}

} // namespace

class TestRichTextRoundTrip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void editorDocumentsSurvive_data();
    void editorDocumentsSurvive();
    void writesWhatTheOriginalEditorLoads();
    void writesUtf8StringsOnlyWhenNeeded();
    void writesAnEmptyDocumentAsNothing();
    void keepsWhatItCannotShow();
    void keepsObjectRecords_data();
    void keepsObjectRecords();
    void strayCharactersCannotBreakTheBlock();
    void peerReaderReadsOurRtf();
    void writesListLabelsInPlainText();
};

void TestRichTextRoundTrip::editorDocumentsSurvive_data()
{
    // Each row names a builder and whether the RTF legs of the trip also run.
    QTest::addColumn<Build>("build");
    QTest::addColumn<bool>("rtfKeepsAll");

    QTest::newRow("formatted runs") << Build(formattedRuns) << true;
    QTest::newRow("paragraph formats") << Build(paragraphFormats) << true;
    QTest::newRow("hyperlinks") << Build(hyperlinks) << true;
    QTest::newRow("breaks and empty paragraphs") << Build(breaksAndEmptyParagraphs) << true;
    QTest::newRow("pictures") << Build(pictures) << true;
    QTest::newRow("table") << Build(table) << true;
    QTest::newRow("line after a table") << Build(lineAfterTable) << true;
    QTest::newRow("lists") << Build(lists) << true;
    QTest::newRow("unicode") << Build(unicodeText) << true;
    QTest::newRow("merged cells") << Build(mergedCells) << false;
    QTest::newRow("overline and background") << Build(overlineAndBackground) << false;
}

// RVF to document to RVF, RTF likewise, and RVF to RTF and back: the document shows the same each time, and
// writing what was read gives the same bytes again.
void TestRichTextRoundTrip::editorDocumentsSurvive()
{
    QFETCH(Build, build);
    QFETCH(bool, rtfKeepsAll);
    QTextDocument document;
    build(document);
    // The description of the built document is the reference for every read that follows.
    const QString expected = DocumentDump::describe(document);

    const QByteArray rvf = writeRvf(document);
    QTextDocument fromRvf;
    QVERIFY(readRvf(rvf, fromRvf));
    QCOMPARE(DocumentDump::describe(fromRvf), expected);
    // Writing the read document must reproduce the first RVF bytes exactly, so anything the writer
    // puts in and DocumentDump does not print must also survive the reader.
    QCOMPARE(writeRvf(fromRvf), rvf);
    if (!rtfKeepsAll)
        return;
    // RTF is compared by description only, not by bytes.
    QCOMPARE(describeRtf(writeRtf(document)), expected);
    // Reads the RTF written from the RVF copy and then goes through RVF again, so a loss on either
    // side shows in the final description.
    const QByteArray rtfFromRvf = writeRtf(fromRvf);
    QTextDocument viaRtf;
    QVERIFY(readRtf(rtfFromRvf, viaRtf));
    QCOMPARE(describeRvf(writeRvf(viaRtf)), expected);
}

// Compares literal pieces of the RVF written for the hyperlinks document against fixed bytes, so
// any change to the writer's layout of headers, items, styles or layout blocks fails here.
void TestRichTextRoundTrip::writesWhatTheOriginalEditorLoads()
{
    QTextDocument document;
    hyperlinks(document);
    const QByteArray rvf = writeRvf(document);
    // The output must begin with exactly these four lines.
    QVERIFY(rvf.startsWith("-8 1 3\r\n-7 0 -1 0 0 0 0 536870911\r\n-9 2 0 0 2 0 1\r\nRVStyle1\r\n"));
    // Text as Unicode items in binary form, links with their targets as quoted string tags.
    QVERIFY(rvf.contains("0 1 0 8 0 0\r\n" + RvfSamples::utf16(u"see "_s) + "\x29\x20"));
    // Quotes in the target are doubled inside the quoted string, so a?b="c" is written as
    // "a?b=""c""".
    QVERIFY(rvf.contains(" 1 -1 9 0 \"https://www.example.com/a?b=\"\"c\"\"\" \"Open de site\"\r\n" +
                         RvfSamples::utf16(u"the site"_s)));
    QVERIFY(rvf.contains("-10 5 -1 1 2 \"#top\" 0\r\n\r\nTBitmap\r\nwidth=8\r\nheight=6\r\n"));
    // The styles it uses, with the link style marked as such; the paragraph and list styles and the layout.
    QVERIFY(rvf.contains(QByteArray("\x04Jump\x09", 6)));
    QVERIFY(rvf.contains(QByteArray("\x07Unicode\x09", 9)));
    QVERIFY(rvf.contains("-9 2 0 0 2 0 2\r\nRVStyle1\r\n"));
    QVERIFY(rvf.contains("-9 2 0 0 2 0 4\r\nRVStyle1\r\n"));
    // RvfSamples::binary puts the length of the fixed bytes in front of them.
    QVERIFY(rvf.contains(
        "-9 2 0 0 2 0 3\r\n\r\n" +
        RvfSamples::binary(QByteArray::fromHex("000000001900000005000000050000000500000005000000000000000000000000"))));
}

void TestRichTextRoundTrip::writesUtf8StringsOnlyWhenNeeded()
{
    QTextDocument document;
    unicodeText(document);
    const QByteArray rvf = writeRvf(document);
    // With a non-ASCII link target the first line gains a fourth value, which the ASCII-only
    // hyperlinks output at 568 lacks, and U+03B1 is written as the UTF-8 bytes CE B1.
    QVERIFY(rvf.startsWith("-8 1 3 1\r\n"));
    QVERIFY(rvf.contains("\"https://example.com/\xCE\xB1\""));
}

void TestRichTextRoundTrip::writesAnEmptyDocumentAsNothing()
{
    QTextDocument document;
    // An empty document writes zero bytes, and empty input reads back through readRichText as an
    // empty document.
    QCOMPARE(writeRvf(document), QByteArray());
    QTextDocument read;
    QVERIFY(readRichText(QByteArray(), read));
    QVERIFY(read.isEmpty());
    // One empty line in a heading style is content, not an empty document.
    QVERIFY(readRvf("-8 1 3\r\n1 1 0 0 0 0\r\n\r\n", read));
    QVERIFY(!writeRvf(read).isEmpty());
    // The written bytes must read back to the same description as the document read from the
    // hand-written line.
    QCOMPARE(describeRvf(writeRvf(read)), DocumentDump::describe(read));
}

// Controls, image-list bullets, unknown records and picture kinds, the background picture and the page set-up
// are written back as they were read.
void TestRichTextRoundTrip::keepsWhatItCannotShow()
{
    // The control's body is kept as ASCII hex text; the test only needs the same bytes back.
    const QByteArray control = "\r\n\r\nTEdit\r\n" + QByteArray("545046300554456469740545646974310000").append("\r\n");
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
    const QByteArray background = RvfSamples::picture("BMP");
    // Record headers are joined to their bodies in one block, with binary bodies passed through
    // RvfSamples::binary so each carries its length.
    const QByteArray block = "-8 1 3\r\n-7 2 0 0 2 0 2 255\r\nTBitmap\r\n" + RvfSamples::binary(background) +
                             "-9 1 0 0 0 0 7\r\nUnits=1\r\n0 1 0 0 0 0\r\nA\r\n-5 3 -1 1 0 0 0" + control +
                             "-6 1 -1 1 0 \"tag\" 3 7\r\nbullet\r\n-206 0 -1 1 0 0\r\n" +
                             "-3 3 0 0 2 0 1\r\n\r\nTSVGGraphic\r\n" + RvfSamples::binary(svg);
    QTextDocument document;
    QVERIFY(readRvf(block, document));
    const QByteArray rvf = writeRvf(document);
    QVERIFY(rvf.contains("-7 2 0 0 2 0 2 255\r\nTBitmap\r\n" + RvfSamples::binary(background)));
    QVERIFY(rvf.contains("-9 1 0 0 0 0 7\r\nUnits=1\r\n"));
    QVERIFY(rvf.contains("-5 3 -1 1 0 0 0" + control));
    QVERIFY(rvf.contains("-6 1 -1 1 0 \"tag\" 3 7\r\nbullet\r\n"));
    QVERIFY(rvf.contains("-206 0 -1 1 0 0\r\n"));
    // The SVG record comes back with width=32 and height=32 lines the input did not have, while
    // its body bytes stay as read.
    QVERIFY(rvf.contains("\r\nTSVGGraphic\r\nwidth=32\r\nheight=32\r\n" + RvfSamples::binary(svg)));
    QTextDocument again;
    QVERIFY(readRvf(rvf, again));
    // A second read and write must give the same bytes, so kept records survive repeated trips.
    QCOMPARE(writeRvf(again), rvf);
}

void TestRichTextRoundTrip::keepsObjectRecords_data()
{
    // Each row is one object record placed after a text line, and target is the link its box
    // should carry, empty when none.
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("target");

    QTest::newRow("hotspot") << QByteArray("-4 1 -1 1 0 \"https://x.nl/\" 2 5 6\r\nspot\r\n") << u"https://x.nl/"_s;
    QTest::newRow("label") << QByteArray("-200 6 -1 1 0 0 0\r\nLabel\r\n0\r\n0\r\n0\r\nno-protect\r\n\r\n")
                           << QString();
    QTest::newRow("sequence") << QByteArray("-202 10 -1 1 0 0 0\r\nfig\r\n0\r\n0\r\n1\r\n0\r\n0\r\n0\r\n"
                                            "no-protect\r\n\r\nFigure %s\r\n")
                              << QString();
    // The footnote's body is itself a small RVF document, length-prefixed by RvfSamples::binary.
    QTest::newRow("footnote, binary") << "-203 8 -1 1 2 0 0\r\n0\r\n0\r\n0\r\nno-protect\r\n0\r\n1\r\n\r\n" +
                                             RvfSamples::binary("-8 1 3\r\n0 1 0 0 0 0\r\nnote\r\n")
                                      << QString();
    QTest::newRow("picture without body") << QByteArray("-3 1 -1 1 1 0 0\r\nname\r\n") << QString();
}

// Objects we can only show as a box are written back as they were read.
void TestRichTextRoundTrip::keepsObjectRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, target);
    QTextDocument document;
    QVERIFY(readRvf("-8 1 3\r\n0 1 0 0 0 0\r\nA\r\n" + record, document));
    QCOMPARE(DocumentDump::describe(document),
             u"P[left,0,0,0,0,0] 'A'{Arial,10,fg=#000000} [image %1%2]"_s.arg(
                 target.isEmpty() ? u"32x32"_s : u"16x16"_s, target.isEmpty() ? QString() : u" href="_s + target));
    const QByteArray rvf = writeRvf(document);
    // The written RVF must end with the exact record, and on failure the last bytes are shown in
    // hex.
    QVERIFY2(rvf.endsWith(record), rvf.right(record.size() + 20).toHex().constData());
}

// Characters that end lines, names or strings in the file formats are kept out of what the writers write.
void TestRichTextRoundTrip::strayCharactersCannotBreakTheBlock()
{
    QTextDocument document;
    QTextCharFormat format = font(u"Odd;Font}"_s, 10);
    format.setAnchor(true);
    format.setAnchorHref(u"x\u0000\r\n\"y"_s);
    QTextCursor(&document).insertText(u"a\u0000b\u0001c"_s, format);
    QTextDocument fromRvf;
    QVERIFY(readRvf(writeRvf(document), fromRvf));
    // The RVF trip drops the NUL but keeps U+0001, so 'a', NUL, 'b', U+0001, 'c' reads back as
    // 'ab', U+0001, 'c'.
    QCOMPARE(fromRvf.toPlainText(), u"ab\u0001c"_s);
    // The link target keeps CR, LF and the quote, and loses only the NUL.
    QCOMPARE(QTextCursor(fromRvf.lastBlock()).block().begin().fragment().charFormat().anchorHref(), u"x\r\n\"y"_s);
    QTextDocument fromRtf;
    QVERIFY(readRtf(writeRtf(document), fromRtf));
    // The RTF trip drops both control characters.
    QCOMPARE(fromRtf.toPlainText(), u"abc"_s);
    const QTextCharFormat read = fromRtf.firstBlock().begin().fragment().charFormat();
    // The semicolon, which ends a font name in an RTF font table, is removed from the family,
    // while the brace stays.
    QCOMPARE(read.fontFamilies().toStringList(), QStringList{u"OddFont}"_s});
    QCOMPARE(read.anchorHref(), u"x\"y"_s); // RTF text has no line ends
}

// Writes RTF for a link, accented text and a table to a temporary file, runs unrtf --html on it
// and looks for each piece in the HTML. The test is skipped when unrtf is not found on the path.
void TestRichTextRoundTrip::peerReaderReadsOurRtf()
{
    const QString unrtf = QStandardPaths::findExecutable(u"unrtf"_s);
    if (unrtf.isEmpty())
        QSKIP("unrtf is not installed (scripts/bootstrap installs it)");
    QTextDocument document;
    hyperlinks(document);
    QTextCursor cursor(&document);
    // The new paragraph goes after the linked picture, while table() opens its own cursor at the
    // start, so 'before' and the table land at the top of the document.
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(u"caf\u00E9 \u20AC \u03B1"_s, font(u"Arial"_s, 10));
    table(document);
    QTemporaryDir folder;
    QFile file(folder.filePath(u"ours.rtf"_s));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(writeRtf(document));
    file.close();
    QProcess process;
    process.start(unrtf, {u"--html"_s, file.fileName()});
    // Waits up to 30 seconds, and a timeout fails the test.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(html.contains(u"https://www.example.com/"_s), qPrintable(html));
    // The accented line is expected as HTML entities in unrtf's output.
    for (const QString &text : {u"see "_s, u"caf&eacute; &euro; &alpha;"_s, u"before"_s, u"after"_s, u"<table"_s})
        QVERIFY2(html.contains(text), qPrintable(text + u" missing in\n"_s + html));
}

void TestRichTextRoundTrip::writesListLabelsInPlainText()
{
    QTextDocument document;
    document.setHtml(u"<p>Boodschappen:</p><ul><li>brood</li><li>kaas<ul type=\"circle\"><li>jong</li></ul></li></ul>"
                     "<ol><li>een</li><li>twee</li></ol><ol type=\"a\"><li>x</li></ol><p>klaar&nbsp;nu</p>"_s);
    // Bullets become U+2022 and a tab, the nested circle item gets a leading tab and U+25E6,
    // ordered lists number as '1.' and 'a.', and the no-break space becomes a plain space.
    QCOMPARE(writePlainText(document),
             u"Boodschappen:\n\u2022\tbrood\n\u2022\tkaas\n\t\u25E6\tjong\n1.\teen\n2.\ttwee\na.\tx\nklaar nu"_s);
}

LESLOPER_TEST_MAIN(TestRichTextRoundTrip)
#include "tst_richtextroundtrip.moc"
