#pragma once

#include "richtext/rtf/rtfcharstate.h"
#include "richtext/rtf/rtfparastate.h"

#include <QString>

#include <vector>

namespace Lesloper {

// What an RTF group sets. A group starts as a copy of the group around it and is dropped at its closing
// brace, so properties return to those of the outer group.
struct RtfGroupState
{
    // Where the group's text and words go.
    enum class Destination { Text, Skip, FontTable, ColorTable, Pict, FieldInstruction, ListTable, ListOverride, Pn };

    RtfCharState chars;
    RtfParaState para;
    Destination destination = Destination::Text;
    int unicodeSkip = 1; // \uc: bytes after \u that stand in for the character
    QString linkTarget;
    QString fieldTarget;
    bool fieldHasTarget = false;
    bool starred = false;  // the group began with \*
    bool inUpr = false;    // inside \upr, whose \ud group holds the Unicode form of its ANSI text
    bool footnote = false; // text goes to the footnote being read
};

// The groups an RTF reader is inside, with the state outside every group at the bottom.
class RtfGroupStack
{
public:
    static constexpr qsizetype MaxDepth = 999;

    RtfGroupStack() : m_states(1) {}

    // Opens a group; false, with nothing opened, past the nesting limit.
    bool push();
    // Closes the innermost group and returns its state. Only when depth() > 0.
    RtfGroupState pop();

    RtfGroupState &top() { return m_states.back(); }
    const RtfGroupState &top() const { return m_states.back(); }
    // 0 outside every group; 1 in the document's own.
    qsizetype depth() const { return qsizetype(m_states.size()) - 1; }

private:
    std::vector<RtfGroupState> m_states;
};

} // namespace Lesloper
