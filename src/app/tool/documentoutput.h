#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QTextDocument;

namespace Lesloper {

// The document in the format an output file's extension names (.rvf, .rtf, .html or .htm, .txt as
// UTF-8); nothing for another extension.
std::optional<QByteArray> documentInFormatOf(const QTextDocument &document, const QString &outputPath);

// The message for an output file whose extension names no format, with a line end.
QString unknownOutputFormatMessage(const QString &outputPath);

// Writes the bytes atomically; on failure says so on stderr and returns false.
bool writeOutput(const QString &outputPath, const QByteArray &bytes);

} // namespace Lesloper
