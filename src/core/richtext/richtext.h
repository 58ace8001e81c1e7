#pragma once

#include <QByteArray>

class QTextDocument;

namespace Lesloper {

struct RvfStyleSheet;

enum class RichTextFormat { Empty, Rvf, Rtf, Unknown };

// Which format a block holds, from its content.
RichTextFormat detectRichTextFormat(const QByteArray &block);

// The readers fill the document with what they can read. They return false when part of the block
// could not be read; the document then holds everything read before the fault. They never throw.
bool readRvf(const QByteArray &block, QTextDocument &document);
bool readRtf(const QByteArray &block, QTextDocument &document);
// readRvf for blocks that were written against another style sheet and may not carry their own styles, such
// as the editor window's (editorWindowStyleSheet() in richtext/rvfstylesheet.h). readRvf uses the comment
// editor's sheet.
bool readRvf(const QByteArray &block, QTextDocument &document, const RvfStyleSheet &styles);
// Detects the format first; an empty block gives an empty document.
bool readRichText(const QByteArray &block, QTextDocument &document);

QByteArray writeRvf(const QTextDocument &document);
QByteArray writeRtf(const QTextDocument &document);

} // namespace Lesloper
