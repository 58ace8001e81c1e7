/*
 * Escapes control characters one UTF-16 unit at a time. Printable characters pass through
 * unchanged, including every unit above U+009F.
 */
#include "visiblecontrols.h"

namespace Lesloper {

QString withVisibleControls(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            out += QLatin1String("\\n");
        else if (code == u'\t')
            out += QLatin1String("\\t");
        else if (code == u'\r')
            out += QLatin1String("\\r");
        else if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            out += QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

} // namespace Lesloper
