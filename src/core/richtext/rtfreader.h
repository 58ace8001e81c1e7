/*
 * Declares RtfReader, which keeps one State per open RTF group on m_stack and the document-wide
 * tables outside it. Each State bundles character, paragraph and destination settings and is
 * copied when a group opens, so closing the group restores the parent's formatting. Fonts,
 * colours, list levels, picture data and field instructions are filled while their destination
 * group is open and read back when text is decoded, formatted or finished. Decoded text waits in a
 * buffer with one character format until the format changes or a paragraph ends.
 */
#pragma once

#include "richtext/documentbuilder.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTextList>
#include <QTextOption>

#include <memory>
#include <vector>

class QTextDocument;
class QTextTable;

namespace Lesloper {

class RtfLexer;
struct RtfToken;

// Reads RTF into a document: a group stack of character, paragraph and destination state, with text
// flushed to the document whenever the format changes. Unknown control words are ignored and unknown
// \* destinations skipped, as RTF readers must.
class RtfReader
{
public:
    explicit RtfReader(QTextDocument &document);

    bool read(const QByteArray &block);

private:
    // The current destination decides where bytes and words go; Skip drops everything in its group
    // and subgroups.
    enum class Destination { Text, Skip, FontTable, ColorTable, Pict, FieldInstruction, ListTable, ListOverride, Pn };

    struct CharState
    {
        // -1 means no \f yet, so \deff applies; 24 half-points is 12 pt.
        int font = -1;
        int halfPoints = 24;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool strikeOut = false;
        bool hidden = false;
        // Colour table indexes; 0 is the automatic colour and leaves the format unset.
        int foreground = 0;
        int background = 0;
        int verticalAlignment = 0; // 0 normal, 1 sub, 2 super
    };

    struct ParaState
    {
        int alignment = 0; // 0 left, 1 right, 2 centre, 3 justify
        // Indents, spacing and tab positions stay in twips until blockFormat converts them.
        int leftIndent = 0;
        int rightIndent = 0;
        int firstIndent = 0;
        int spaceBefore = 0;
        int spaceAfter = 0;
        QList<QTextOption::Tab> tabs;
        QTextOption::TabType nextTabType = QTextOption::LeftTab;
        // Set by \intbl or \itap; ensureParagraph enters or leaves the table to match.
        bool inTable = false;
        // \ls override number, 0 for none, and the \ilvl level, 0..8.
        int listOverride = 0;
        int listLevel = 0;
        int pnStyle = 0; // QTextListFormat style (all negative) from a Word 6 \pn group; 0 for none
        bool pageBreakBefore = false;
        bool bottomBorder = false;
    };

    struct State
    {
        CharState chars;
        ParaState para;
        Destination destination = Destination::Text;
        int unicodeSkip = 1;
        // linkTarget makes text and pictures into links; fieldTarget holds a \field's target until
        // \fldrslt copies it.
        QString linkTarget;
        QString fieldTarget;
        bool fieldHasTarget = false;
        bool starred = false; // the group began with \*
    };

    struct Font
    {
        QString name;
        // 0 means no code page of its own, so the \ansicpg default applies.
        int codePage = 0;
    };

    void handle(const RtfToken &token, RtfLexer &lexer);
    void beginGroup();
    void endGroup();
    void controlWord(const QByteArray &word, bool hasParameter, int parameter, RtfLexer &lexer);
    bool destinationWord(const QByteArray &word);
    void textWord(const QByteArray &word, bool hasParameter, int parameter);
    void tableDefinitionWord(const QByteArray &word, int parameter);
    void colorTableWord(const QByteArray &word, int parameter);
    void pictureWord(const QByteArray &word, int parameter);
    void listTableWord(const QByteArray &word, int parameter);
    void pnWord(const QByteArray &word);
    void startPicture();
    bool charWord(const QByteArray &word, bool hasParameter, int parameter);
    bool paraWord(const QByteArray &word, bool hasParameter, int parameter);
    bool tableWord(const QByteArray &word, int parameter);
    void fontTableWord(const QByteArray &word, int parameter);
    void controlSymbol(char symbol);
    void addBytes(const QByteArray &bytes);
    void addText(const QString &text);
    void flushBytes();
    void flushText();
    int codePage() const;
    QTextCharFormat charFormat() const;
    QTextBlockFormat blockFormat() const;
    void ensureParagraph();
    void endParagraph();
    void applyList();
    DocumentBuilder &builder();

    void enterTableCell();
    void endCell();
    void endRow();
    void leaveTable();

    void finishFontEntry();
    void finishColorEntry();
    void finishPicture();
    void finishFieldInstruction();

    QTextDocument &m_document;
    DocumentBuilder m_main;
    // Present while writing in a table cell; builder() prefers it over m_main.
    std::unique_ptr<DocumentBuilder> m_cell;
    std::vector<State> m_stack;
    int m_skipCount = 0;

    QHash<int, Font> m_fonts;
    int m_defaultFont = 0;
    int m_defaultCodePage = 1252;
    // Number of the font entry being read, -1 before the first \f.
    int m_fontEntry = -1;
    QString m_fontName;
    QList<QColor> m_colors;
    QColor m_colorEntry;
    bool m_colorEntrySet = false;

    // Undecoded bytes of the current run, then decoded text waiting to be inserted with
    // m_textFormat.
    QByteArray m_bytes;
    QString m_text;
    QTextCharFormat m_textFormat;
    // True between the start of a paragraph and its \par.
    bool m_paragraphOpen = false;

    QByteArray m_pictureHex;
    QByteArray m_pictureBinary;
    QByteArray m_pictureKind;
    // Width at [0] and height at [1]: goal size in twips and scale in percent.
    int m_pictureGoal[2] = {0, 0};
    int m_pictureScale[2] = {100, 100};
    QString m_fieldInstruction;

    QHash<int, int> m_listOfOverride;    // \ls number to \listid
    QHash<int, QList<int>> m_listLevels; // \listid to \levelnfc per level
    // Level formats of the \list currently being read from the list table.
    QList<int> m_currentLevels;
    int m_currentListId = 0;
    int m_overrideListId = 0;
    QPointer<QTextList> m_list; // Qt deletes a list that loses its last paragraph
    // Identifies the \ls level or \pn style m_list was made for; see applyList.
    qint64 m_listKey = 0;

    // The table being written into, or null outside tables.
    QTextTable *m_table = nullptr;
    QList<int> m_cellEdges;
    QList<QColor> m_cellColors;
    QColor m_nextCellColor;
    int m_row = 0;
    int m_column = 0;
    bool m_rowPending = false;
    // Once false, read stops at the next token and returns false.
    bool m_ok = true;
};

} // namespace Lesloper
