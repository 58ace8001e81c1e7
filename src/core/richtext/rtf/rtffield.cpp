/*
 * Reads and builds the instruction text of HYPERLINK fields. hyperlinkTarget drops an optional
 * leading backslash and checks the keyword, then walks the rest. The switches \l, \o, \t and \m
 * each consume one argument through takeArgument, and the first plain argument becomes the
 * address. hyperlinkInstruction does the reverse, quoting with the backslash escapes that
 * takeArgument undoes.
 */
#include "richtext/rtf/rtffield.h"

namespace Lesloper {

namespace {

// One argument: quoted (backslash escapes inside) or up to the next space.
QString takeArgument(const QString &text, qsizetype &position)
{
    while (position < text.size() && text[position].isSpace())
        ++position;
    QString argument;
    if (position < text.size() && text[position] == u'"') {
        ++position;
        while (position < text.size() && text[position] != u'"') {
            const bool escape = text[position] == u'\\' && position + 1 < text.size() &&
                                (text[position + 1] == u'\\' || text[position + 1] == u'"');
            position += escape ? 1 : 0;
            argument += text[position++];
        }
        // Steps past the closing quote. Without one, position ends past the text, which every
        // caller's bounds check treats as the end.
        ++position;
        return argument;
    }
    while (position < text.size() && !text[position].isSpace()) {
        if (text[position] == u'\\' && position + 1 < text.size() && text[position + 1] == u'\\')
            ++position;
        argument += text[position++];
    }
    return argument;
}

} // namespace

std::optional<QString> hyperlinkTarget(const QString &instruction)
{
    QString text = instruction.trimmed();
    if (text.startsWith(u'\\'))
        text.remove(0, 1);
    if (!text.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive))
        return std::nullopt;
    QString target;
    QString place;
    // 9 is the length of "HYPERLINK".
    qsizetype position = 9;
    while (position < text.size()) {
        while (position < text.size() && text[position].isSpace())
            ++position;
        if (position >= text.size())
            break;
        // A doubled backslash is text, not a switch.
        if (text[position] == u'\\' && position + 1 < text.size() && text[position + 1] != u'\\') {
            const QChar flag = text[position + 1].toLower();
            position += 2;
            if (flag == u'l')
                place = takeArgument(text, position);
            else if (flag == u'o' || flag == u't' || flag == u'm')
                takeArgument(text, position);
            continue;
        }
        const QString argument = takeArgument(text, position);
        // Only the first plain argument counts; later ones are read and dropped.
        if (target.isEmpty())
            target = argument;
    }
    // For example, HYPERLINK "doc.htm" \l "top" gives doc.htm#top, and \l "top" alone gives #top.
    return place.isEmpty() ? target : target + u'#' + place;
}

QString hyperlinkInstruction(const QString &target)
{
    auto quoted = [](QString text) {
        return u'"' + text.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\"")) + u'"';
    };
    const qsizetype hash = target.indexOf(u'#');
    // Only a leading '#' is written as \l. A '#' later in the address stays inside the quoted
    // address, which reads back unchanged.
    if (hash == 0)
        return QStringLiteral("HYPERLINK \\l ") + quoted(target.mid(1));
    return QStringLiteral("HYPERLINK ") + quoted(target);
}

} // namespace Lesloper
