#pragma once

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace Lesloper {

struct RvfStyleSheet;

enum class RichTextFormat { Empty, Rvf, Rtf, Unknown };

// Which format a block holds, from its content.
RichTextFormat detectRichTextFormat(const QByteArray &block);

// Why a reader returned false.
enum class ReadShortfall {
    Damaged,   // part of the block could not be read; the document holds what came before the fault
    NestingCut // RTF groups nested past the reader's limit were flattened: all text is there, not all formatting
};

// A sentence for a message about the shortfall.
QString describeShortfall(ReadShortfall shortfall);

// The readers fill the document with what they can read. They return false when part of the block
// could not be read, and then say why in shortfall where asked. They never throw.
bool readRvf(const QByteArray &block, QTextDocument &document);
bool readRtf(const QByteArray &block, QTextDocument &document);
bool readRtf(const QByteArray &block, QTextDocument &document, ReadShortfall &shortfall);
// readRvf for blocks that were written against another style sheet and may not carry their own styles, such
// as the editor window's (editorWindowStyleSheet() in richtext/rvfstylesheet.h). readRvf uses the comment
// editor's sheet.
bool readRvf(const QByteArray &block, QTextDocument &document, const RvfStyleSheet &styles);
// Detects the format first; an empty block gives an empty document.
bool readRichText(const QByteArray &block, QTextDocument &document);
bool readRichText(const QByteArray &block, QTextDocument &document, ReadShortfall &shortfall);

QByteArray writeRvf(const QTextDocument &document);
QByteArray writeRtf(const QTextDocument &document);
// The text as word processors save it: a paragraph a line, list items with their label ("•", "1.", "a)")
// and a tab, nested items indented by a tab a level.
QString writePlainText(const QTextDocument &document);

} // namespace Lesloper
