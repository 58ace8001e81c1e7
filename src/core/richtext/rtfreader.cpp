/*
 * Drives the RTF parse: readRtf clears the document and hands a non-empty block to an RtfReader,
 * whose read loop passes each lexer token to handle. Braces push and pop copies of the group
 * State. Control words are tried as destinations first, then as text, character, paragraph or
 * table words, and words inside definition groups fill the font, colour, list and picture tables.
 * Raw bytes are buffered and decoded by flushBytes before any control token changes state, and
 * closing a group that changed destination finishes its font entry, picture or field instruction.
 */
#include "richtext/rtfreader.h"

#include "richtext/codepage.h"
#include "richtext/richtext.h"
#include "richtext/rtflexer.h"
#include "richtext/rvfstylesheet.h"

#include <QFont>
#include <QTextDocument>

namespace Lesloper {

namespace {

// Counts the root State that read pushes, so beginGroup accepts at most 999 nested braces; the
// 1000th open brace fails the whole read.
constexpr size_t MaxGroupDepth = 1000;

struct Special
{
    const char *word;
    char16_t character;
};

// Consulted by textWord before any other word, so these words only produce their character in the
// Text destination; \line gives a line separator rather than a new paragraph.
constexpr Special SpecialCharacters[] = {{"tab", u'\t'},        {"line", QChar::LineSeparator},
                                         {"emdash", 0x2014},    {"endash", 0x2013},
                                         {"bullet", 0x2022},    {"lquote", 0x2018},
                                         {"rquote", 0x2019},    {"ldblquote", 0x201C},
                                         {"rdblquote", 0x201D}, {"emspace", 0x2003},
                                         {"enspace", 0x2002},   {"qmspace", 0x2005},
                                         {"zwj", 0x200D},       {"zwnj", 0x200C},
                                         {"ltrmark", 0x200E},   {"rtlmark", 0x200F}};

} // namespace

bool readRtf(const QByteArray &block, QTextDocument &document)
{
    // The document is cleared even for an empty block, which counts as a successful read of
    // nothing.
    document.clear();
    if (block.isEmpty())
        return true;
    return RtfReader(document).read(block);
}

// m_main writes through a cursor on the whole document; while m_cell is set, builder() returns
// that instead.
RtfReader::RtfReader(QTextDocument &document) : m_document(document), m_main(QTextCursor(&document)) {}

bool RtfReader::read(const QByteArray &block)
{
    // The root State stands for everything outside the outer brace; addText drops text while it is
    // the only entry.
    m_stack.push_back(State());
    RtfLexer lexer(block);
    // Reading stops at the first token that clears m_ok, such as a group nested too deep or a
    // failed \bin read.
    for (RtfToken token = lexer.next(); token.kind != RtfToken::Kind::End && m_ok; token = lexer.next())
        handle(token, lexer);
    // Bytes are flushed before text because decoding them may append to the pending run, and an
    // open table is closed so the document does not end inside it.
    flushBytes();
    flushText();
    if (m_table)
        leaveTable();
    // A missing closing brace means the block was cut short.
    return m_ok && m_stack.size() == 1;
}

DocumentBuilder &RtfReader::builder()
{
    // While a cell builder exists, text, paragraphs and objects go into the current table cell
    // instead of the main cursor.
    return m_cell ? *m_cell : m_main;
}

void RtfReader::handle(const RtfToken &token, RtfLexer &lexer)
{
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
            addBytes(QByteArray(1, token.symbol));
        break;
    case RtfToken::Kind::Text: {
        const qsizetype skipped = qMin<qsizetype>(m_skipCount, token.word.size());
        m_skipCount -= int(skipped);
        addBytes(token.word.mid(skipped));
        break;
    }
    case RtfToken::Kind::End:
        break;
    }
}

void RtfReader::beginGroup()
{
    flushBytes();
    m_skipCount = 0;
    if (m_stack.size() >= MaxGroupDepth) {
        m_ok = false;
        return;
    }
    // The new group starts as a copy of its parent, so formatting set inside it is undone when it
    // closes; the \* flag is not inherited because it only marks the word that follows it.
    m_stack.push_back(m_stack.back());
    m_stack.back().starred = false;
}

void RtfReader::endGroup()
{
    flushBytes();
    flushText(); // the paragraph it may start takes the properties of the group it was written in
    m_skipCount = 0;
    if (m_stack.size() <= 1) {
        m_ok = m_stack.size() == 1; // text after the closing brace is ignored
        return;
    }
    // Copied before the pop so its destination and \pn style can still be read afterwards.
    const State closing = m_stack.back();
    m_stack.pop_back();
    State &parent = m_stack.back();
    // Finishers run only where a group changed destination: in {\fonttbl{\f0 Arial;}{\f1 Times}}
    // the inner groups inherit FontTable and do nothing on close, while closing \fonttbl itself
    // stores the unterminated Times entry.
    if (closing.destination == parent.destination)
        return;
    switch (closing.destination) {
    case Destination::FontTable:
        finishFontEntry();
        break;
    case Destination::Pict:
        finishPicture();
        break;
    case Destination::FieldInstruction:
        finishFieldInstruction();
        break;
    case Destination::Pn:
        // A \pn group's numbering style would be lost with the popped state, so it is copied up to
        // the paragraph that contains the group.
        parent.para.pnStyle = closing.para.pnStyle;
        break;
    default:
        break;
    }
}

void RtfReader::controlSymbol(char symbol)
{
    // Bytes before the symbol are decoded first, under the current state.
    flushBytes();
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    switch (symbol) {
    case '\\':
    case '{':
    case '}':
        // Escaped backslashes and braces are buffered as raw bytes and decoded with the
        // surrounding text.
        addBytes(QByteArray(1, symbol));
        break;
    case '~':
        flushBytes();
        addText(QString(QChar::Nbsp));
        break;
    case '_':
        flushBytes();
        addText(QString(QChar(0x2011)));
        break;
    case '*':
        // Only the next control word in this group sees the flag; controlWord clears it.
        m_stack.back().starred = true;
        break;
    // A backslash followed by a line feed acts as \par, but only in body text.
    case '\n':
        if (m_stack.back().destination == Destination::Text)
            endParagraph();
        break;
    default:
        break;
    }
}

void RtfReader::controlWord(const QByteArray &word, bool hasParameter, int parameter, RtfLexer &lexer)
{
    flushBytes();
    State &state = m_stack.back();
    // \bin is handled before the skip count so its data is always consumed from the lexer; a
    // missing parameter reads zero bytes, and the data is kept only inside a picture.
    if (word == "bin") {
        QByteArray bytes;
        if (!lexer.readBinary(hasParameter ? parameter : 0, bytes))
            m_ok = false;
        else if (state.destination == Destination::Pict)
            m_pictureBinary += bytes;
        return;
    }
    if (m_skipCount > 0) {
        --m_skipCount;
        return;
    }
    // \* applies only to the word right after it, so the flag is consumed here.
    const bool starred = state.starred;
    state.starred = false;
    // Inside a skipped group every word is ignored; elsewhere known destination words are taken
    // even when starred.
    if (state.destination == Destination::Skip || destinationWord(word))
        return;
    // An unknown starred destination hides its whole group.
    if (starred) {
        state.destination = Destination::Skip;
    } else if (word == "u") {
        addText(QString(QChar(char16_t(parameter))));
        m_skipCount = state.unicodeSkip;
    } else if (word == "uc") {
        state.unicodeSkip = qBound(0, parameter, 10);
    } else if (state.destination == Destination::Text) {
        textWord(word, hasParameter, parameter);
    } else {
        tableDefinitionWord(word, parameter);
    }
}

void RtfReader::textWord(const QByteArray &word, bool hasParameter, int parameter)
{
    for (const Special &special : SpecialCharacters) {
        if (word == special.word) {
            addText(QString(QChar(special.character)));
            return;
        }
    }
    // \ansicpg sets the code page for fonts without their own; zero or negative values are
    // ignored.
    if (word == "ansicpg" && parameter > 0) {
        m_defaultCodePage = parameter;
    } else if (word == "deff") {
        // \deff names the font used while no \f is in effect.
        m_defaultFont = parameter;
    } else if (word == "par") {
        endParagraph();
    } else if (word == "page") {
        // \page ends the current paragraph if one is open and marks the next one to start on a new
        // page, so the break belongs to the following paragraph.
        flushText();
        if (m_paragraphOpen)
            endParagraph();
        m_stack.back().para.pageBreakBefore = true;
    } else if (!charWord(word, hasParameter, parameter) && !paraWord(word, hasParameter, parameter)) {
        tableWord(word, parameter);
    }
}

// Words inside the font, colour, list and picture definitions.
void RtfReader::tableDefinitionWord(const QByteArray &word, int parameter)
{
    // Words in a FieldInstruction group reach no case here; only its text makes up the
    // instruction.
    switch (m_stack.back().destination) {
    case Destination::FontTable:
        fontTableWord(word, parameter);
        break;
    case Destination::ColorTable:
        colorTableWord(word, parameter);
        break;
    case Destination::Pict:
        pictureWord(word, parameter);
        break;
    case Destination::ListTable:
    case Destination::ListOverride:
        listTableWord(word, parameter);
        break;
    case Destination::Pn:
        pnWord(word);
        break;
    default:
        break;
    }
}

void RtfReader::colorTableWord(const QByteArray &word, int parameter)
{
    // Components are clamped to 0..255; words other than red, green and blue leave the entry
    // unmarked, so an entry with none stays automatic.
    const int value = qBound(0, parameter, 255);
    if (word == "red")
        m_colorEntry.setRed(value);
    else if (word == "green")
        m_colorEntry.setGreen(value);
    else if (word == "blue")
        m_colorEntry.setBlue(value);
    else
        return;
    m_colorEntrySet = true;
}

void RtfReader::pictureWord(const QByteArray &word, int parameter)
{
    // The last kind word wins; finishPicture converts only dibitmap and passes other kinds on
    // unchanged.
    if (word == "jpegblip" || word == "pngblip" || word == "emfblip" || word == "wmetafile" || word == "dibitmap" ||
        word == "wbitmap")
        m_pictureKind = word;
    else if (word == "picwgoal" || word == "pichgoal")
        m_pictureGoal[word == "pichgoal"] = qBound(0, parameter, 1000000);
    else if (word == "picscalex" || word == "picscaley")
        m_pictureScale[word == "picscaley"] = qBound(1, parameter, 1000);
}

void RtfReader::listTableWord(const QByteArray &word, int parameter)
{
    const bool overrides = m_stack.back().destination == Destination::ListOverride;
    // \list starts collecting a new list's level formats.
    if (word == "list")
        m_currentLevels.clear();
    else if (word == "levelnfc" && m_currentLevels.size() < 9)
        m_currentLevels.append(parameter);
    else if (word == "listid" && overrides)
        m_overrideListId = parameter;
    else if (word == "listid")
        m_listLevels.insert(parameter, m_currentLevels);
    else if (word == "ls" && overrides)
        m_listOfOverride.insert(parameter, m_overrideListId);
}

void RtfReader::pnWord(const QByteArray &word)
{
    // Styles from Word 6 \pn groups; a match goes on the \pn group's state and endGroup copies it
    // to the parent.
    static const std::pair<const char *, int> pnStyles[] = {
        {"pnlvlblt", QTextListFormat::ListDisc},      {"pndec", QTextListFormat::ListDecimal},
        {"pnucltr", QTextListFormat::ListUpperAlpha}, {"pnlcltr", QTextListFormat::ListLowerAlpha},
        {"pnucrm", QTextListFormat::ListUpperRoman},  {"pnlcrm", QTextListFormat::ListLowerRoman}};
    for (const auto &[name, style] : pnStyles) {
        if (word == name)
            m_stack.back().para.pnStyle = style;
    }
}

void RtfReader::startPicture()
{
    // Clears what the previous picture left; a scale of 100 means unscaled and a zero goal means
    // no size was given.
    m_pictureHex.clear();
    m_pictureBinary.clear();
    m_pictureKind.clear();
    m_pictureGoal[0] = m_pictureGoal[1] = 0;
    m_pictureScale[0] = m_pictureScale[1] = 100;
}

void RtfReader::fontTableWord(const QByteArray &word, int parameter)
{
    // \f starts a new entry, replacing any earlier entry with the same number.
    if (word == "f") {
        m_fontEntry = parameter;
        m_fontName.clear();
        m_fonts[m_fontEntry] = Font();
    } else if (word == "fcharset" && m_fontEntry >= 0) {
        // Charsets 1 and 2 get code page 0, which codePage() treats as unset so the \ansicpg page
        // applies; these words are ignored before the first \f.
        m_fonts[m_fontEntry].codePage = (parameter == 1 || parameter == 2) ? 0 : codePageForCharset(parameter);
    } else if (word == "cpg" && m_fontEntry >= 0) {
        m_fonts[m_fontEntry].codePage = parameter;
    }
}

namespace {

// Destinations whose text is not part of the document, starred or not.
bool isSkippedDestination(const QByteArray &word)
{
    static const char *const skipped[] = {
        "stylesheet",   "info",    "header",     "headerl",  "headerr",   "headerf",  "footer",
        "footerl",      "footerr", "footerf",    "footnote", "pntext",    "listtext", "nonshppict",
        "nonesttables", "xe",      "tc",         "txe",      "rxe",       "revtbl",   "filetbl",
        "bkmkstart",    "bkmkend", "annotation", "atnid",    "atnauthor", "objdata",  "objclass"};
    for (const char *name : skipped) {
        if (word == name)
            return true;
    }
    return false;
}

} // namespace

bool RtfReader::destinationWord(const QByteArray &word)
{
    // Returns true when the word was a destination or group marker and needs no further handling.
    State &state = m_stack.back();
    if (isSkippedDestination(word)) {
        state.destination = Destination::Skip;
    } else if (word == "fonttbl") {
        state.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        state.destination = Destination::ColorTable;
        // A new colour table replaces the old entries.
        m_colors.clear();
    } else if (word == "pict") {
        state.destination = Destination::Pict;
        startPicture();
    } else if (word == "fldinst") {
        state.destination = Destination::FieldInstruction;
        m_fieldInstruction.clear();
    } else if (word == "field") {
        // \field resets the target on the field group itself, where finishFieldInstruction later
        // records it.
        state.fieldHasTarget = false;
        state.fieldTarget.clear();
    } else if (word == "fldrslt") {
        // The result group inherits the field's target, so its text and pictures become a link
        // when the instruction gave one.
        state.destination = Destination::Text;
        if (state.fieldHasTarget)
            state.linkTarget = state.fieldTarget;
    } else if (word == "listtable") {
        state.destination = Destination::ListTable;
    } else if (word == "listoverridetable") {
        state.destination = Destination::ListOverride;
    } else if (word == "pn") {
        state.destination = Destination::Pn;
    } else {
        // \shppict and \shprslt are consumed without changing destination, so their contents are
        // read in place, while \nonshppict alternatives are skipped above.
        return word == "shppict" || word == "shprslt";
    }
    return true;
}

} // namespace Lesloper
