#pragma once

#include <QByteArray>
#include <QString>

namespace Lesloper {

// Guide text is Windows-1252 on disk. Decoding is lossless for all 256 byte values: the five bytes that
// Windows-1252 leaves undefined map to the C1 control characters of the same value and back.
QString decodeWindows1252(const QByteArray &bytes);
QString decodeWindows1252(const char *data, qsizetype size);

// A character that Windows-1252 cannot hold becomes '?'; *lossy is set when that happened.
QByteArray encodeWindows1252(const QString &text, bool *lossy = nullptr);
// The same into out, which has room for text.size() bytes; returns true when nothing was lost.
bool encodeWindows1252(const QString &text, char *out);

} // namespace Lesloper
