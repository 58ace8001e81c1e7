/*
 * Sends a block to the RVF or RTF reader by sniffing its start, and falls back to plain text when
 * neither matches. readRvf clears the document and holds a ReadingBatch open for the whole read.
 * readRichText turns each outcome into a ReadShortfall.
 */
#include "richtext/richtext.h"

#include "document/windows1252.h"
#include "richtext/rtf/rtfgroupstack.h"
#include "richtext/rvf/rvfreader.h"
#include "richtext/rvf/rvfwriter.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace Lesloper {

RichTextFormat detectRichTextFormat(const QByteArray &block)
{
    if (block.isEmpty())
        return RichTextFormat::Empty;
    // Only the first 256 bytes are looked at; whitespace is trimmed after the mark is removed.
    QByteArray start = block.left(256);
    if (start.startsWith("\xEF\xBB\xBF"))
        start.remove(0, 3); // a UTF-8 byte-order mark some editors put before RTF
    start = start.trimmed();
    if (start.startsWith("{\\rtf"))
        return RichTextFormat::Rtf;
    // A version line is the version number followed by a space.
    if (start.startsWith(QByteArray::number(RvfRecord::Version) + ' '))
        return RichTextFormat::Rvf;
    // Files without a version line start with an item header: type, line count, paragraph number.
    static const QRegularExpression header(QStringLiteral("^-?\\d+ \\d+ -?\\d+( |\\r|\\n|$)"));
    // The header pattern is tried on the first line only. For example "5 1 -1" followed by CR
    // matches, "5 x" does not.
    const qsizetype lineEnd = start.indexOf('\n');
    return header.match(QString::fromLatin1(start.left(lineEnd < 0 ? start.size() : lineEnd))).hasMatch()
               ? RichTextFormat::Rvf
               : RichTextFormat::Unknown;
}

bool readRvf(const QByteArray &block, QTextDocument &document)
{
    return readRvf(block, document, commentEditorStyleSheet());
}

bool readRvf(const QByteArray &block, QTextDocument &document, const RvfStyleSheet &styles)
{
    document.clear();
    RvfStyleSheet documentStyles = styles; // the block's own styles replace these as they are read
    RvfReader reader(document, documentStyles);
    // Opened after clear(), so filling the document is a single edit block that closes when
    // readRvf returns.
    const ReadingBatch batch(document);
    return reader.read(block, QTextCursor(&document));
}

QString describeShortfall(ReadShortfall shortfall)
{
    switch (shortfall) {
    case ReadShortfall::NestingCut:
        return QStringLiteral("De groepen zijn dieper genest dan %1 niveaus; daaronder is de opmaak vereenvoudigd, "
                              "de tekst is wel helemaal gelezen.")
            .arg(RtfGroupStack::MaxDepth);
    case ReadShortfall::Damaged:
        break;
    }
    return QStringLiteral("Een deel van de tekst is niet te lezen.");
}

bool readRichText(const QByteArray &block, QTextDocument &document)
{
    ReadShortfall ignored;
    return readRichText(block, document, ignored);
}

bool readRichText(const QByteArray &block, QTextDocument &document, ReadShortfall &shortfall)
{
    switch (detectRichTextFormat(block)) {
    case RichTextFormat::Empty:
        document.clear();
        return true;
    case RichTextFormat::Rvf:
        if (readRvf(block, document))
            return true;
        // The RVF reader gives no reason of its own, so any failure counts as Damaged.
        shortfall = ReadShortfall::Damaged;
        return false;
    case RichTextFormat::Rtf:
        // readRtf sets shortfall itself when it fails.
        return readRtf(block, document, shortfall);
    case RichTextFormat::Unknown:
        break;
    }
    // Neither format: show the bytes as plain text rather than nothing.
    document.clear();
    const QString utf8 = QString::fromUtf8(block);
    // Text with a UTF-8 decoding error is decoded as Windows-1252 instead. Either way the result
    // is marked Damaged.
    document.setPlainText(utf8.contains(QChar::ReplacementCharacter) ? decodeWindows1252(block) : utf8);
    shortfall = ReadShortfall::Damaged;
    return false;
}

QByteArray writeRvf(const QTextDocument &document)
{
    return RvfWriter(document).write();
}

} // namespace Lesloper
