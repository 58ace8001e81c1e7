#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace Lesloper {

// Every document and settings file is written through here: the content goes to a temporary file next
// to the target, which replaces the target only when everything was written. On failure the old file is
// left as it was, false is returned and *error holds a Dutch message naming the file and the reason.
// writeContent returns false when it could not write all of its content.
bool writeFileAtomically(const QString &path, const std::function<bool(QIODevice &)> &writeContent, QString *error);
bool writeFileAtomically(const QString &path, const QByteArray &content, QString *error);

} // namespace Lesloper
