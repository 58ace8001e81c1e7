/*
 * Converts between QDateTime and the stored day count: whole days from the epoch date, plus the
 * fraction of a local day in milliseconds.
 */
#include "document/datetimevalue.h"

#include <cmath>

namespace Lesloper {

namespace {

constexpr double msecsPerDay = 24.0 * 60 * 60 * 1000;

QDate epoch()
{
    return QDate(1899, 12, 30);
}

} // namespace

double toDateTimeValue(const QDateTime &moment)
{
    const QDateTime local = moment.toLocalTime();
    return static_cast<double>(epoch().daysTo(local.date())) + local.time().msecsSinceStartOfDay() / msecsPerDay;
}

QDateTime fromDateTimeValue(double value)
{
    // NaN or infinity gives an invalid QDateTime.
    if (!std::isfinite(value))
        return QDateTime();
    const double days = std::floor(value);
    // The day is floored, so negative values go backwards. For example, 1.5 gives 31 December 1899
    // at 12:00, and -0.25 gives 29 December at 18:00.
    const qint64 msecs = std::llround((value - days) * msecsPerDay);
    return QDateTime(epoch().addDays(static_cast<qint64>(days)), QTime(0, 0)).addMSecs(msecs);
}

} // namespace Lesloper
