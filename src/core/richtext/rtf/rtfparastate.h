#pragma once

#include <QByteArrayView>
#include <QList>
#include <QTextBlockFormat>
#include <QTextOption>

namespace Lesloper {

// The paragraph properties an RTF group sets (\ql, \li, \tx, \intbl, \ls, ...), and the Qt format they
// make. Lists and tables are placed by the content builder from the fields here.
struct RtfParaState
{
    int alignment = 0;  // 0 left, 1 right, 2 centre, 3 justify
    int leftIndent = 0; // twips
    int rightIndent = 0;
    int firstIndent = 0;
    int spaceBefore = 0;
    int spaceAfter = 0;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    bool inTable = false;
    int listOverride = 0; // \ls number; 0 for none
    int listLevel = 0;
    int pnStyle = 0; // QTextListFormat style (all negative) from a Word 6 \pn group; 0 for none
    bool pageBreakBefore = false;
    bool bottomBorder = false;

    // Applies a paragraph formatting word; false when the word is none.
    bool applyWord(QByteArrayView word, bool hasParameter, int parameter);
    // Applies a word inside a \pn group: its numbering style.
    void applyNumberingWord(QByteArrayView word);
    QTextBlockFormat format() const;
};

} // namespace Lesloper
