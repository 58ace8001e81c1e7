#pragma once

#include <QByteArray>
#include <QString>

namespace Lesloper {

// The bytes of a default guide with line1Text as its first header line, as the program saves it: a guide
// file that loads, for archives and folders that need a real one.
QByteArray savedGuideBytes(const QString &line1Text);

} // namespace Lesloper
