#pragma once

#include <QString>
#include <QStringList>

namespace Lesloper {

// The text of freedesktop desktop entries (.desktop files), which desktops read with their own parser:
// every character of a value has to come back as written.

// A value of a string key: backslash, newline, tab and carriage return escaped.
QString desktopEntryString(const QString &value);

// The value of an Exec key that starts these arguments (the program first) as given, followed by
// fieldCode (such as "%f") when it is not empty. An argument holding a blank, a quote, a backslash or
// another character a shell would read is quoted; a percent sign is doubled. The result is already
// escaped as a string value.
QString desktopEntryExec(const QStringList &arguments, const QString &fieldCode = QString());

} // namespace Lesloper
