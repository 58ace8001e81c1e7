#pragma once

#include "richtext/rtf/rtfcolortable.h"
#include "richtext/rtf/rtfcontentbuilder.h"
#include "richtext/rtf/rtffonttable.h"
#include "richtext/rtf/rtffootnotes.h"
#include "richtext/rtf/rtfgroupstack.h"
#include "richtext/rtf/rtflisttable.h"
#include "richtext/rtf/rtfpicture.h"
#include "richtext/rtf/rtftablebuilder.h"

#include <QByteArray>
#include <QColor>
#include <QString>

#include <utility>
#include <vector>

class QTextDocument;

namespace Lesloper {

class RtfLexer;
struct RtfToken;

// Reads RTF into a document. Each group's destination decides where its words and text go: the font,
// colour and list tables, a picture, a field instruction, or the document's text, which the content builder
// places. Text bytes gather until the next control word or group and are then decoded in the code page of
// their font, so that a character spread over several \'hh escapes decodes whole. Unknown control words are
// ignored and unknown \* destinations skipped, as RTF readers must.
class RtfReader
{
public:
    explicit RtfReader(QTextDocument &document);

    bool read(const QByteArray &block);
    // After a failed read: true when the only loss is formatting of groups nested past the limit.
    bool onlyNestingCut() const;

private:
    using Destination = RtfGroupState::Destination;

    bool complete() const;
    void handle(const RtfToken &token, RtfLexer &lexer);
    void skipFlattened(const RtfToken &token, RtfLexer &lexer);
    void beginGroup();
    void endGroup();
    void controlSymbol(char symbol);
    void controlWord(QByteArrayView word, bool hasParameter, int parameter, RtfLexer &lexer);
    bool destinationWord(QByteArrayView word);
    void textWord(QByteArrayView word, bool hasParameter, int parameter);
    void definitionWord(QByteArrayView word, int parameter);
    void addBytes(QByteArrayView bytes);
    void flushBytes();
    void addText(const QString &text);
    void addFootnoteMark(const QString &mark);
    QTextCharFormat charFormat() const;
    void endParagraph();
    void finishFieldInstruction();
    void finishPicture();

    // Everything a character format is made of. Runs take turns among a few formats (plain, bold, a link),
    // and building a format costs more than reading the run, so the last few are kept with what they were
    // made of.
    struct FormatKey
    {
        RtfCharState chars;
        QString family;
        QColor foreground;
        QColor background;
        QString linkTarget;
        bool operator==(const FormatKey &) const = default;
    };

    QTextDocument &m_document;
    static constexpr std::size_t keptFormats = 16;
    mutable std::vector<std::pair<FormatKey, QTextCharFormat>> m_lastFormats;
    mutable std::size_t m_nextKept = 0; // the kept format to replace next
    RtfGroupStack m_groups;
    RtfFontTable m_fonts;
    RtfColorTable m_colors;
    RtfListTable m_lists;
    RtfTableBuilder m_table;
    RtfContentBuilder m_content;
    RtfPicture m_picture;
    RtfFootnotes m_footnotes;
    QString m_fieldInstruction;
    QByteArray m_bytes;  // text bytes not decoded yet
    int m_skipCount = 0; // bytes still to skip after \u
    bool m_ok = true;
    // Groups past the nesting limit get no state of their own: their text and simple properties go to the
    // innermost group that has one, and a destination among them is skipped to its closing brace.
    qsizetype m_flattened = 0;  // open groups past the limit
    qsizetype m_flatSkipAt = 0; // the flattened group being skipped; 0 for none
    bool m_nestingCut = false;
};

} // namespace Lesloper
