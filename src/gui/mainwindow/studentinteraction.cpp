#include "mainwindow/studentinteraction.h"

#include "document/tstarter.h"

#include <cstdlib>

namespace Lesloper {

bool showsStartCursor(const HoverInput &hover)
{
    if (!hover.onItem || hover.kind == kindNone || hover.x <= hover.textLeft)
        return false;
    return hover.backgroundStripVisible || hover.x < hover.listWidth - hover.scrollBarWidth - 15;
}

QString hoverHint(bool startCursor)
{
    return startCursor ? QStringLiteral("Dubbelklikken om item te starten")
                       : QStringLiteral("Dit item geeft informatie");
}

HyperlinkGuard::HyperlinkGuard(Clock clock) : m_clock(std::move(clock)) {}

bool HyperlinkGuard::allow()
{
    const QDateTime now = m_clock();
    // A clock set back counts as close as well: the difference is taken either way.
    if (m_lastJump.isValid() && std::llabs(m_lastJump.msecsTo(now)) < 1000)
        return false;
    m_lastJump = now;
    return true;
}

} // namespace Lesloper
