#pragma once

#include <QString>
#include <QStringList>

namespace Lesloper {

// The text of freedesktop desktop entries (.desktop files), which desktops read with their own parser:
// every character of a value has to come back as written.

// A value of a string key: backslash, newline, tab and carriage return escaped.
QString desktopEntryString(const QString &value);

// False when the value holds a character a desktop entry has no way to write: a control character other than
// newline, tab and carriage return (escape, delete, ...), or the replacement character that stands for bytes
// that were not text.
bool desktopEntryCanHold(const QString &value);

// The value of an Exec key that starts these arguments (the program first) as given, followed by
// fieldCode (such as "%f") when it is not empty. An argument holding a blank, a quote, a backslash or
// another character a shell would read is quoted; a percent sign is doubled. The result is already
// escaped as a string value. A program whose path holds a percent sign starts through env, as GLib looks for
// the program as written, before the doubled percent signs are undone.
QString desktopEntryExec(const QStringList &arguments, const QString &fieldCode = QString());

} // namespace Lesloper
