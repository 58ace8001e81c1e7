#pragma once

#include <QByteArrayView>
#include <QTextCharFormat>

namespace Lesloper {

class RtfColorTable;
class RtfFontTable;

// The character properties an RTF group sets (\b, \fs, \cf, ...), and the Qt format they make.
struct RtfCharState
{
    int font = -1; // -1: the document's default font
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool hidden = false;
    int foreground = 0; // colour table index; 0 is the automatic colour
    int background = 0;
    int verticalAlignment = 0; // 0 normal, 1 sub, 2 super

    // Applies a character formatting word; false when the word is none.
    bool applyWord(QByteArrayView word, bool hasParameter, int parameter);
    QTextCharFormat format(const RtfFontTable &fonts, const RtfColorTable &colors) const;

    bool operator==(const RtfCharState &) const = default;
};

} // namespace Lesloper
