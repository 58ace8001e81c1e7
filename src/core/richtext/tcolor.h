#pragma once

#include <QColor>
#include <QString>

namespace Lesloper {

struct DelphiValue;

// Delphi colour values as RVF stores them: 0x00BBGGRR, the "none" value, and system colours, which are
// resolved to fixed values so a document looks the same on every desktop.
namespace TColor {
constexpr qint64 None = 0x1FFFFFFF;
constexpr qint64 Default = 0x20000000;
constexpr qint64 WindowText = qint64(qint32(0xFF000008));
constexpr qint64 WindowTextDelphi5 = qint64(qint32(0x80000008));
constexpr qint64 Window = qint64(qint32(0xFF000005));
} // namespace TColor

// An invalid QColor stands for "none".
QColor colorFromTColor(qint64 value);
qint64 tcolorFromColor(const QColor &color);
// A colour property written as a number or a named constant (clBlue, clWindowText, ...).
qint64 tcolorFromValue(const DelphiValue &value, qint64 fallback);

} // namespace Lesloper
