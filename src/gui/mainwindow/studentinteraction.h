#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

namespace Lesloper {

// What the mouse is over in the item list, reduced to what the cursor rule needs.
struct HoverInput
{
    bool onItem = false; // a row with an item under the mouse
    qint32 kind = 0;     // that item's kind
    int x = 0;           // mouse position in the list
    int textLeft = 0;    // left edge of the row's text
    bool backgroundStripVisible = false;
    int listWidth = 0;
    int scrollBarWidth = 0;
};

// The hand cursor says "double-click starts this"; it is withheld over the indent and expand button, and
// near the right edge where a scroll bar may sit unless the strip below the list shows there is none.
bool showsStartCursor(const HoverInput &hover);
QString hoverHint(bool startCursor);

// Opens a hyperlink at most once per second, so a fast double-click on a link opens its target once.
class HyperlinkGuard
{
public:
    using Clock = std::function<QDateTime()>;

    explicit HyperlinkGuard(Clock clock = &QDateTime::currentDateTime);

    // True when the link may be opened now; the moment is remembered only then.
    bool allow();
    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    Clock m_clock;
    QDateTime m_lastJump;
};

} // namespace Lesloper
