#pragma once

#include <QByteArray>
#include <QString>

namespace Lesloper {

// Decodes 8-bit text of a Windows code page. Windows-1252, and any code page this system cannot decode, go
// through the guide codec, so no byte is ever dropped.
QString decodeCodePage(const QByteArray &bytes, int codePage);

} // namespace Lesloper
