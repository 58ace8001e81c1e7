/*
 * Two tests for whether a stored path names a web address: the first upper-cases the path so any
 * letter case of the markers counts, the second matches only the listed spellings.
 */
#include "tools/webaddress.h"

namespace Lesloper {

bool namesWebAddressIgnoringCase(const QString &path)
{
    const QString upper = path.toUpper();
    return upper.contains(QLatin1String("WWW.")) || upper.contains(QLatin1String("HTTP://")) ||
           upper.contains(QLatin1String("HTTPS://"));
}

bool namesWebAddressAsWritten(const QString &path)
{
    return path.contains(QLatin1String("WWW.")) || path.contains(QLatin1String("http://")) ||
           path.contains(QLatin1String("https://"));
}

} // namespace Lesloper
