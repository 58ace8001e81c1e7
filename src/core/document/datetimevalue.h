#pragma once

#include <QDateTime>

namespace Lesloper {

// Guide files store a date-time as days since 30 December 1899 00:00 local time, the fraction being the
// time of day.
double toDateTimeValue(const QDateTime &moment);
QDateTime fromDateTimeValue(double value);

} // namespace Lesloper
