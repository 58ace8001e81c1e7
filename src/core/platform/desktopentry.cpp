#include "platform/desktopentry.h"

#include <algorithm>

namespace Lesloper {

QString desktopEntryString(const QString &value)
{
    QString escaped;
    escaped.reserve(value.size());
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

bool desktopEntryCanHold(const QString &value)
{
    return std::none_of(value.begin(), value.end(), [](QChar c) {
        const char16_t code = c.unicode();
        const bool escapable = code == '\n' || code == '\t' || code == '\r';
        return (c.category() == QChar::Other_Control && !escapable) || code == QChar::ReplacementCharacter;
    });
}

namespace {

// The characters that the Exec key reserves; an argument holding one is quoted.
bool needsQuotes(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    return argument.isEmpty() ||
           std::any_of(argument.begin(), argument.end(), [](QChar c) { return reserved.contains(c); });
}

QString quotedArgument(const QString &argument)
{
    QString text;
    if (needsQuotes(argument)) {
        text += QLatin1Char('"');
        for (const QChar c : argument) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
                text += QLatin1Char('\\');
            text += c;
        }
        text += QLatin1Char('"');
    } else {
        text = argument;
    }
    // Field codes are expanded before the quotes are read, inside quotes as well.
    return text.replace(QLatin1Char('%'), QLatin1String("%%"));
}

} // namespace

QString desktopEntryExec(const QStringList &arguments, const QString &fieldCode)
{
    QStringList words;
    if (!arguments.isEmpty() && arguments.first().contains(QLatin1Char('%')))
        words += QStringLiteral("env");
    for (const QString &argument : arguments)
        words += quotedArgument(argument);
    if (!fieldCode.isEmpty())
        words += fieldCode;
    // The quoting is read after the string escapes are undone, so a backslash inside quotes is written
    // as four.
    return desktopEntryString(words.join(QLatin1Char(' ')));
}

} // namespace Lesloper
