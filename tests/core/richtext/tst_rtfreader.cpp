/*
 * Checks the RTF reader end to end. Each test feeds RTF bytes to readRtf and compares what lands
 * in a QTextDocument in one of three forms: the block texts, per-run text|font|colour|link
 * strings, or the DocumentDump description. Data-driven slots pair a _data function that adds rows
 * with a body that fetches them, so every row runs the same checks. Two slots call hyperlinkTarget
 * and hyperlinkInstruction directly. The last two pass a ReadShortfall to learn why a read fell
 * short, and check that text read before the trouble stays in the document.
 */
#include "documentdump.h"
#include "rvfsamples.h"

#include "richtext/richtext.h"
#include "richtext/richtextproperties.h"
#include "richtext/rtf/rtffield.h"
#include "util/testmain.h"

#include <QTest>
#include <QTextDocument>
#include <QTextList>

using namespace Lesloper;
using namespace Qt::Literals::StringLiterals;

namespace {

QString describe(const QByteArray &rtf)
{
    QTextDocument document;
    // On failure the dump gets the prefix 'read failed: ', so a comparison against an expected
    // dump also fails when the reader gave up, while still showing what it kept.
    if (!readRtf(rtf, document))
        return u"read failed: "_s + DocumentDump::describe(document);
    return DocumentDump::describe(document);
}

} // namespace

// QTest runs the private slots in declaration order, and a slot ending in _data supplies the rows
// for the slot of the same name without that suffix.
class TestRtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsRichEditControlOutput();
    void readsWordProcessorOutput();
    void readsText_data();
    void readsText();
    void runsFollowTheTablesInForce_data();
    void runsFollowTheTablesInForce();
    void marksFootnotesInSuperscript();
    void readsHyperlinkInstructions_data();
    void readsHyperlinkInstructions();
    void readsPictures_data();
    void readsPictures();
    void keepsTextPastTheNestingLimit_data();
    void keepsTextPastTheNestingLimit();
    void keepsWhatWasReadBeforeDamage_data();
    void keepsWhatWasReadBeforeDamage();
};

// Shaped like the Windows rich-text control's output (WordPad): \pard runs, \pn bullets, a HYPERLINK field.
void TestRtfReader::readsRichEditControlOutput()
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1043{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
        "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang19 Hello \\b bold\\b0  and \\cf1 red\\cf0  caf\\'e9 "
        "\\u8364?\\par\r\n"
        "\\pard\\qc\\i centred\\i0\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 one\\par\r\n"
        "{\\pntext\\f1\\'B7\\tab}two\\par\r\n"
        "\\pard{\\field{\\*\\fldinst{HYPERLINK \"https://www.example.com/\" }}{\\fldrslt{\\ul\\cf2 "
        "example}}}\\f0\\fs22\\par\r\n}\r\n";
    // Both bulleted paragraphs share one list. The link run keeps the underline and colour 2 from
    // its field result and takes its href from the instruction.
    QCOMPARE(describe(rtf),
             u"P[left,0,0,0,0,13] 'Hello '{Calibri,11,fg=#000000} 'bold'{Calibri,11,b,fg=#000000}"
             " ' and '{Calibri,11,fg=#000000} 'red'{Calibri,11,fg=#ff0000} ' caf\u00E9 \u20AC'{Calibri,11,fg=#000000}\n"
             "P[center,0,0,0,0,0] 'centred'{Calibri,11,i,fg=#000000}\n"
             "P[left,48,0,-24,0,0,list=-1/1] 'one'{Calibri,11,fg=#000000}\n"
             "P[left,48,0,-24,0,0,list=-1/1] 'two'{Calibri,11,fg=#000000}\n"
             "P[left,0,0,0,0,0] 'example'{Calibri,11,u,fg=#0000ff,href=https://www.example.com/}"_s);
}

// Shaped like a word processor's output: style sheet and info to skip, \u with \'hh fallbacks, a Cyrillic
// font, a Word-style split field instruction with a local target, and a table.
void TestRtfReader::readsWordProcessorOutput()
{
    const QByteArray rtf =
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2"
        "{\\*\\panose 02020603050405020304}Times New Roman{\\*\\falt Times};}{\\f1\\fswiss\\fcharset204 Arial Cyr;}}"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green128\\blue0;}{\\stylesheet{\\ql Normal;}{\\s1 heading 1;}}"
        "{\\info{\\title Secret}{\\author Someone}}{\\*\\rsidtbl \\rsid123}\\paperw11906\\paperh16838\r\n"
        "\\pard\\plain\\ltrpar\\ql\\li0\\ri0\\itap0 \\f0\\fs24 Caf\\u233\\'3f {\\f1\\'cf\\'f0\\'e8}\\par\r\n"
        "\\pard\\plain {\\field{\\*\\fldinst {\\rtlch HYPERLINK \\\\l \"top\" }{\\*\\datafield 00d0c9ea}}"
        "{\\fldrslt {\\cf2 up}}}\\par\r\n"
        "\\trowd\\irow0\\trgaph108\\clcbpat2\\cellx4536\\cellx9072\\pard\\plain\\intbl A1\\cell B1\\cell"
        "\\row\\trowd\\irow1\\trgaph108\\cellx4536\\cellx9072\\pard\\plain\\intbl A2\\cell \\cell\\row\r\n"
        "\\pard\\plain after\\par}";
    // \clcbpat2 picks colour 2, green, as the first cell's background. The second \trowd starts
    // fresh cell properties, so the remaining cells report bg=-. The empty last cell still holds
    // one paragraph with no runs.
    QCOMPARE(
        describe(rtf),
        u"P[left,0,0,0,0,0] 'Caf\u00E9 '{Times New Roman,12,fg=#000000} '\u041F\u0440\u0438'{Arial Cyr,12,fg=#000000}\n"
        "P[left,0,0,0,0,0] 'up'{Times New Roman,12,fg=#008000,href=#top}\n"
        "table 2x2\ncell 0,0 1x1 bg=#008000\n  P[left,0,0,0,0,0] 'A1'{Times New Roman,12,fg=#000000}\n"
        "cell 0,1 1x1 bg=-\n  P[left,0,0,0,0,0] 'B1'{Times New Roman,12,fg=#000000}\n"
        "cell 1,0 1x1 bg=-\n  P[left,0,0,0,0,0] 'A2'{Times New Roman,12,fg=#000000}\ncell 1,1 1x1 bg=-\n"
        "  P[left,0,0,0,0,0]\nP[left,0,0,0,0,0] 'after'{Times New Roman,12,fg=#000000}"_s);
}

void TestRtfReader::readsText_data()
{
    // Each row gives an RTF source and the expected block texts joined by newlines.
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");

    QTest::newRow("\\uc2 skips two fallback bytes") << QByteArray("{\\rtf1\\uc2\\u8364\\'80\\'80x}") << u"\u20ACx"_s;
    QTest::newRow("\\uc0 skips nothing") << QByteArray("{\\rtf1\\uc0\\u8364 x}") << u"\u20ACx"_s;
    // Values above 32767 are written as signed 16-bit numbers: -3913 + 65536 = 61623, which is
    // U+F0B7.
    QTest::newRow("negative \\u") << QByteArray("{\\rtf1\\u-3913?}") << u"\uF0B7"_s;
    // -10179 and -8704 become 0xD83D and 0xDE00, a high and a low surrogate that combine into the
    // single code point U+1F600.
    QTest::newRow("surrogate pair") << QByteArray("{\\rtf1\\u-10179?\\u-8704?}") << u"\U0001F600"_s;
    QTest::newRow("skip ends with the group") << QByteArray("{\\rtf1{\\uc3\\u8364}abc}") << u"\u20ACabc"_s;
    QTest::newRow("escaped braces and backslash") << QByteArray("{\\rtf1 a\\{b\\}c\\\\d}") << u"a{b}c\\d"_s;
    // \line becomes U+2028 inside the block rather than a new block; \emdash maps to U+2014 and \~
    // to a no-break space.
    QTest::newRow("line, tab and specials")
        << QByteArray("{\\rtf1 a\\line b\\tab c\\emdash\\~d}") << u"a\u2028b\tc\u2014\u00A0d"_s;
    QTest::newRow("unknown starred group skipped") << QByteArray("{\\rtf1 a{\\*\\unknownthing hidden}b}") << u"ab"_s;
    // An unknown control word, its number and its delimiting space are dropped, and reading
    // carries on with b.
    QTest::newRow("unknown word kept going") << QByteArray("{\\rtf1 a\\unknownword12 b}") << u"ab"_s;
    QTest::newRow("hidden text") << QByteArray("{\\rtf1 a{\\v hidden}b}") << u"ab"_s;
    // \mac with \ansicpg selects a Macintosh code page for \'hh bytes. The next rows cover a
    // double-byte Mac page, a Mac charset set on a font, and a Mac page the reader has no codec
    // for.
    QTest::newRow("mac code page") << QByteArray("{\\rtf1\\mac\\ansicpg10000 \\'8e}") << u"\u00E9"_s;
    QTest::newRow("mac japanese code page")
        << QByteArray("{\\rtf1\\mac\\ansicpg10001 \\'83\\'56\\'83\\'93}") << u"\u30B7\u30F3"_s;
    QTest::newRow("mac cyrillic charset")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset89 X;}}\\f0 \\'80\\'e0}") << u"\u0410\u0430"_s;
    QTest::newRow("mac code page without a codec reads as mac roman")
        << QByteArray("{\\rtf1\\mac\\ansicpg10004 \\'8e}") << u"\u00E9"_s;
    QTest::newRow("unicode alternative of \\upr")
        << QByteArray("{\\rtf1 a{\\upr{\\'3f}{\\*\\ud{\\u8364\\'80}}}b}") << u"a\u20ACb"_s;
    QTest::newRow("nested table text") << QByteArray("{\\rtf1 a{\\*\\nesttableprops b}c}") << u"abc"_s;
    // Bare CR and LF bytes are not text in RTF, while a backslash right before the line end acts
    // as \par.
    QTest::newRow("line ends are ignored") << QByteArray("{\\rtf1 a\r\nb}") << u"ab"_s;
    QTest::newRow("backslash line end is a paragraph") << QByteArray("{\\rtf1 a\\\r\nb}") << u"a\nb"_s;
    QTest::newRow("page break") << QByteArray("{\\rtf1 a\\page b}") << u"a\nb"_s;
    // Bytes before the opening brace and after the closing one are ignored.
    QTest::newRow("text outside the document group") << QByteArray(" x{\\rtf1 a}y") << u"a"_s;
    // Footnote bodies move to paragraphs after the main text. Each \chftn, in the text and in the
    // footnote, prints the footnote's running number.
    QTest::newRow("footnote at the end")
        << QByteArray("{\\rtf1 Tekst{\\super\\chftn}{\\footnote\\pard\\plain{\\super\\chftn} Noot.}verder\\par}")
        << u"Tekst1verder\n1 Noot."_s;
    // The second footnote gets number 2, and the two paragraphs of the first are joined by U+2028
    // into one block.
    QTest::newRow("footnotes numbered, their paragraphs joined")
        << QByteArray("{\\rtf1 a\\chftn{\\footnote\\chftn x\\par y\\par}b\\chftn{\\footnote\\chftn z}}")
        << u"a1b2\n1x\u2028y\n2z"_s;
    // A footnote without \chftn keeps its own mark as plain text.
    QTest::newRow("footnote with a mark of its own") << QByteArray("{\\rtf1 a*{\\footnote * x}}") << u"a*\n* x"_s;
    // The \cell inside the footnote is joined like a paragraph end and does not close the table's
    // cell, so the cell still reads a1 and b follows the table.
    QTest::newRow("footnote in a table cell")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\intbl a\\chftn{\\footnote\\chftn n\\cell m}\\cell\\row\\pard b}")
        << u"\na1\nb\n1n\u2028m"_s; // Qt keeps a block before a table
}

void TestRtfReader::readsText()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QTextDocument document;
    // Only success is checked here; shortfall reasons are tested in the last two slots.
    QVERIFY(readRtf(rtf, document));
    QStringList blocks;
    // Table cells are blocks of the document too, so their text appears in this walk in document
    // order.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks << block.text();
    QCOMPARE(blocks.join(u'\n'), text);
}

void TestRtfReader::runsFollowTheTablesInForce_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QStringList>("runs"); // text | font | colour | link

    // A second \fonttbl redefines \f0, so text after it uses the new family while earlier runs
    // keep theirs.
    QTest::newRow("font table given again")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 a{\\fonttbl{\\f0 Courier New;}}b}")
        << QStringList{u"a|Arial||"_s, u"b|Courier New||"_s};
    QTest::newRow("colour table given again")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\cf1 a{\\colortbl;\\red0\\green0\\blue255;}b}")
        << QStringList{u"a||#ff0000|"_s, u"b||#0000ff|"_s};
    // Text inside the field result shares run properties with the text around it and differs only
    // in its href.
    QTest::newRow("the same words inside a link")
        << QByteArray("{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt b}}c}")
        << QStringList{u"a|||"_s, u"b|||x"_s, u"c|||"_s};
    // Switching back to \f1 after \f0 restores Times, so each run follows the latest font word.
    QTest::newRow("a word undone") << QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Times;}}\\f1 a\\f0 b\\f1 c}")
                                   << QStringList{u"a|Times||"_s, u"b|Arial||"_s, u"c|Times||"_s};
}

void TestRtfReader::runsFollowTheTablesInForce()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QStringList, runs);
    QTextDocument document;
    QVERIFY(readRtf(rtf, document));
    QStringList read;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto run = block.begin(); !run.atEnd(); ++run) {
            const QTextCharFormat format = run.fragment().charFormat();
            const QBrush foreground = format.foreground();
            // Families are joined with commas, and a missing foreground brush is written as an
            // empty colour, so a run without \cf shows two adjacent bars.
            read << run.fragment().text() + u'|' + format.fontFamilies().toStringList().join(u',') + u'|' +
                        (foreground.style() == Qt::NoBrush ? QString() : foreground.color().name()) + u'|' +
                        format.anchorHref();
        }
    }
    QCOMPARE(read, runs);
}

void TestRtfReader::marksFootnotesInSuperscript()
{
    QTextDocument document;
    // The reference number lands right after a, so the main block reads a1 and the footnote block
    // reads 1x.
    QVERIFY(readRtf("{\\rtf1 a\\chftn{\\footnote\\chftn x}}", document));
    QCOMPARE(document.toPlainText(), u"a1\n1x"_s);
    // A cursor's character format is that of the character before it.
    const auto alignmentBefore = [&document](int position) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        return cursor.charFormat().verticalAlignment();
    };
    QCOMPARE(alignmentBefore(2), QTextCharFormat::AlignSuperScript);                                   // the reference
    QCOMPARE(alignmentBefore(document.lastBlock().position() + 1), QTextCharFormat::AlignSuperScript); // its mark
    // One past the mark is x, which must be back at normal alignment, so superscript covers only
    // the mark.
    QCOMPARE(alignmentBefore(document.lastBlock().position() + 2), QTextCharFormat::AlignNormal);
}

void TestRtfReader::readsHyperlinkInstructions_data()
{
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("isLink");

    // Quotes are removed but the spaces inside them kept.
    QTest::newRow("quoted") << u" HYPERLINK \"https://x.nl/a b\" "_s << u"https://x.nl/a b"_s << true;
    QTest::newRow("unquoted") << u"HYPERLINK https://x.nl/"_s << u"https://x.nl/"_s << true;
    QTest::newRow("lower case, leading backslash") << u"\\hyperlink \"x.htm\""_s << u"x.htm"_s << true;
    // \l with no address gives a target that is only a fragment after #; with an address, the
    // place is appended after #.
    QTest::newRow("local place only") << u"HYPERLINK \\l \"top\""_s << u"#top"_s << true;
    QTest::newRow("address and place") << u"HYPERLINK \"doc.htm\" \\l \"part 2\""_s << u"doc.htm#part 2"_s << true;
    QTest::newRow("switches skipped") << u"HYPERLINK \\o \"tip\" \\t \"_blank\" \\h \"x.htm\""_s << u"x.htm"_s << true;
    // Inside the instruction a doubled backslash stands for one.
    QTest::newRow("doubled backslashes") << u"HYPERLINK \"C:\\\\dir\\\\a.doc\""_s << u"C:\\dir\\a.doc"_s << true;
    // A field that is not HYPERLINK yields no value at all, not an empty target.
    QTest::newRow("other field") << u"PAGE \\* MERGEFORMAT"_s << QString() << false;
}

void TestRtfReader::readsHyperlinkInstructions()
{
    QFETCH(QString, instruction);
    QFETCH(QString, target);
    QFETCH(bool, isLink);
    const std::optional<QString> found = hyperlinkTarget(instruction);
    QCOMPARE(found.has_value(), isLink);
    QCOMPARE(found.value_or(QString()), target);
    // For links, building an instruction from the target and parsing it again must give the same
    // target back.
    if (isLink)
        QCOMPARE(hyperlinkTarget(hyperlinkInstruction(target)).value_or(QString()), target);
}

void TestRtfReader::readsPictures_data()
{
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("description");

    // Each sample is embedded in RTF, and the reader must hand back the exact source bytes in
    // PictureBytes.
    const QByteArray jpeg = RvfSamples::picture("JPEG");
    const QByteArray png = RvfSamples::picture("PNG");
    const QByteArray bmp = RvfSamples::picture("BMP");
    // \picwgoal300 and \pichgoal225 are twips; at 15 twips per unit they give the 20x15 in the
    // dump.
    QTest::newRow("JPEG in hex, sized in twips")
        << "{\\rtf1 {\\pict\\jpegblip\\picw4\\pich3\\picwgoal300\\pichgoal225\r\n" + jpeg.toHex() + "}}" << jpeg
        << u"P[left,0,0,0,0,0] [image 20x15]"_s;
    // \bin is followed by a byte count, one space and then raw bytes. A 60x45 twip goal scaled by
    // 200% is 120x90 twips, which gives 8x6.
    QTest::newRow("PNG as \\bin, scaled")
        << "{\\rtf1 {\\pict\\pngblip\\picwgoal60\\pichgoal45\\picscalex200\\picscaley200\\bin" +
               QByteArray::number(png.size()) + ' ' + png + "}}"
        << png << u"P[left,0,0,0,0,0] [image 8x6]"_s;
    // bmp.mid(14) drops the 14-byte BMP file header, so the RTF holds only the DIB. The expected
    // bytes are the whole file, so the reader must rebuild that header.
    QTest::newRow("DIB becomes a bitmap file")
        << "{\\rtf1 {\\pict\\dibitmap0 " + bmp.mid(14).toHex() + "}}" << bmp << u"P[left,0,0,0,0,0] [image 4x3]"_s;
    // The \shppict picture is used and the \nonshppict fallback is skipped, so only one image
    // appears.
    QTest::newRow("Word's shape picture, fallback skipped")
        << "{\\rtf1 {\\*\\shppict{\\pict\\pngblip " + png.toHex() + "}}{\\nonshppict{\\pict\\wmetafile8 0100}}}" << png
        << u"P[left,0,0,0,0,0] [image 4x3]"_s;
    // A picture inside a field result takes the field's link.
    QTest::newRow("linked picture")
        << "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"https://x.nl/\"}{\\fldrslt {\\pict\\pngblip " + png.toHex() +
               "}}}}"
        << png << u"P[left,0,0,0,0,0] [image 4x3 href=https://x.nl/]"_s;
}

void TestRtfReader::readsPictures()
{
    QFETCH(QByteArray, rtf);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, description);
    QTextDocument document;
    QVERIFY(readRtf(rtf, document));
    QCOMPARE(DocumentDump::describe(document), description);
    // The first fragment of the first block is the image itself, so its character format carries
    // the bytes.
    const QTextCharFormat format = QTextCursor(document.firstBlock()).block().begin().fragment().charFormat();
    QCOMPARE(format.property(RichTextProperty::PictureBytes).toByteArray(), bytes);
}

void TestRtfReader::keepsTextPastTheNestingLimit_data()
{
    QTest::addColumn<QByteArray>("deepest");
    QTest::addColumn<QString>("text");

    // deepest sits inside 3000 nested groups, and each row puts a different construct there.
    QTest::newRow("text") << QByteArray("deep") << u"deep"_s;
    QTest::newRow("skipped destination") << QByteArray("{\\*\\bkmkstart x}deep") << u"deep"_s;
    QTest::newRow("font table") << QByteArray("{\\fonttbl{\\f0 Arial;}}deep") << u"deep"_s;
    // A \par at the bottom of the nesting still splits the text into two blocks.
    QTest::newRow("paragraphs") << QByteArray("{one\\par}two") << u"one\ntwo"_s;
}

// A mail program nests thousands of groups deep; past the limit the reader flattens them and reports the
// document as not wholly read, but no text is lost.
void TestRtfReader::keepsTextPastTheNestingLimit()
{
    QFETCH(QByteArray, deepest);
    QFETCH(QString, text);
    // 3000 groups go past the reader's nesting limit, so the read must report a cut.
    const qsizetype depth = 3000;
    const QByteArray rtf = "{\\rtf1 a" + QByteArray(depth, '{') + deepest + QByteArray(depth, '}') + "b}";
    QTextDocument document;
    // Starting from Damaged proves that readRtf writes NestingCut itself.
    ReadShortfall shortfall = ReadShortfall::Damaged;
    QVERIFY(!readRtf(rtf, document, shortfall));
    QCOMPARE(shortfall, ReadShortfall::NestingCut);
    // a and b lie outside the deep groups, so all three parts must survive in order.
    QCOMPARE(document.toPlainText(), u"a"_s + text + u"b"_s);
}

void TestRtfReader::keepsWhatWasReadBeforeDamage_data()
{
    QTest::addColumn<QByteArray>("damage");

    QTest::newRow("cut short") << QByteArray("{\\b more");
    QTest::newRow("\\bin longer than the data") << QByteArray("{\\pict\\bin999999 abc}}");
    // 5000 unclosed braces end the input inside the nesting, so this row expects Damaged, not the
    // NestingCut of the balanced case above.
    QTest::newRow("groups nested too deep") << QByteArray(5000, '{');
}

void TestRtfReader::keepsWhatWasReadBeforeDamage()
{
    QFETCH(QByteArray, damage);
    QTextDocument document;
    // Starting from NestingCut proves that Damaged is written by the read.
    ReadShortfall shortfall = ReadShortfall::NestingCut;
    QVERIFY(!readRtf("{\\rtf1\\ansi Kept\\par " + damage, document, shortfall));
    QCOMPARE(shortfall, ReadShortfall::Damaged);
    // The paragraph ended by \par before the damage must stay the first block.
    QCOMPARE(document.begin().text(), u"Kept"_s);
}

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included at the end.
LESLOPER_TEST_MAIN(TestRtfReader)
#include "tst_rtfreader.moc"
