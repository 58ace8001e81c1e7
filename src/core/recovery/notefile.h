#pragma once

#include <QMap>
#include <QString>

namespace Lesloper {

// The small text notes beside recovery copies and guides being edited: one "name=value" a line, UTF-8,
// written atomically. A note that cannot be read gives an empty map.
using NoteFields = QMap<QString, QString>;

NoteFields readNote(const QString &path);
bool writeNote(const QString &path, const NoteFields &fields, QString *error);

} // namespace Lesloper
