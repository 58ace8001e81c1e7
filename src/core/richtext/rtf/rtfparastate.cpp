/*
 * Turns paragraph control words into fields, and the fields into a QTextBlockFormat. applyWord
 * sets one field per word and returns false for words that are not paragraph words, so the caller
 * can pass those to other handlers. format converts twips to pixels only at the end.
 */
#include "richtext/rtf/rtfparastate.h"

#include "richtext/rtf/rtfunits.h"

#include <QTextListFormat>

#include <utility>

namespace Lesloper {

bool RtfParaState::applyWord(QByteArrayView word, bool hasParameter, int parameter)
{
    // Lengths are clamped before they are stored; for example, \li999999 stores 200000.
    const int twips = qBound(-200000, parameter, 200000);
    if (word == "pard") {
        // \pard resets everything except a pending page break, which is still waiting for the next
        // paragraph to start.
        const bool pageBreak = pageBreakBefore;
        *this = RtfParaState();
        pageBreakBefore = pageBreak;
    } else if (word == "ql" || word == "qr" || word == "qc" || word == "qj" || word == "qd") {
        // \qd and \qj both give justify (3).
        alignment = word == "qr" ? 1 : word == "qc" ? 2 : word == "ql" ? 0 : 3;
    } else if (word == "li" || word == "lin") {
        leftIndent = twips;
    } else if (word == "ri" || word == "rin") {
        rightIndent = twips;
    } else if (word == "fi") {
        firstIndent = twips;
    } else if (word == "sb") {
        spaceBefore = twips;
    } else if (word == "sa") {
        spaceAfter = twips;
    } else if (word == "tqr" || word == "tqc") {
        // The tab kind holds only for the next tab stop; \tx and \tb use it and reset it to left.
        nextTabType = word == "tqr" ? QTextOption::RightTab : QTextOption::CenterTab;
    } else if (word == "tx" || word == "tb") {
        // At most 64 tab stops are kept. Words past that are ignored but still reset the tab kind.
        if (tabs.size() < 64)
            tabs.append(QTextOption::Tab(pixelsFromTwips(twips), nextTabType));
        nextTabType = QTextOption::LeftTab;
    } else if (word == "intbl") {
        inTable = true;
    } else if (word == "itap") {
        // A bare \itap counts as inside a table; \itap0 leaves it.
        inTable = !hasParameter || parameter > 0;
    } else if (word == "ls") {
        listOverride = parameter;
    } else if (word == "ilvl") {
        listLevel = qBound(0, parameter, 8);
    } else if (word == "brdrb") {
        bottomBorder = true;
    } else if (word == "pagebb") {
        pageBreakBefore = true;
    } else {
        return false;
    }
    return true;
}

void RtfParaState::applyNumberingWord(QByteArrayView word)
{
    static constexpr std::pair<QByteArrayView, int> pnStyles[] = {
        {"pnlvlblt", QTextListFormat::ListDisc},      {"pndec", QTextListFormat::ListDecimal},
        {"pnucltr", QTextListFormat::ListUpperAlpha}, {"pnlcltr", QTextListFormat::ListLowerAlpha},
        {"pnucrm", QTextListFormat::ListUpperRoman},  {"pnlcrm", QTextListFormat::ListLowerRoman}};
    // An unknown word leaves pnStyle unchanged.
    for (const auto &[name, style] : pnStyles) {
        if (word == name)
            pnStyle = style;
    }
}

QTextBlockFormat RtfParaState::format() const
{
    QTextBlockFormat format;
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter, Qt::AlignJustify};
    // The clamp keeps an out-of-range alignment inside the array.
    format.setAlignment(alignments[qBound(0, alignment, 3)]);
    format.setLeftMargin(pixelsFromTwips(leftIndent));
    format.setRightMargin(pixelsFromTwips(rightIndent));
    format.setTextIndent(pixelsFromTwips(firstIndent));
    format.setTopMargin(pixelsFromTwips(spaceBefore));
    format.setBottomMargin(pixelsFromTwips(spaceAfter));
    if (!tabs.isEmpty())
        format.setTabPositions(tabs);
    if (pageBreakBefore)
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    return format;
}

} // namespace Lesloper
