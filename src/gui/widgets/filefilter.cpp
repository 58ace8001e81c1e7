/*
 * Turns "description|patterns" pairs into Qt name-filter text and adds lower- and upper-case
 * spellings of every pattern.
 */
#include "widgets/filefilter.h"

#include <QStringList>

namespace Lesloper {

namespace {

QString patternList(const QString &patterns)
{
    QStringList result;
    const QStringList parts = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // Example: "*.Txt; *.doc" gives "*.Txt *.txt *.TXT *.doc *.DOC"; duplicate spellings, like
        // the lower-case form of "*.doc", are skipped and empty parts are dropped.
        for (const QString &spelling : {part.trimmed(), part.trimmed().toLower(), part.trimmed().toUpper()}) {
            if (!spelling.isEmpty() && !result.contains(spelling))
                result.append(spelling);
        }
    }
    return result.join(QLatin1Char(' '));
}

} // namespace

QString qtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (filter.trimmed().isEmpty())
        return QStringLiteral("* (*)");
    if (parts.size() == 1)
        return QStringLiteral("%1 (%2)").arg(filter, patternList(filter));
    QStringList entries;
    // Parts are taken two at a time, so a trailing description with no patterns after it is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        entries.append(QStringLiteral("%1 (%2)").arg(parts[i], patternList(parts[i + 1])));
    return entries.join(QStringLiteral(";;"));
}

} // namespace Lesloper
