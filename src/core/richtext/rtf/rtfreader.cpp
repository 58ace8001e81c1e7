/*
 * Reads an RTF byte block into a QTextDocument. Tokens come from RtfLexer one at a time, and each
 * is routed by the destination of the innermost open group on m_groups. A control word either
 * switches that destination, sets character or paragraph state on the group, or feeds the font,
 * colour, list, picture and field-instruction collectors. Text bytes wait in m_bytes and are
 * decoded when the next control word, symbol or brace arrives; the decoded text goes to the
 * content builder, or to the footnote collector inside a footnote, with a cached character format
 * built from the group state. After the last token, the open paragraph is flushed and the gathered
 * footnotes are appended, and readRtf reports whether the braces balanced and whether anything was
 * lost to the nesting limit.
 */
#include "richtext/rtf/rtfreader.h"

#include "richtext/codepage.h"
#include "richtext/pictures.h"
#include "richtext/richtext.h"
#include "richtext/rtf/rtffield.h"
#include "richtext/rtf/rtflexer.h"

#include <QTextDocument>

namespace Lesloper {

namespace {

// Pairs a control word with the single character it stands for in text.
struct Special
{
    QByteArrayView word;
    char16_t character;
};

// textWord checks this table before any other text word, so \emdash, for example, adds U+2014 with
// the group's current character format.
constexpr Special SpecialCharacters[] = {{"tab", u'\t'},        {"line", QChar::LineSeparator},
                                         {"emdash", 0x2014},    {"endash", 0x2013},
                                         {"bullet", 0x2022},    {"lquote", 0x2018},
                                         {"rquote", 0x2019},    {"ldblquote", 0x201C},
                                         {"rdblquote", 0x201D}, {"emspace", 0x2003},
                                         {"enspace", 0x2002},   {"qmspace", 0x2005},
                                         {"zwj", 0x200D},       {"zwnj", 0x200C},
                                         {"ltrmark", 0x200E},   {"rtlmark", 0x200F}};

// Destinations whose text is not part of the document, starred or not.
bool isSkippedDestination(QByteArrayView word)
{
    // Matching is exact, so a longer word such as headerl needs its own entry.
    static constexpr QByteArrayView skipped[] = {
        "stylesheet", "info",       "header",  "headerl",   "headerr",  "headerf",    "footer",
        "footerl",    "footerr",    "footerf", "pntext",    "listtext", "nonshppict", "nonesttables",
        "xe",         "tc",         "txe",     "rxe",       "revtbl",   "filetbl",    "bkmkstart",
        "bkmkend",    "annotation", "atnid",   "atnauthor", "objdata",  "objclass"};
    for (QByteArrayView name : skipped) {
        if (word == name)
            return true;
    }
    return false;
}

// Words that send a group's content somewhere other than the text, and so need the group's own state.
bool opensDestination(QByteArrayView word)
{
    static constexpr QByteArrayView destinations[] = {"fonttbl",   "colortbl",          "pict", "fldinst",
                                                      "listtable", "listoverridetable", "pn",   "footnote"};
    for (QByteArrayView name : destinations) {
        if (word == name)
            return true;
    }
    // Skipped destinations count here too, so a flattened group that starts one is also skipped to
    // its brace.
    return isSkippedDestination(word);
}

// A footnote is one paragraph: these only break its line.
bool endsFootnoteParagraph(QByteArrayView word)
{
    // These are checked before the main-text handling of the same words, so a \cell or \row inside
    // a footnote never ends a cell or row of the document's table.
    return word == "par" || word == "page" || word == "cell" || word == "row" || word == "nestcell" ||
           word == "nestrow";
}

} // namespace

bool readRtf(const QByteArray &block, QTextDocument &document)
{
    // The reason for a failure is discarded.
    ReadShortfall ignored;
    return readRtf(block, document, ignored);
}

bool readRtf(const QByteArray &block, QTextDocument &document, ReadShortfall &shortfall)
{
    // The document is cleared even when the block is empty; an empty block then reads as an empty
    // document and succeeds.
    document.clear();
    if (block.isEmpty())
        return true;
    const ReadingBatch batch(document);
    RtfReader reader(document);
    if (reader.read(block))
        return true;
    // This is written only on failure; on success the caller's value is left as it was. NestingCut
    // means the text was read in full and only the formatting of deeply nested groups was merged.
    shortfall = reader.onlyNestingCut() ? ReadShortfall::NestingCut : ReadShortfall::Damaged;
    return false;
}

// m_content keeps references to m_lists and m_table, which are declared before it in the class and
// so are constructed first.
RtfReader::RtfReader(QTextDocument &document) : m_document(document), m_content(document, m_lists, m_table) {}

bool RtfReader::read(const QByteArray &block)
{
    RtfLexer lexer(block);
    // Reading stops early when a \bin read fails or the content builder reports damage; the rest
    // of the block is then left unread and complete() turns false.
    for (RtfToken token = lexer.next(); token.kind != RtfToken::Kind::End && m_ok && !m_content.isDamaged();
         token = lexer.next())
        handle(token, lexer);
    // Bytes still buffered are decoded under the top group before the last paragraph is flushed,
    // so trailing text is not lost.
    flushBytes();
    m_content.flush(m_groups.top().para);
    // Footnote text gathered during reading is placed after the main text, once the open paragraph
    // is closed.
    if (m_footnotes.any()) {
        m_content.endOpenParagraph(m_groups.top().para, charFormat());
        m_footnotes.appendTo(m_content);
    }
    m_content.finish();
    // A nesting cut alone makes the read return false; onlyNestingCut then tells that case apart
    // from damage.
    return complete() && !m_nestingCut;
}

bool RtfReader::complete() const
{
    // A missing closing brace means the block was cut short.
    return m_ok && !m_content.isDamaged() && m_groups.depth() == 0 && m_flattened == 0;
}

bool RtfReader::onlyNestingCut() const
{
    return complete() && m_nestingCut;
}

void RtfReader::handle(const RtfToken &token, RtfLexer &lexer)
{
    // While a destination inside a flattened group is being skipped, every token goes to
    // skipFlattened until that group closes.
    if (m_flatSkipAt > 0)
        return skipFlattened(token, lexer);
    switch (token.kind) {
    case RtfToken::Kind::GroupStart:
        beginGroup();
        break;
    case RtfToken::Kind::GroupEnd:
        endGroup();
        break;
    case RtfToken::Kind::ControlWord:
        controlWord(token.word, token.hasParameter, token.parameter, lexer);
        break;
    case RtfToken::Kind::ControlSymbol:
        controlSymbol(token.symbol);
        break;
    case RtfToken::Kind::HexByte:
        if (m_skipCount > 0)
            --m_skipCount;
        else
            addBytes(QByteArrayView(&token.symbol, 1));
        break;
    case RtfToken::Kind::Text: {
        const qsizetype skipped = qMin<qsizetype>(m_skipCount, token.word.size());
        m_skipCount -= int(skipped);
        addBytes(token.word.sliced(skipped));
        break;
    }
    case RtfToken::Kind::End:
        break;
    }
}

// m_flatSkipAt holds the value of m_flattened when skipping began, and the skip ends at the brace
// that closes that group. For example, skipping starts at 3; a nested brace raises the count to 4
// and its close lowers it to 3; the next close, seeing 3, clears m_flatSkipAt and leaves 2.
void RtfReader::skipFlattened(const RtfToken &token, RtfLexer &lexer)
{
    if (token.kind == RtfToken::Kind::GroupStart) {
        ++m_flattened;
    } else if (token.kind == RtfToken::Kind::GroupEnd) {
        if (m_flattened == m_flatSkipAt)
            m_flatSkipAt = 0;
        --m_flattened;
    } else if (token.kind == RtfToken::Kind::ControlWord && token.word == "bin") {
        QByteArray skipped;
        // Binary data is read through the lexer even while skipping, so its bytes are never taken
        // as braces or words.
        m_ok = lexer.readBinary(token.hasParameter ? token.parameter : 0, skipped) && m_ok;
    }
}

void RtfReader::beginGroup()
{
    // Bytes collected so far are decoded with the enclosing group's font before the new group can
    // change it.
    flushBytes();
    // A pending fallback count does not carry into the new group.
    m_skipCount = 0;
    // Once one group is flattened, every group opened inside it is flattened too, so the counter
    // and the stack unwind in the reverse of the order they were opened.
    if (m_flattened > 0 || !m_groups.push()) {
        ++m_flattened;
        m_nestingCut = true;
    }
}

void RtfReader::endGroup()
{
    // Text buffered inside the closing group decodes with that group's font, and its paragraph is
    // flushed with that group's paragraph properties.
    flushBytes();
    if (!m_groups.top().footnote)
        m_content.flush(m_groups.top().para); // the paragraph it may start takes the properties of this group
    m_skipCount = 0;
    // A flattened group has no state to pop; whatever its words set stays on the innermost real
    // group.
    if (m_flattened > 0) {
        --m_flattened;
        return;
    }
    if (m_groups.depth() == 0)
        return; // text after the closing brace is ignored
    // After the pop, top() is the parent, so the finishing steps below write their results to the
    // parent's state.
    const RtfGroupState closing = m_groups.pop();
    RtfGroupState &parent = m_groups.top();
    // Nested groups within one destination finish nothing; the finishing step runs only when a
    // group whose destination differs from its parent's closes.
    if (closing.destination == parent.destination)
        return;
    switch (closing.destination) {
    case Destination::FontTable:
        m_fonts.finishEntry();
        break;
    case Destination::Pict:
        finishPicture();
        break;
    case Destination::FieldInstruction:
        finishFieldInstruction();
        break;
    case Destination::Pn:
        // The numbering style set inside the \pn group is handed up, so it outlives that group and
        // applies to the paragraph.
        parent.para.pnStyle = closing.para.pnStyle;
        break;
    default:
        break;
    }
}

void RtfReader::controlSymbol(char symbol)
{
    flushBytes();
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Escaped backslashes and braces join the byte run, so they decode in order with the
        // surrounding text.
        addBytes(QByteArrayView(&symbol, 1));
        break;
    case '~':
        addText(QString(QChar::Nbsp));
        break;
    case '_':
        // \_ is a non-breaking hyphen, U+2011.
        addText(QString(QChar(0x2011)));
        break;
    case '*':
        // Inside a flattened group, \* skips that group to its brace. Elsewhere it marks the
        // group, so the next control word decides whether the destination is known.
        if (m_flattened > 0)
            m_flatSkipAt = m_flattened;
        else
            m_groups.top().starred = true;
        break;
    case '\n':
        // A backslash before a line break acts as \par, but only in text.
        if (m_groups.top().destination == Destination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void RtfReader::controlWord(QByteArrayView word, bool hasParameter, int parameter, RtfLexer &lexer)
{
    flushBytes();
    RtfGroupState &state = m_groups.top();
    // \bin is handled before the skip count and skipped destinations because its bytes must be
    // consumed through the lexer in every case; they are kept only inside a picture.
    if (word == "bin") {
        QByteArray bytes;
        if (!lexer.readBinary(hasParameter ? parameter : 0, bytes))
            m_ok = false;
        else if (state.destination == Destination::Pict)
            m_picture.addBinary(bytes);
        return;
    }
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    // A destination that starts inside a flattened group has no group state of its own to hold it,
    // so the whole group is skipped.
    if (m_flattened > 0 && opensDestination(word)) {
        m_flatSkipAt = m_flattened;
        return;
    }
    // The starred mark applies only to the first control word after \*.
    const bool starred = state.starred;
    state.starred = false;
    if (word == "upr") {
        // The ANSI form comes first; only the Unicode one in \ud is read.
        state.destination = Destination::Skip;
        state.inUpr = true;
        return;
    }
    if (word == "ud" && state.inUpr) {
        state.destination = Destination::Text;
        state.inUpr = false;
        return;
    }
    // In a skipped group every word is ignored; destinationWord returns true once it has handled
    // the word.
    if (state.destination == Destination::Skip || destinationWord(word))
        return;
    if (starred) {
        state.destination = Destination::Skip;
    } else if (word == "u") {
        addText(QString(QChar(char16_t(parameter))));
        // The next unicodeSkip characters (bytes, escapes or symbols) are the ANSI fallback and
        // are dropped.
        m_skipCount = state.unicodeSkip;
    } else if (word == "uc") {
        state.unicodeSkip = qBound(0, parameter, 10);
    } else if (state.destination == Destination::Text) {
        textWord(word, hasParameter, parameter);
    } else {
        definitionWord(word, parameter);
    }
}

// Returns true when the word names a destination or a field part, after setting the group's
// destination as needed. False lets the caller treat it as an ordinary word.
bool RtfReader::destinationWord(QByteArrayView word)
{
    RtfGroupState &state = m_groups.top();
    if (isSkippedDestination(word)) {
        state.destination = Destination::Skip;
    } else if (word == "fonttbl") {
        state.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        state.destination = Destination::ColorTable;
        // A new colour table replaces any earlier one.
        m_colors.clear();
    } else if (word == "pict") {
        state.destination = Destination::Pict;
        m_picture = RtfPicture();
    } else if (word == "fldinst") {
        state.destination = Destination::FieldInstruction;
        m_fieldInstruction.clear();
    } else if (word == "field") {
        // Each field starts with no target, so a link from an earlier field does not carry into
        // it.
        state.fieldHasTarget = false;
        state.fieldTarget.clear();
    } else if (word == "fldrslt") {
        state.destination = Destination::Text;
        // The target found in this field's instruction becomes the link of the result text.
        if (state.fieldHasTarget)
            state.linkTarget = state.fieldTarget;
    } else if (word == "listtable") {
        state.destination = Destination::ListTable;
    } else if (word == "listoverridetable") {
        state.destination = Destination::ListOverride;
    } else if (word == "pn") {
        state.destination = Destination::Pn;
    } else if (word == "footnote") {
        m_content.flush(state.para); // text before the footnote stays in its paragraph
        state.destination = Destination::Text;
        state.footnote = true;
        m_footnotes.begin();
    } else if (word == "nesttableprops") {
        // One writer keeps the text of nested cells here; the cells are flattened into the outer one.
        state.destination = Destination::Text;
    } else {
        // These two only wrap pictures: their content is read in the current destination, while
        // nonshppict is skipped so each picture is read once.
        return word == "shppict" || word == "shprslt";
    }
    return true;
}

void RtfReader::textWord(QByteArrayView word, bool hasParameter, int parameter)
{
    for (const Special &special : SpecialCharacters) {
        if (word == special.word) {
            addText(QString(QChar(special.character)));
            return;
        }
    }
    RtfGroupState &state = m_groups.top();
    // Inside a footnote, paragraph-ending words only end the footnote's own paragraph.
    if (state.footnote && endsFootnoteParagraph(word)) {
        m_footnotes.endParagraph();
    } else if (word == "chftn") {
        // Inside a footnote, \chftn is that footnote's own mark; in the main text it takes the
        // next reference.
        addFootnoteMark(state.footnote ? m_footnotes.currentMark() : m_footnotes.nextReference());
    } else if (word == "ansicpg" && parameter > 0) {
        m_fonts.setDocumentCodePage(parameter);
    } else if (word == "deff") {
        m_fonts.setDefaultFont(parameter);
    } else if (word == "par") {
        endParagraph();
    } else if (word == "page") {
        m_content.breakPage(state.para, charFormat());
    } else if (word == "cell") {
        m_content.endCell(state.para);
    } else if (word == "row") {
        m_content.endRow(state.para);
    } else if (word == "nestcell" || word == "nestrow") {
        endParagraph(); // nested tables are flattened into the outer cell
    } else if (!state.chars.applyWord(word, hasParameter, parameter) &&
               !state.para.applyWord(word, hasParameter, parameter)) {
        m_table.rowDefinitionWord(word, parameter, m_colors);
    }
}

// Words inside the font, colour, list and picture definitions.
void RtfReader::definitionWord(QByteArrayView word, int parameter)
{
    RtfGroupState &state = m_groups.top();
    switch (state.destination) {
    case Destination::FontTable:
        m_fonts.word(word, parameter);
        break;
    case Destination::ColorTable:
        m_colors.word(word, parameter);
        break;
    case Destination::Pict:
        m_picture.word(word, parameter);
        break;
    case Destination::ListTable:
    case Destination::ListOverride:
        // One list reader serves both tables; the flag tells override entries apart.
        m_lists.word(word, parameter, state.destination == Destination::ListOverride);
        break;
    case Destination::Pn:
        // Numbering words inside \pn set the group's paragraph numbering, which endGroup then
        // hands to the parent.
        state.para.applyNumberingWord(word);
        break;
    default:
        break;
    }
}

void RtfReader::addBytes(QByteArrayView bytes)
{
    // Only text, font names and field instructions need code-page decoding. Colour and picture
    // bytes go straight to their collectors, and other destinations drop theirs.
    switch (m_groups.top().destination) {
    case Destination::Text:
    case Destination::FontTable:
    case Destination::FieldInstruction:
        m_bytes.append(bytes);
        break;
    case Destination::ColorTable:
        m_colors.addText(bytes);
        break;
    case Destination::Pict:
        m_picture.addHexText(bytes);
        break;
    default:
        break;
    }
}

void RtfReader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const RtfGroupState &state = m_groups.top();
    // Font-table names decode in the document code page, since the group's current font is not the
    // font being defined.
    const QString text =
        decodeCodePage(m_bytes, state.destination == Destination::FontTable ? m_fonts.documentCodePage()
                                                                            : m_fonts.codePage(state.chars.font));
    m_bytes.resize(0); // keeps the buffer for the next run
    addText(text);
}

void RtfReader::addText(const QString &text)
{
    if (m_groups.depth() == 0)
        return; // outside the document's group
    RtfGroupState &state = m_groups.top();
    switch (state.destination) {
    case Destination::FontTable:
        m_fonts.addText(text);
        return;
    case Destination::FieldInstruction:
        m_fieldInstruction += text;
        return;
    case Destination::Text:
        break;
    default:
        return;
    }
    // Hidden text is dropped.
    if (state.chars.hidden)
        return;
    if (state.footnote)
        m_footnotes.addText(text, charFormat());
    else
        m_content.addText(text, charFormat(), state.para);
}

void RtfReader::addFootnoteMark(const QString &mark)
{
    RtfGroupState &state = m_groups.top();
    if (state.chars.hidden || state.destination != Destination::Text)
        return;
    // The mark's format is derived from the current character format.
    const QTextCharFormat format = footnoteMarkFormat(charFormat());
    if (state.footnote)
        m_footnotes.addText(mark, format);
    else
        m_content.addText(mark, format, state.para);
}

QTextCharFormat RtfReader::charFormat() const
{
    const RtfGroupState &state = m_groups.top();
    // The key holds the resolved family and colours rather than their indices, so redefining a
    // font or colour table yields a different key.
    FormatKey key{state.chars, m_fonts.family(state.chars.font), m_colors.color(state.chars.foreground),
                  m_colors.color(state.chars.background), state.linkTarget};
    // This is a linear search over at most keptFormats entries.
    for (const auto &[kept, format] : m_lastFormats) {
        if (kept == key)
            return format;
    }
    QTextCharFormat format = state.chars.format(m_fonts, m_colors);
    if (!state.linkTarget.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(state.linkTarget);
    }
    // Once 16 formats are kept, slots are replaced in turn: the 17th new format replaces slot 0
    // and the 18th replaces slot 1.
    if (m_lastFormats.size() < keptFormats)
        m_lastFormats.emplace_back(std::move(key), format);
    else
        m_lastFormats[m_nextKept++ % keptFormats] = {std::move(key), format};
    return format;
}

void RtfReader::endParagraph()
{
    if (m_groups.top().footnote)
        m_footnotes.endParagraph();
    else
        m_content.endParagraph(m_groups.top().para, charFormat());
}

void RtfReader::finishFieldInstruction()
{
    // An instruction with no hyperlink target leaves the field's result as plain text.
    const std::optional<QString> target = hyperlinkTarget(m_fieldInstruction);
    // This runs after the \fldinst group is popped, so top() is the enclosing \field group, whose
    // target \fldrslt reads.
    RtfGroupState &field = m_groups.top();
    field.fieldHasTarget = target.has_value();
    field.fieldTarget = target.value_or(QString());
}

void RtfReader::finishPicture()
{
    const QByteArray bytes = m_picture.fileBytes();
    RtfGroupState &state = m_groups.top();
    // top() is the group around the \pict. Pictures in other destinations, in footnotes, or
    // without usable bytes are dropped.
    if (bytes.isEmpty() || state.destination != Destination::Text || state.footnote)
        return; // a footnote keeps its text only
    QTextImageFormat format = pictureFormat(m_document, bytes, m_picture.displaySize());
    // A picture inside a link result becomes part of the link.
    if (!state.linkTarget.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(state.linkTarget);
    }
    m_content.addObject(format, state.para);
}

} // namespace Lesloper
